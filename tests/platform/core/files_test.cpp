/*
 * Exercises the Files helpers on a real temporary folder: whole-file writes with an optional
 * previous generation, reading, listing, moving, deleting and the clean-up of stale temporaries.
 * Failures are provoked with real obstacles, such as a folder in the target's place, missing
 * permissions or a file size limit, and the old content is then read back. The folder is listed
 * after writes because a forgotten temporary would show up there.
 */
#include "platform/core/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Failures are expected here, so their messages are kept off the output. Clearing the
        // capture makes Log::Contains see only what this test logged.
        Log::SetEcho(false);
        Log::ClearCapture();
        folder_ = fs::temp_directory_path() /
                  ("torvane_files_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        // Write permission has to come back before remove_all, which could not delete the entries
        // of a read-only folder otherwise. The error code absorbs the case where the test never
        // made that folder.
        fs::permissions(folder_ / "locked", fs::perms::owner_all, ec);
        fs::remove_all(folder_);
        Log::SetEcho(true);
    }
    static void Touch(const fs::path& p, const std::string& text = "x") { std::ofstream(p) << text; }
    fs::path folder_;
};

TEST_F(FilesTest, WriteAllReplacesWholeAndLeavesNoTemporary) {
    const fs::path file = folder_ / "new" / "nested" / "save.json";
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "a".
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(Files::WriteAll(file, binary));
    EXPECT_EQ(Files::ReadAll(file), binary);

    ASSERT_TRUE(Files::WriteAll(file, "second"));
    EXPECT_EQ(Files::ReadAll(file), "second");
    ASSERT_TRUE(Files::WriteAll(file, ""));
    EXPECT_EQ(Files::ReadAll(file), "");
    // Finding the target alone shows that three writes left nothing beside it.
    EXPECT_EQ(Files::List(file.parent_path()), std::vector<fs::path>{file});
}

TEST_F(FilesTest, WriteAllFailureIsReportedAndKeepsTheOldState) {
    // The target is a folder: the rename fails after the temporary was written.
    fs::create_directories(folder_ / "taken" / "inside");
    EXPECT_FALSE(Files::WriteAll(folder_ / "taken", "data"));
    EXPECT_TRUE(Log::Contains("taken"));
    // List skips folders, so "taken" does not appear, while a leftover temporary would.
    EXPECT_EQ(Files::List(folder_), std::vector<fs::path>{});
    EXPECT_TRUE(Files::IsFolder(folder_ / "taken" / "inside"));

    // A parent that is a file.
    Touch(folder_ / "plain");
    EXPECT_FALSE(Files::WriteAll(folder_ / "plain" / "child.txt", "data"));
    EXPECT_EQ(Files::ReadAll(folder_ / "plain"), "x");

    // A folder we may not write into (root ignores permissions, so only checked when it matters).
    if (::geteuid() != 0) {
        fs::create_directories(folder_ / "locked");
        Touch(folder_ / "locked" / "old.txt", "old");
        // Without write permission on the folder no entry can be created or renamed in it, even
        // though old.txt itself stays writable.
        fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(Files::WriteAll(folder_ / "locked" / "old.txt", "new"));
        EXPECT_EQ(Files::ReadAll(folder_ / "locked" / "old.txt"), "old");
    }
}

TEST_F(FilesTest, ReadAllOfWhatCannotBeReadIsEmpty) {
    EXPECT_EQ(Files::ReadAll(folder_ / "missing"), std::nullopt);
    // A folder exists but has no content to read, so it counts as unreadable like a missing file.
    EXPECT_EQ(Files::ReadAll(folder_), std::nullopt);
}

TEST_F(FilesTest, ListGivesFilesOnlySorted) {
    Touch(folder_ / "b.json");
    Touch(folder_ / "a.json");
    Touch(folder_ / "C.txt");
    fs::create_directories(folder_ / "sub");
    Touch(folder_ / "sub" / "d.json");
    // The order goes by character code, so the capital C (67) comes before a (97). The file in the
    // subfolder is left out.
    EXPECT_EQ(Files::List(folder_),
              (std::vector<fs::path>{folder_ / "C.txt", folder_ / "a.json", folder_ / "b.json"}));
    EXPECT_TRUE(Files::List(folder_ / "missing").empty());
    EXPECT_TRUE(Files::List(folder_ / "a.json").empty());
}

