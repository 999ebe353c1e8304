// The stand-in store client answers from its setting: not connected unless it says so.
#include "platform/services/store_client.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace {

class StoreClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        StoreClient::Reset();
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override {
        StoreClient::Reset();
        std::filesystem::remove(file_);
    }
    std::filesystem::path Write(const std::string& text) {
        EXPECT_TRUE(Files::WriteAll(file_, text));
        return file_;
    }
    std::filesystem::path file_ =
        std::filesystem::temp_directory_path() / ("torvane_store_" + std::to_string(::getpid()) + ".json");
};

TEST_F(StoreClientTest, TheShippedSettingIsNotConnected) {
    EXPECT_FALSE(StoreClient::Init());
    EXPECT_FALSE(StoreClient::IsRunning());
    EXPECT_EQ(StoreClient::GetPersonaName(), "");
}

TEST_F(StoreClientTest, ASettingThatSaysConnectedAnswersWithItsName) {
    StoreClient::SetSettings(StoreClient::ReadSettings(Write(R"({"connected": true, "playerName": "Ayşe"})")));
    EXPECT_EQ(StoreClient::GetPersonaName(), "") << "nothing before the client starts";
    EXPECT_TRUE(StoreClient::Init());
    EXPECT_EQ(StoreClient::GetPersonaName(), "Ayşe");
}

TEST_F(StoreClientTest, AMissingOrBrokenSettingMeansNotConnected) {
    EXPECT_FALSE(StoreClient::ReadSettings(file_.string() + ".missing").connected);
    const StoreClient::Settings broken = StoreClient::ReadSettings(Write(R"({"connected": tru)"));
    EXPECT_FALSE(broken.connected);
    EXPECT_TRUE(Log::Contains("is not usable"));
}

}  // namespace
