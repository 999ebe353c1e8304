/*
 * Checks the chat lines of the trade panels at two levels: the groups that Dialogues loads from
 * JSON, and the bubbles that DialoguePanel builds from single lines. The data tests follow a line
 * from its id and index to a localization key and then to its text, using the shipped file, a
 * hand-filled object and a temporary file. The panel tests wire a small object tree by hand and
 * register a bubble template, because AddDialogue finds its bubble by template name.
 */
#include "game/ui/dialogues.h"

#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "game/ui/dialogue_panel.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/localization.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "support/engine_fixture.h"

namespace {

using ID = Dialogues::DialogueID;

TEST(DialoguesTest, EveryLineOfTheShippedChatHasItsEnglishText) {
    ASSERT_TRUE(Localization::Load());
    const Dialogues d = Dialogues::Load(Application::contentPath() / "ui" / "dialogues.json");
    // One set serves two checks: a failed insert means an id is listed twice, and the loop after
    // this one looks for ids that were not listed at all.
    std::set<int> seen;
    for (const Dialogues::DialogueContainer& c : d.allDialogues) {
        SCOPED_TRACE(std::string(Dialogues::IdName(c.dilaogueID)));
        EXPECT_TRUE(seen.insert(static_cast<int>(c.dilaogueID)).second) << "listed twice";
        ASSERT_FALSE(c.dialogues.empty());
        for (size_t i = 0; i < c.dialogues.size(); ++i) {
            const std::string key = Dialogues::Key(c.dilaogueID, static_cast<int>(i));
            EXPECT_TRUE(Localization::Has(key)) << key;
            EXPECT_EQ(c.dialogues[i].sentece, Localization::Get(key));
            // A sentence equal to its own key would put the raw key on screen instead of a text.
            EXPECT_NE(c.dialogues[i].sentece, key);
        }
    }
    // Ids run from 1 to kIdCount - 1, so an id added to the enum fails here until the shipped file
    // lists it. Id 0 must stay out of the file.
    for (int id = 1; id < Dialogues::DialogueContainer::kIdCount; ++id) EXPECT_TRUE(seen.count(id)) << id;
    EXPECT_FALSE(seen.count(0));
    Localization::Reset();
}

TEST(DialoguesTest, KeysSpellTheIdAsWritten) {
    EXPECT_EQ(Dialogues::Key(ID::hi, 0), "dialogue_hi0");
    EXPECT_EQ(Dialogues::Key(ID::want_buy_car, 2), "dialogue_want_buy_car2");
    EXPECT_EQ(Dialogues::Key(ID::upToStartPrice, 11), "dialogue_upToStartPrice11");
    // Lookup by name is case-sensitive: "hi" is an id but "Hi" is not, and "None" is refused as
    // well.
    EXPECT_EQ(Dialogues::IdFromName("un_sleep"), ID::un_sleep);
    EXPECT_EQ(Dialogues::IdFromName("None"), std::nullopt);
    EXPECT_EQ(Dialogues::IdFromName("Hi"), std::nullopt);
}

TEST(DialoguesTest, ARandomLineComesFromTheFirstGroupOfThatId) {
    Dialogues d;
    d.allDialogues.push_back({ID::hi, {{"a"}, {"b"}, {"c"}}});
    // A second group with the same id is ignored, so "later" must not turn up among the drawn
    // lines.
    d.allDialogues.push_back({ID::hi, {{"later"}}});
    d.allDialogues.push_back({ID::think, {}});
    Random::InitState(7);
    std::set<std::string> heard;
    // With three lines and 200 draws, missing one of them is practically impossible. A draw
    // without a result would put "?" in the set and break the comparison.
    for (int i = 0; i < 200; ++i) heard.insert(d.GetRandomDilaogueByID(ID::hi).value_or("?"));
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_EQ(d.GetRandomDilaogueByID(ID::igoing), std::nullopt);
    // An id with an empty group gives the same answer as an id with no group, so the draw must not
    // index into an empty list.
    EXPECT_EQ(d.GetRandomDilaogueByID(ID::think), std::nullopt);
}

TEST(DialoguesTest, BadEntriesOfTheFileAreLeftOutWithAWarning) {
    // The process id in the name keeps test processes that run side by side from writing to the
    // same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("torvane_dialogues_" + std::to_string(::getpid()) + ".json");
    // Two of the five entries survive: "hi" with two sentences and "igoing" with one. The others
    // have an unknown id, a count of zero and a count that is not a number.
    ASSERT_TRUE(Files::WriteAll(file, R"({"hi": 2, "nope": 1, "think": 0, "carInfo": "x", "igoing": 1})"));
    Log::SetEcho(false);
    Log::ClearCapture();
    const Dialogues d = Dialogues::Load(file);
    ASSERT_EQ(d.allDialogues.size(), 2u);
    EXPECT_EQ(d.allDialogues[0].dilaogueID, ID::hi);
    EXPECT_EQ(d.allDialogues[0].dialogues.size(), 2u);
    EXPECT_EQ(d.allDialogues[1].dilaogueID, ID::igoing);
    EXPECT_TRUE(Log::Contains("unknown dialogue id 'nope'"));
    EXPECT_TRUE(Log::Contains("'think' needs a number of sentences"));
    EXPECT_TRUE(Log::Contains("'carInfo' needs a number of sentences"));
    // The array is not closed, so parsing fails as a whole; Load then returns an object with no
    // groups.
    ASSERT_TRUE(Files::WriteAll(file, "[1, 2"));
    EXPECT_TRUE(Dialogues::Load(file).allDialogues.empty());
    EXPECT_TRUE(Log::Contains("the trade panels say nothing"));
    std::filesystem::remove(file);
}

class DialoguePanelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The text sits on a child of the bubble's root, which is why the tests fetch it with
        // GetComponentInChildren.
        Templates::Register("TestBubble", [](GameObject& root) {
            root.AddComponent<DialogueSlot>();
            GameObject::Create("Text", &root.transform())->AddComponent<Text>();
        });
        GameObject* go = GameObject::Create("Chat");
        panel = go->AddComponent<DialoguePanel>();
        GameObject* list = GameObject::Create("List", &go->transform());
        panel->parent = list;
        panel->verticalLayoutGroup = list->AddComponent<VerticalLayoutGroup>();
        panel->slotPrefab = "TestBubble";
    }
    Transform& list() { return panel->parent->transform(); }
    DialoguePanel* panel = nullptr;
};

