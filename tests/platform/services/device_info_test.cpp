// What the device tells of itself: the machine's RAM and system, and the battery read from a
// power_supply folder (a mains adapter alone, an unreadable capacity and a battery).
#include "platform/services/device_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/core/files.h"

TEST(DeviceInfoTest, TheMachineTellsItsRamAndSystem) {
    // With no override set, Read has to report the machine the test runs on, so the checks below
    // are ranges and not fixed values.
    DeviceInfo::SetOverride(std::nullopt);
    const DeviceFacts facts = DeviceInfo::Read();
    EXPECT_GT(facts.systemMemoryMB, 0);
    EXPECT_FALSE(facts.operatingSystem.empty());
    // A negative level means no battery could be read, which is normal on a desktop. Otherwise the
    // level is a fraction up to 1.
    EXPECT_TRUE(facts.batteryLevel < 0 || facts.batteryLevel <= 1);
}

TEST(DeviceInfoTest, TheBatteryIsTheFirstBatteryEntrysCapacity) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("torvane_power_" + std::to_string(::getpid()));
    struct Entry {
        const char* name;
        const char* type;
        const char* capacity;  // nullptr: none
    };
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        float level;
    };
    // The values end in a newline, as the kernel's own files do, so parsing has to accept "57\n"
    // and give 57 / 100 = 0.57. A capacity of 140 is out of range and is passed over without
    // ending the search, so the next battery's 8 gives 0.08.
    const Case cases[] = {
        {"no folder", {}, -1},
        {"mains only", {{"AC", "Mains\n", nullptr}}, -1},
        {"a battery at 57 %", {{"AC", "Mains\n", nullptr}, {"BAT0", "Battery\n", "57\n"}}, 0.57f},
        {"a capacity that is no number", {{"BAT0", "Battery\n", "lots\n"}}, -1},
        {"the first good battery", {{"BAT0", "Battery\n", "140\n"}, {"BAT1", "Battery\n", "8\n"}}, 0.08f},
    };
    for (const Case& c : cases) {
        // Entries from the case before would otherwise still be found. For the first case this
        // also means that the folder does not exist at all.
        std::filesystem::remove_all(root);
        for (const Entry& e : c.entries) {
            ASSERT_TRUE(Files::CreateFolder(root / e.name));
            ASSERT_TRUE(Files::WriteAll(root / e.name / "type", e.type));
            if (e.capacity) {
                ASSERT_TRUE(Files::WriteAll(root / e.name / "capacity", e.capacity));
            }
        }
        EXPECT_FLOAT_EQ(DeviceInfo::ReadBatteryLevel(root.string()), c.level) << c.what;
    }
    std::filesystem::remove_all(root);
}
