/*
 * Checks Seam, a callable slot that may or may not have a provider behind it. An empty slot
 * answers a default and logs one warning with its name, a filled one passes arguments and result
 * through, and a slot may also begin with a working function. Live seams can be walked through
 * AnySeam::All, which is checked as a scope opens and closes. The log capture is shared state, so
 * the fixture clears it around each test to let warning counts start from zero.
 */
#include "platform/core/seam.h"
#include "platform/vehicle/dvk_light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Matches by substring, so a seam name contained in another seam's name would be counted for both.
int Warnings(const std::string& fragment) {
    const std::vector<Log::Entry> entries = Log::Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Log::Entry& e) {
        return e.level == LogLevel::Warning && e.text.find(fragment) != std::string::npos;
    }));
}

int Twice(int v) { return 2 * v; }

class SeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override { Log::ClearCapture(); }
};

TEST_F(SeamTest, UnsetItAnswersItsDefaultAndNamesItselfOnceUntilReset) {
    Seam<void(int)> notify{"Test::notify"};
    // With no default given, an int seam answers 0, while the string seam below answers the
    // default it was built with.
    Seam<int(int)> plain{"Test::plain"};
    Seam<std::string()> named{"Test::named", std::string("nobody")};
    for (int i = 0; i < 3; ++i) {
        notify(i);
        EXPECT_EQ(plain(i), 0);
        EXPECT_EQ(named(), "nobody");
    }
    EXPECT_FALSE(notify);
    for (const char* name : {"Test::notify", "Test::plain", "Test::named"}) EXPECT_EQ(Warnings(name), 1) << name;

    // Filled and withdrawn again, it stays quiet; a reset lets it tell once more.
    plain = [](int v) { return v + 1; };
    // Assigning nullptr empties the seam but keeps the note that it has already warned. Only the
    // Reset below clears that note, which is why the count goes from 1 to 2 there.
    plain = nullptr;
    EXPECT_EQ(plain(5), 0);
    EXPECT_EQ(Warnings("Test::plain"), 1);
    plain.Reset();
    EXPECT_EQ(plain(5), 0);
    EXPECT_EQ(Warnings("Test::plain"), 2);
}

TEST_F(SeamTest, FilledItCallsTheProviderWithTheArgumentsAndLogsNothing) {
    // The default of -1 must not appear once a provider is set. The int& parameter shows that the
    // provider writes to the caller's own variable.
    Seam<int(const std::string&, int&)> measure{"Test::measure", -1};
    int calls = 0;
    measure = [&calls](const std::string& s, int& out) {
        out = static_cast<int>(s.size());
        return ++calls;
    };
    int size = 0;
    EXPECT_TRUE(measure);
    EXPECT_EQ(measure("wheel", size), 1);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(measure("door", size), 2);
    EXPECT_EQ(size, 4);
    EXPECT_TRUE(Log::Entries().empty());

    // A seam that starts with a working rule returns to it on reset.
    Seam<int(int)> rule{"Test::rule", SeamStartsWith{}, &Twice};
    EXPECT_EQ(rule(4), 8);
    rule = [](int v) { return v; };
    EXPECT_EQ(rule(4), 4);
    // Reset brings back the starting function, not an empty slot: 4 gives 8 again instead of the
    // int default 0.
    rule.Reset();
    EXPECT_EQ(rule(4), 8);
    EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(SeamTest, EverySeamIsListedWhileItLivesWithWhetherItIsSet) {
    auto listed = [](const std::string& name) -> const AnySeam* {
        for (const AnySeam* seam : AnySeam::All())
            if (name == seam->name()) return seam;
        return nullptr;
    };
    {
        // The inner block ends both seams' lives before the last checks, which expect them to have
        // left the list.
        Seam<void()> open{"Test::listedOpen"};
        Seam<int(int)> rule{"Test::listedRule", SeamStartsWith{}, &Twice};
        ASSERT_NE(listed("Test::listedOpen"), nullptr);
        ASSERT_NE(listed("Test::listedRule"), nullptr);
        EXPECT_FALSE(listed("Test::listedOpen")->isSet());
        EXPECT_TRUE(listed("Test::listedRule")->isSet());
        open = [] {};
        // A starting function counts as set, yet it can be withdrawn like any provider.
        rule = nullptr;
        EXPECT_TRUE(listed("Test::listedOpen")->isSet());
        EXPECT_FALSE(listed("Test::listedRule")->isSet());
    }
    EXPECT_EQ(listed("Test::listedOpen"), nullptr);
    EXPECT_EQ(listed("Test::listedRule"), nullptr);
    // The game's own seams, made before main, are listed too.
    EXPECT_NE(listed("DVK_Light::lampLookup"), nullptr);
}

}  // namespace