TEST_F(DialoguePanelTest, BubblesGoLastAlignedBySpeakerAndTheListIsLaidOutAgain) {
    VerticalLayoutGroup& group = *panel->verticalLayoutGroup;
    const int rebuilds = group.rebuildCount();
    panel->AddDialogue("Hello there!", true);
    panel->AddDialogue("Hi.", false);
    ASSERT_EQ(list().childCount(), 2);
    ASSERT_EQ(panel->lastSlots.size(), 2u);
    const Text& first = *list().GetChild(0)->gameObject()->GetComponentInChildren<Text>();
    const Text& second = *list().GetChild(1)->gameObject()->GetComponentInChildren<Text>();
    EXPECT_EQ(first.text, "Hello there!");
    EXPECT_EQ(first.alignment, Text::Align::Left);
    EXPECT_EQ(second.text, "Hi.");
    EXPECT_EQ(second.alignment, Text::Align::Right);
    // AddDialogue switches the layout group off and something later switches it on again, so both
    // states are checked, before and after 0.12 seconds of engine time.
    EXPECT_FALSE(group.enabled());
    Engine::Get().RunSeconds(0.12);
    EXPECT_TRUE(group.enabled());
    EXPECT_GT(group.rebuildCount(), rebuilds);

    panel->RemoveAllDialogue();
    Frames(1);
    EXPECT_EQ(list().childCount(), 0);
    EXPECT_TRUE(panel->lastSlots.empty());
}

TEST_F(DialoguePanelTest, HidingThePanelMidWayLeavesTheListLaidOut) {
    panel->AddDialogue("Hello", true);
    // The panel is hidden while the group is still off. No frame runs before the check, so hiding
    // itself must switch the group on.
    panel->gameObject()->SetActive(false);
    EXPECT_TRUE(panel->verticalLayoutGroup->enabled());
}

TEST_F(DialoguePanelTest, AMissingTemplateAddsNothing) {
    panel->slotPrefab = "NoSuchBubble";
    panel->AddDialogue("Hello", true);
    EXPECT_EQ(list().childCount(), 0);
    EXPECT_TRUE(panel->lastSlots.empty());
    // A failed creation must not leave the group off, as there is no new bubble to lay out.
    EXPECT_TRUE(panel->verticalLayoutGroup->enabled());
}

}  // namespace
