// The stand-in store client answers from its setting: not connected unless it says so.
#include "platform/services/store_client.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace {

// StoreClient keeps its state in statics, so it is reset on both sides of a test. The log capture
// is cleared too, or a line from an earlier test could satisfy Log::Contains.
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
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    std::filesystem::path file_ =
        std::filesystem::temp_directory_path() / ("torvane_store_" + std::to_string(::getpid()) + ".json");
};

TEST_F(StoreClientTest, TheShippedStoreRunsAndAPlayersOwnSettingCanSayItDoesNot) {
    EXPECT_TRUE(StoreClient::Init()) << "the local store service stands in for a running store";
    EXPECT_EQ(StoreClient::GetPersonaName(), "Player");
    // The first Init has started the client, so it is reset before being asked to start under
    // another setting.
    StoreClient::Reset();
    const std::filesystem::path folder = file_.string() + ".data";
    Application::SetPersistentDataPath(folder);
    const std::filesystem::path own = folder / "StoreSettings.json";
    ASSERT_TRUE(Files::WriteAll(own, R"({"connected": false})"));
    EXPECT_FALSE(StoreClient::Init());
    EXPECT_FALSE(StoreClient::IsRunning());
    EXPECT_EQ(StoreClient::GetPersonaName(), "");
    // The data path is process-wide. It is put back before the folder goes, so later tests do not
    // look there.
    Application::SetPersistentDataPath({});
    std::filesystem::remove_all(folder);
}

TEST_F(StoreClientTest, ASettingThatSaysConnectedAnswersWithItsName) {
    // Reading and setting the settings does not start anything: the name stays empty until Init
    // succeeds.
    StoreClient::SetSettings(StoreClient::ReadSettings(Write(R"({"connected": true, "playerName": "Ayşe"})")));
    EXPECT_EQ(StoreClient::GetPersonaName(), "") << "nothing before the client starts";
    EXPECT_TRUE(StoreClient::Init());
    EXPECT_EQ(StoreClient::GetPersonaName(), "Ayşe");
}

TEST_F(StoreClientTest, AMissingOrBrokenSettingMeansNotConnected) {
    EXPECT_FALSE(StoreClient::ReadSettings(file_.string() + ".missing").connected);
    // The text breaks off inside the word true, so it does not parse. The result is a usable
    // Settings with connected false, plus a log line.
    const StoreClient::Settings broken = StoreClient::ReadSettings(Write(R"({"connected": tru)"));
    EXPECT_FALSE(broken.connected);
    EXPECT_TRUE(Log::Contains("is not usable"));
}

}  // namespace
