/*
 * Checks the three places a log line goes to: the capture in memory, the log file and the copy on
 * the terminal. The capture keeps text and level apart, the file puts a level prefix before the
 * text, and the terminal copy loses its rich text tags. Tests write through the static log
 * functions and read back the capture or the files. The log is shared by the whole process, so the
 * fixture clears the capture around each test and closes the file before it deletes the folder.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/files.h"

namespace fs = std::filesystem;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
        // The process id and the test's name together give each test a folder of its own. It is
        // not created here; what a test opens or creates has to make it.
        folder_ = fs::temp_directory_path() /
                  ("torvane_log_test_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override {
        // A failed ASSERT leaves a test early, perhaps with its file still open. Without this call
        // later tests would go on writing to it.
        Log::CloseFile();
        Log::ClearCapture();
        Log::SetEcho(true);
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(LogTest, CaptureKeepsLevelsAndTextVerbatim) {
    Log::Info("<color=#FFA500><b>12</b></color> points");
    Log::Warning("careful");
    Log::Write(LogLevel::Error, "broken");
    const std::vector<Log::Entry> entries = Log::Entries();
    // This has to be an ASSERT, since the lines below index three entries.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
    EXPECT_EQ(entries[2].level, LogLevel::Error);
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"<color=#FFA500><b>12</b></color> points", "careful", "broken"}));
    EXPECT_TRUE(Log::Contains("<b>12</b>"));
    // The warning was captured as plain "careful"; the "[W]" prefix belongs to the file.
    EXPECT_FALSE(Log::Contains("[W]"));
    Log::ClearCapture();
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(LogTest, CaptureKeepsOnlyTheNewestLines) {
    const int total = static_cast<int>(Log::kCaptureLimit) + 5;
    for (int i = 0; i < total; ++i) Log::Info("line " + std::to_string(i));
    const std::vector<std::string> lines = Log::Lines();
    ASSERT_EQ(lines.size(), Log::kCaptureLimit);
    EXPECT_EQ(lines.front(), "line 5");
    EXPECT_EQ(lines.back(), "line " + std::to_string(total - 1));
}

TEST_F(LogTest, FileGetsPrefixedLinesAndIsAppended) {
    // Neither "deep" nor "er" exists, so OpenFile has to create the parent folders.
    const fs::path file = folder_ / "deep" / "er" / "game.log";
    Log::OpenFile(file);
    Log::Info("started");
    Log::Warning("low fuel");
    Log::CloseFile();
    Log::Info("not in the file");
    // Opening the file again must keep its first two lines. The line logged while it was closed is
    // missing from it, and info lines carry no prefix.
    Log::OpenFile(file);
    Log::Error("engine failed");
    Log::CloseFile();
    EXPECT_EQ(Files::ReadAll(file).value_or("?"), "started\n[W] low fuel\n[E] engine failed\n");
}

TEST_F(LogTest, UnopenableFileIsReportedAndLoggingGoesOn) {
    fs::create_directories(folder_ / "a-folder");
    // A folder cannot be opened for writing as a file. The failure is itself logged with the path,
    // and the capture keeps working without a file.
    Log::OpenFile(folder_ / "a-folder");
    EXPECT_TRUE(Log::Contains("a-folder"));
    Log::Info("still here");
    EXPECT_TRUE(Log::Contains("still here"));
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
    const fs::path file = folder_ / "threads.log";
    Log::OpenFile(file);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    // The threads are joined before the file is closed, otherwise late lines would miss it.
    for (std::thread& t : threads) t.join();
    Log::CloseFile();
    // Four threads write 500 lines each. This holds only while kCaptureLimit is at least 2000, as
    // older lines would be dropped otherwise.
    EXPECT_EQ(Log::Lines().size(), 2000u);
    const std::string text = Files::ReadAll(file).value_or("");
    std::size_t lines = 0;
    for (std::size_t pos = 0; (pos = text.find('\n', pos)) != std::string::npos; ++pos) ++lines;
    EXPECT_EQ(lines, 2000u);
    // rfind with position 0 tests for a prefix: it gives 0 if the line starts with "thread " and
    // npos if not.
    for (const std::string& line : Log::Lines()) ASSERT_EQ(line.rfind("thread ", 0), 0u) << line;
}

TEST_F(LogTest, TheTerminalCopyDropsRichTextTagsTheFileAndCaptureKeepThem) {
    // Only complete color, size, b and i tags are dropped, in upper or lower case. An unknown tag
    // like <br>, a size that is not a plain number and a tag that is never closed with ">" stay as
    // text.
    const struct {
        const char* line;
        const char* terminal;
    } cases[] = {
        {"<color=green><b>Saving game!</b></color>", "Saving game!"},
        {"<i>tilted</i> <size=20>big</size> <COLOR=#ff0000ff>red</Color>", "tilted big red"},
        {"<color=\"yellow\">quoted</color>", "quoted"},
        {"a < b, <br>, <3, <size=3 apples>, <color=red", "a < b, <br>, <3, <size=3 apples>, <color=red"},
        {"Fiyat: 7.500 ₺ <b>İyi</b>", "Fiyat: 7.500 ₺ İyi"},
    };
    const fs::path file = folder_ / "game.log";
    const fs::path terminal = folder_ / "terminal.txt";
    fs::create_directories(folder_);
    Log::OpenFile(file);
    Log::SetEcho(true);
    // What stderr has buffered must go out before descriptor 2 is switched, or it would land in
    // terminal.txt. The descriptor itself is redirected, so the writing code needs no knowledge of
    // it.
    std::fflush(stderr);
    const int saved = ::dup(2);
    const int to = ::open(terminal.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(to, 2);
    ::close(to);
    for (const auto& c : cases) Log::Info(c.line);
    // Flushed before the old descriptor returns, so that no line of the cases reaches the real
    // terminal.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    Log::SetEcho(false);
    Log::CloseFile();

    std::string verbatim, stripped;
    for (const auto& c : cases) {
        verbatim += std::string(c.line) + "\n";
        stripped += std::string(c.terminal) + "\n";
    }
    EXPECT_EQ(Files::ReadAll(terminal).value_or("?"), stripped);
    EXPECT_EQ(Files::ReadAll(file).value_or("?"), verbatim);
    EXPECT_EQ(Log::Lines().front(), cases[0].line);
}

TEST_F(LogTest, ALargeFileIsSetAsideWhenOpenedAndOnePreviousIsKept) {
    const fs::path file = folder_ / "game.log";
    const fs::path previous = folder_ / "game.log.1";
    auto run = [&](const std::string& line) {
        // The size is compared with the limit of 64 bytes on opening, not while writing, so a
        // single run may go past it.
        Log::OpenFile(file, 64);
        Log::Info(line);
        Log::CloseFile();
    };
    run("first run");
    run("second run");  // still small: appended
    EXPECT_EQ(Files::ReadAll(file).value_or("?"), "first run\nsecond run\n");
    EXPECT_FALSE(Files::Exists(previous));

    run(std::string(80, 'x'));  // appended: now past the limit
    // The file holds 10 + 11 + 81 = 102 bytes by now, so this opening moves it to game.log.1 and
    // starts an empty one.
    run("fourth run");
    EXPECT_EQ(Files::ReadAll(file).value_or("?"), "fourth run\n");
    EXPECT_EQ(Files::ReadAll(previous).value_or("?"), "first run\nsecond run\n" + std::string(80, 'x') + "\n");

    run(std::string(80, 'y'));
    // The file has 11 + 81 = 92 bytes and is moved in turn, replacing the older game.log.1.
    run("sixth run");
    EXPECT_EQ(Files::ReadAll(previous).value_or("?"), "fourth run\n" + std::string(80, 'y') + "\n")
        << "only one previous file";
}

}  // namespace