TEST_F(FilesTest, FoldersDeleteAndMove) {
    EXPECT_TRUE(Files::CreateFolder(folder_ / "x" / "y"));
    // A folder that already exists counts as success; only a file in its place, as below, is a
    // failure.
    EXPECT_TRUE(Files::CreateFolder(folder_ / "x" / "y"));
    EXPECT_TRUE(Files::IsFolder(folder_ / "x"));
    Touch(folder_ / "file");
    EXPECT_FALSE(Files::CreateFolder(folder_ / "file"));
    EXPECT_TRUE(Files::Exists(folder_ / "file"));
    EXPECT_FALSE(Files::IsFolder(folder_ / "file"));

    Touch(folder_ / "from", "new");
    Touch(folder_ / "to", "old");
    EXPECT_TRUE(Files::Move(folder_ / "from", folder_ / "to"));
    EXPECT_EQ(Files::ReadAll(folder_ / "to"), "new");
    EXPECT_FALSE(Files::Exists(folder_ / "from"));
    // The source is gone by now, and the failed move must leave the target untouched.
    EXPECT_FALSE(Files::Move(folder_ / "from", folder_ / "to"));
    EXPECT_EQ(Files::ReadAll(folder_ / "to"), "new");

    EXPECT_TRUE(Files::Delete(folder_ / "to"));
    // The folder still holds "y", so deleting works on whole trees. A path that does not exist
    // also succeeds, since the wanted state is already reached.
    EXPECT_TRUE(Files::Delete(folder_ / "x"));
    EXPECT_TRUE(Files::Delete(folder_ / "never-was"));
    EXPECT_FALSE(Files::Exists(folder_ / "x"));
}

TEST_F(FilesTest, ThePreviousFileIsKeptOnlyOnceTheNewOneIsWhole) {
    const fs::path file = folder_ / "save";
    const fs::path previous = folder_ / "save.bak";
    ASSERT_TRUE(Files::WriteAll(file, "one", previous));
    EXPECT_FALSE(Files::Exists(previous)) << "nothing was replaced";
    ASSERT_TRUE(Files::WriteAll(file, "two", previous));
    ASSERT_TRUE(Files::WriteAll(file, "three", previous));
    EXPECT_EQ(Files::ReadAll(file), "three");
    // Just one generation is kept: the third write put "two" here in place of "one".
    EXPECT_EQ(Files::ReadAll(previous), "two");

    {
        // The disk fills up during the write: neither generation may be lost.
        const FileSizeLimit full(64);
        // 4096 bytes cannot fit under the limit of 64, so the write breaks off. The limit is
        // lifted at the end of the block, before the files are checked.
        EXPECT_FALSE(Files::WriteAll(file, std::string(4096, 'x'), previous));
    }
    EXPECT_EQ(Files::ReadAll(file), "three");
    EXPECT_EQ(Files::ReadAll(previous), "two");
    EXPECT_EQ(Files::List(folder_), (std::vector<fs::path>{file, previous})) << "no temporary is left";
}

TEST_F(FilesTest, TemporariesOfWritersThatEndedAreClearedAndNoOthers) {
    // A pid that is certainly not running: a child that has ended and been reaped.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    // Reaping matters because an ended child keeps its process id until it is waited for.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string dead = std::to_string(child);
    const std::string self = std::to_string(::getpid());

    // A name is removed only if it has a base name, then ".tmp.", the id of a process that has
    // ended, a dot and a number. The cases marked false each break one of these rules, and the
    // entries under Data show that subfolders are searched too.
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {"prefs.json.tmp." + dead + ".0", true},
        {"Data/gamesaves.trvn5.tmp." + dead + ".17", true},
        {"Data/gamesaves.trvn5.bak.tmp." + dead + ".2", true},
        {"Data/Settings.json.tmp." + self + ".3", false},  // this process is writing it
        {"Data/other.tmp.1.0", false},                     // pid 1 runs
        {"notes.tmp.txt", false},
        {"save.tmp." + dead + ".x", false},
        {"save.tmp.." + dead, false},
        {".tmp." + dead + ".1", false},
        {"Data/gamesaves.trvn5", false},
    };
    fs::create_directories(folder_ / "Data");
    for (const auto& c : cases) Touch(folder_ / c.name);
    int expected = 0;
    // A true counts as 1, so the sum is the number of files that should go, here 3.
    for (const auto& c : cases) expected += c.removed;

    EXPECT_EQ(Files::RemoveStaleTemporaries(folder_), expected);
    for (const auto& c : cases) EXPECT_EQ(Files::Exists(folder_ / c.name), !c.removed) << c.name;
    EXPECT_EQ(Files::RemoveStaleTemporaries(folder_ / "missing"), 0);
}

}  // namespace
