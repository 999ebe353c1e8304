/*
 * Checks how VehicleTuning reads its JSON file: the shipped one must load without a log entry, an
 * unusable one must leave the built-in values, and a bad field must fall back alone. Each test
 * gets a temporary file path, which LoadText fills with the text under test before loading it.
 * Problems are read back from the captured log.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/vehicle/dvk_settings.h"
#include "platform/vehicle/vehicle_tuning.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

class VehicleTuningTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run side by side from sharing a file.
        file_ = fs::temp_directory_path() / ("torvane_tuning_" + std::to_string(::getpid()) + ".json");
    }
    void TearDown() override {
        // Removing a file that was never written is no error, so tests that skip LoadText are
        // fine.
        fs::remove(file_);
        EngineTest::TearDown();
    }
    VehicleTuning LoadText(const std::string& text, bool expectRead = true) {
        // EXPECT is used because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(Files::WriteAll(file_, text));
        VehicleTuning t;
        EXPECT_EQ(t.Load(file_), expectRead);
        return t;
    }
    fs::path file_;
};

TEST_F(VehicleTuningTest, ShippedFileReadsCleanWithThreeHandlings) {
    VehicleTuning t;
    ASSERT_TRUE(t.Load(Application::contentPath() / "vehicle" / "tuning.json"));
    // The message is built only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(Log::Entries().empty()) << Log::Lines().front();
    ASSERT_EQ(t.handling.size(), 3u);
    EXPECT_EQ(t.handling[0].name, "Standard");
    EXPECT_EQ(t.handling[1].name, "Racing");
    EXPECT_EQ(t.handling[2].name, "Drift");
    EXPECT_LT(t.handling[2].rearGrip, t.handling[0].rearGrip) << "drift tyres let the tail go";
    EXPECT_EQ(DVK_Settings::Instance().tuning.handling.size(), 3u);
}

TEST_F(VehicleTuningTest, BrokenOrMissingFileKeepsTheBuiltInValues) {
    const VehicleTuning defaults;
    // Malformed text, valid JSON that is not an object, and an empty file.
    for (const char* text : {"{ not json", "[1, 2]", ""}) {
        // Clearing the log makes each text produce its own message instead of passing on the last
        // one's.
        Log::ClearCapture();
        const VehicleTuning t = LoadText(text, false);
        EXPECT_EQ(t.gearSpread, defaults.gearSpread) << text;
        EXPECT_EQ(t.handling.size(), defaults.handling.size()) << text;
        EXPECT_TRUE(Log::Contains("is not valid")) << text;
    }
    VehicleTuning t;
    EXPECT_FALSE(t.Load(file_.string() + ".missing"));
    EXPECT_TRUE(Log::Contains("cannot be read"));
}

TEST_F(VehicleTuningTest, BadFieldsFallBackOneByOne) {
    const VehicleTuning defaults;
    const VehicleTuning t = LoadText(R"({"gearSpread": -2, "airDrag": "much", "absBrakeCut": 3, "nosCapacity": 50,
                                        "handling": [{"name": "Only", "rearGrip": 0, "maxSteerAngle": 28}]})");
    // -2, "much" and 3 are refused one by one, while the valid 50 beside them is kept.
    EXPECT_EQ(t.gearSpread, defaults.gearSpread);
    EXPECT_EQ(t.airDrag, defaults.airDrag);
    EXPECT_EQ(t.absBrakeCut, defaults.absBrakeCut);
    EXPECT_EQ(t.nosCapacity, 50.0f);
    // A list in the file replaces the three built-in handlings; it is not merged with them.
    ASSERT_EQ(t.handling.size(), 1u);
    EXPECT_EQ(t.handling[0].name, "Only");
    EXPECT_EQ(t.handling[0].rearGrip, VehicleHandling{}.rearGrip);
    EXPECT_EQ(t.handling[0].maxSteerAngle, 28.0f);
    EXPECT_TRUE(Log::Contains("gearSpread"));
    EXPECT_TRUE(Log::Contains("absBrakeCut"));

    const VehicleTuning empty = LoadText(R"({"handling": []})");
    EXPECT_EQ(empty.handling.size(), 3u) << "a car always has its handlings";
}

}  // namespace
