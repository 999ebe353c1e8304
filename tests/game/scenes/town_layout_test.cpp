// The town layout file: the shipped one is whole, and a broken one is refused with a message
// that names what is wrong.
#include "game/scenes/town_layout.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/core/files.h"
#include "platform/core/json.h"

namespace {

// Checks the layout data alone, with no engine or scene started. Reading and checking are separate
// steps: FromFile turns a file into a layout or fills `error`, and Check returns nothing for a
// whole layout or else a text that names the problem. The tests go from the shipped file, through
// copies of it spoiled one way each, to files that cannot be read as a layout at all.
TEST(TownLayoutTest, TheShippedLayoutHasEveryPlaceTheGameNeeds) {
    std::string error;
    const std::optional<TownLayout> layout = TownLayout::FromFile(TownLayout::ShippedPath(), error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->Check(), std::nullopt);
    EXPECT_GE(layout->PointsStartingWith("parking_").size(), 3u);
    EXPECT_GE(layout->PointsStartingWith("busStop_").size(), 2u);
}

TEST(TownLayoutTest, ABrokenLayoutIsRefusedWithItsReason) {
    std::string error;
    // value() throws if the shipped file cannot be read, which ends the test here instead of
    // spoiling an empty layout.
    const TownLayout shipped = TownLayout::FromFile(TownLayout::ShippedPath(), error).value();
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing and work only
        // on the layout they are given.
        void (*spoil)(TownLayout&);
        const char* reason;
    };
    // Each reason is a fragment of the expected message, which leaves out names that depend on the
    // shipped data. For "twice" the first point is added again, so its name occurs two times and
    // the text must contain "is used twice".
    const Case cases[] = {
        {"missing bed exit",
         [](TownLayout& l) { std::erase_if(l.points, [](const auto& p) { return p.name == "houseBedExit"; }); },
         "no point 'houseBedExit'"},
        {"no parking",
         [](TownLayout& l) { std::erase_if(l.points, [](const auto& p) { return p.name.rfind("parking_", 0) == 0; }); },
         "no point named parking_..."},
        {"twice", [](TownLayout& l) { l.points.push_back(l.points.front()); }, "is used twice"},
        {"flat box", [](TownLayout& l) { l.boxes.front().size.y = 0; }, "size that is not positive"},
        {"outside", [](TownLayout& l) { l.points.front().position.x = 1e6f; }, "outside the town's bounds"},
        {"shape", [](TownLayout& l) { l.boxes.front().shape = "Torus"; }, "has the shape 'Torus'"},
        {"colour", [](TownLayout& l) { l.boxes.front().color = "green"; }, "has the colour 'green'"},
        {"group", [](TownLayout& l) { l.boxes.front().group = l.points.front().name; },
         "is both a group and a box or point"},
        {"bounds", [](TownLayout& l) { l.boundsMax = l.boundsMin; }, "bounds are not a box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case; otherwise the first fault would remain and hide the later
        // ones.
        TownLayout layout = shipped;
        c.spoil(layout);
        const std::optional<std::string> problem = layout.Check();
        // Must hold before `problem` is read below.
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(c.reason), std::string::npos) << *problem;
    }
}

TEST(TownLayoutTest, AFileThatIsNotALayoutIsRefused) {
    // The process ID keeps test runs going on at the same time from sharing the file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("torvane_layout_" + std::to_string(::getpid()) + ".json");
    std::string error;
    ASSERT_TRUE(Files::WriteAll(file, "{\"boxes\": [ oops"));
    EXPECT_FALSE(TownLayout::FromFile(file, error));
    EXPECT_NE(error.find("is not usable"), std::string::npos) << error;
    // This path was never written, so the message must speak of reading, not of the contents.
    EXPECT_FALSE(TownLayout::FromFile(file.string() + ".missing", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    std::filesystem::remove(file);
}

}  // namespace
