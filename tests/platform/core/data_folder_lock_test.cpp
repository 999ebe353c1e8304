/*
 * Checks that a data folder can be locked by one holder at a time, across moves of the lock object
 * and across processes. Acquire returns an empty optional on refusal and explains it through the
 * two optional out parameters.
 */
#include "platform/core/data_folder_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep parallel runs apart; leftovers under the same name
        // are removed first.
        folder_ = fs::temp_directory_path() /
                  ("torvane_lock_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(DataFolderLockTest, ASecondGameOnTheFolderIsRefusedUntilTheFirstEnds) {
    std::optional<DataFolderLock> first = DataFolderLock::Acquire(folder_);
    ASSERT_TRUE(first.has_value());

    std::string why;
    bool busy = false;
    EXPECT_FALSE(DataFolderLock::Acquire(folder_, &why, &busy).has_value());
    EXPECT_TRUE(busy);
    EXPECT_NE(why.find("already running"), std::string::npos) << why;
    EXPECT_NE(why.find(folder_.string()), std::string::npos) << why;

    fs::create_directories(folder_ / "other");
    EXPECT_TRUE(DataFolderLock::Acquire(folder_ / "other").has_value()) << "another folder is free";

    DataFolderLock moved = std::move(*first);
    // Destroys the moved-from object, which must no longer release the lock.
    first.reset();
    EXPECT_FALSE(DataFolderLock::Acquire(folder_).has_value()) << "a moved lock is still held";
    { DataFolderLock gone = std::move(moved); }
    EXPECT_TRUE(DataFolderLock::Acquire(folder_).has_value());
}

TEST_F(DataFolderLockTest, AKilledGameFreesTheFolder) {
    // The pipe makes the parent wait until the child has tried to take the lock; without it the
    // check could run too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    // The child must not return into the test runner, so it leaves through _exit or stays paused
    // until it is killed.
    if (child == 0) {
        std::optional<DataFolderLock> lock = DataFolderLock::Acquire(folder_);
        const char held = lock ? '1' : '0';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ASSERT_GT(child, 0);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(held, '1');
    EXPECT_FALSE(DataFolderLock::Acquire(folder_).has_value());

    ::kill(child, SIGKILL);
    // Waiting makes sure that the process has ended, and with it its hold on the folder, before
    // the lock is tried again.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(DataFolderLock::Acquire(folder_).has_value());
}

TEST_F(DataFolderLockTest, AFolderWithoutRoomForTheLockFileSaysWhyAndIsNotBusy) {
    std::string why;
    // Starts as true so that the test proves the call clears it.
    bool busy = true;
    EXPECT_FALSE(DataFolderLock::Acquire(folder_ / "missing", &why, &busy).has_value());
    EXPECT_FALSE(busy);
    EXPECT_NE(why.find("torvane.lock"), std::string::npos) << why;
}

}  // namespace
