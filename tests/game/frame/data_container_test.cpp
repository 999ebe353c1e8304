/*
 * Checks how tuning values reach a DataContainer: built-in defaults first, then whatever usable
 * fields a JSON file offers. Load never fails outright; a field or file it can't use leaves the
 * defaults standing, and a bad file is logged by name. The tests write small files into a folder
 * of their own, apart from one that compares the shipped asset with the real tuning.json.
 */
#include "game/frame/data_container.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace {

// Derives from the plain gtest fixture, as loading needs no scene. The folder's path is set when
// the fixture is built, so SetUp can already create it, and TearDown deletes it with its files.
class DataContainerTest : public ::testing::Test {
protected:
    void SetUp() override { Files::CreateFolder(folder); }
    void TearDown() override { Files::Delete(folder); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto file = folder / name;
        EXPECT_TRUE(Files::WriteAll(file, text));
        return file;
    }

    // One folder per test: ctest runs the tests of this file side by side.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string("torvane_data_container_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(DataContainerTest, NewAssetHasTheDesignDefaults) {
    // No file is involved: these are the values that remain wherever a file says nothing usable.
    const DataContainer data;
    EXPECT_EQ(data.startCash, 7500);
    EXPECT_EQ(data.timeConfig.startDay, 7);
    EXPECT_EQ(data.timeConfig.endDay, 20);
    EXPECT_EQ(data.timeConfig.oneDaySec, 750);
    EXPECT_EQ(data.taxConfig.carTaxRatio, 2);
    EXPECT_EQ(data.auctionConfig.rareCarRatio, 0.05f);
    EXPECT_EQ(data.topSpeedConfig.entryPrice, 50);
    EXPECT_EQ(data.employeeConfig.washMachineSpeed, 0.05f);
    EXPECT_EQ(data.dragRaceConfig.forgivenessLine, -0.3f);
    EXPECT_EQ(data.dragRaceConfig.speedRatio, 200);
}

TEST_F(DataContainerTest, ShippedAssetIsTheTuningFileFieldForField) {
    const auto text = Files::ReadAll(Application::contentPath() / "tuning.json");
    ASSERT_TRUE(text);
    const auto file = ParseJson(*text);
    ASSERT_TRUE(file);
    // Same names, same order, same numbers: a misspelt field in the file would show here.
    EXPECT_EQ(ToJson(DataContainer::Shipped()), *file);
    // Compares addresses, not contents: both calls must return the same object.
    EXPECT_EQ(&DataContainer::Shipped(), &DataContainer::Shipped());  // read once
}

TEST_F(DataContainerTest, FileValuesReplaceDefaultsAndBadFieldsKeepThem) {
    // Mixes good and bad on purpose: text for a number, a null, a key that isn't known, and fields
    // left out.
    const auto file = Write("tuning.json", R"({
        "startCash": "lots",
        "timeConfig": {"oneDaySec": 600, "endDay": null},
        "taxConfig": {"carTaxRatio": 3.5},
        "dragRaceConfig": {"forgivenessLine": -0.5},
        "unknown": 1
    })");
    const DataContainer data = DataContainer::Load(file);
    EXPECT_EQ(data.startCash, 7500);
    // A bad neighbour doesn't spoil the object: endDay is null and keeps 20, while oneDaySec
    // beside it is still taken as 600.
    EXPECT_EQ(data.timeConfig.oneDaySec, 600);
    EXPECT_EQ(data.timeConfig.startDay, 7);
    EXPECT_EQ(data.timeConfig.endDay, 20);
    EXPECT_EQ(data.taxConfig.carTaxRatio, 3.5f);
    EXPECT_EQ(data.dragRaceConfig.forgivenessLine, -0.5f);
    EXPECT_EQ(data.dragRaceConfig.minimumAiPower, 0.85f);
}

TEST_F(DataContainerTest, MissingOrBrokenFileLogsAndKeepsDefaults) {
    // Three ways to fail: no file, JSON that breaks off, and valid JSON that is a list and not an
    // object.
    const std::filesystem::path files[] = {
        folder / "absent.json",
        Write("cut.json", R"({"startCash": 1, "timeConfig": {)"),
        Write("list.json", "[1, 2, 3]"),
    };
    for (const auto& file : files) {
        // Emptied for each file, so a message about the one before can't satisfy the checks below.
        Log::ClearCapture();
        const DataContainer data = DataContainer::Load(file);
        // The cut file gives startCash as 1 before it breaks off, so 7500 here shows that nothing
        // is kept from a half-read file.
        EXPECT_EQ(data.startCash, 7500) << file;
        EXPECT_EQ(data.timeConfig.oneDaySec, 750) << file;
        EXPECT_TRUE(Log::Contains("DataContainer: ")) << file;
        EXPECT_TRUE(Log::Contains(file.filename().string())) << file;
    }
}

}  // namespace
