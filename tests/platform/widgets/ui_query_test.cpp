/*
 * Checks UIQuery, which finds widgets by path or name and clicks or types into them within the
 * limits a player has. Each test builds the Scene below in a fresh engine, changes something and
 * queries again. Click and Type return whether they acted and, on refusal, write the reason into
 * an optional string, which the tests compare word for word. The Scene holds plain pointers, good
 * only until Destroy or Engine::Reset takes the objects.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"
#include "platform/widgets/widget.h"
#include "support/engine_fixture.h"

namespace {
// Canvas
//   Menu (CanvasGroup)
//     playBttn (Button) / Label (Text)
//     nameField (InputField)
//   Pause (inactive) / saveBttn (Button)
//   Dup / -           Dup / x
//   soundTgl (Toggle)  volume (Slider)
// World / WorldCanvas (Canvas) / label (Text)   -- a canvas that is not a root
// Props / playBttn                              -- no canvas: not part of the UI
struct Scene {
    GameObject* canvas;
    GameObject* menu;
    CanvasGroup* menuGroup;
    GameObject* play;
    Button* playButton;
    int clicks = 0;

    Scene() {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        menu = GameObject::Create("Menu", &canvas->transform());
        menuGroup = menu->AddComponent<CanvasGroup>();
        play = child(menu, "playBttn");
        playButton = play->AddComponent<Button>();
        // Captures this, so a Scene must not be copied or moved while its button may be clicked.
        playButton->onClick.AddListener([this] { ++clicks; });
        child(play, "Label")->AddComponent<Text>()->text = "<b>Play</b>";
        child(menu, "nameField")->AddComponent<InputField>();
        GameObject* pause = child(canvas, "Pause");
        child(pause, "saveBttn")->AddComponent<Button>();
        pause->SetActive(false);
        // The first Dup is empty, so a search that stops at the first matching name misses Dup/x.
        child(canvas, "Dup");
        child(child(canvas, "Dup"), "x");
        child(canvas, "soundTgl")->AddComponent<Toggle>();
        child(canvas, "volume")->AddComponent<Slider>();

        GameObject* world = GameObject::Create("World");
        GameObject* worldCanvas = child(world, "WorldCanvas");
        worldCanvas->AddComponent<Canvas>();
        child(worldCanvas, "label")->AddComponent<Text>()->text = "42";
        // Same name as the menu's button, to show that a search leaves out objects under no
        // canvas.
        child(GameObject::Create("Props"), "playBttn")->AddComponent<Button>();
    }
    static GameObject* child(GameObject* parent, const char* name) {
        return GameObject::Create(name, &parent->transform());
    }
};

using UIQueryTest = EngineTest;
}  // namespace

TEST_F(UIQueryTest, FindWalksEveryWidgetTreeByNames) {
    Scene s;
    EXPECT_EQ(UIQuery::Find("Canvas/Menu/playBttn"), s.play);
    EXPECT_NE(UIQuery::Find("Canvas/Pause/saveBttn"), nullptr);  // inactive objects are found
    EXPECT_NE(UIQuery::Find("Canvas/Dup/x"), nullptr);           // the second "Dup" has it
    EXPECT_NE(UIQuery::Find("WorldCanvas/label"), nullptr);      // a canvas below a plain object
    // Empty names are refused wherever they stand, and a path has to start at a canvas:
    // Menu/playBttn exists only below Canvas.
    for (const char* missing : {"", "Canvas/", "Canvas//Menu", "Props/playBttn", "Menu/playBttn", "Canvas/Nope"})
        EXPECT_EQ(UIQuery::Find(missing), nullptr) << missing;

    EXPECT_EQ(UIQuery::FindAllByName("playBttn"), std::vector<GameObject*>{s.play});
    // By default only shown objects are listed, and Pause is inactive.
    EXPECT_TRUE(UIQuery::FindAllByName("saveBttn").empty());
    EXPECT_EQ(UIQuery::FindAllByName("saveBttn", /*shownOnly=*/false).size(), 1u);
    EXPECT_EQ(UIQuery::FindAllByName("Dup").size(), 2u);

    EXPECT_EQ(UIQuery::TextOf("Canvas/Menu/playBttn"), "<b>Play</b>");  // the label below, markup kept
    EXPECT_EQ(UIQuery::TextOf("WorldCanvas/label"), "42");
    // A missing path reads like an empty label; use Find to tell them apart.
    EXPECT_EQ(UIQuery::TextOf("Canvas/Nope"), "");

    // Takes the children along, so s.play dangles from here on.
    Destroy(s.menu);
    EXPECT_EQ(UIQuery::Find("Canvas/Menu/playBttn"), nullptr);
}

TEST_F(UIQueryTest, ClickRefusesWhatAPlayerCouldNotPress) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        const char* why;  // nullptr: the click goes through
    };
    // Three settings of a group refuse for different reasons: alpha 0 is hidden, interactable off
    // is not interactable, blocksRaycasts off is blocked. Later rows show what cancels a group:
    // being disabled, or an inner group with ignoreParentGroups.
    const std::vector<Case> cases = {
        {"as built", [](Scene&) {}, nullptr},
        {"panel off", [](Scene& s) { s.menu->SetActive(false); }, "hidden"},
        {"group faded out", [](Scene& s) { s.menuGroup->alpha = 0; }, "hidden"},
        {"canvas disabled", [](Scene& s) { s.canvas->GetComponent<Canvas>()->setEnabled(false); }, "hidden"},
        {"button not interactable", [](Scene& s) { s.playButton->interactable = false; }, "not interactable"},
        {"button component disabled", [](Scene& s) { s.playButton->setEnabled(false); }, "not interactable"},
        {"group not interactable", [](Scene& s) { s.menuGroup->interactable = false; }, "not interactable"},
        {"group blocks no rays", [](Scene& s) { s.menuGroup->blocksRaycasts = false; }, "blocked"},
        {"group on the button itself", [](Scene& s) { s.play->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "blocked"},
        {"disabled group counts for nothing",
         [](Scene& s) {
             s.menuGroup->interactable = false;
             s.menuGroup->setEnabled(false);
         },
         nullptr},
        {"inner group ignores the outer one",
         [](Scene& s) {
             s.menuGroup->alpha = 0;
             s.play->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         nullptr},
        {"button destroyed", [](Scene& s) { Destroy(s.play); }, "not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the new Scene: it clears the previous case's objects, or the same
        // path would exist twice.
        Engine::Reset();
        Scene s;
        c.change(s);
        // A refusal that gives no reason leaves this in place and fails the comparison below.
        std::string why = "untouched";
        const bool pressed = UIQuery::Click("Canvas/Menu/playBttn", &why);
        EXPECT_EQ(pressed, c.why == nullptr);
        if (c.why) {
            EXPECT_EQ(why, c.why);
            // The count lives in the Scene, not the button, so it can be read even after the
            // button is destroyed.
            EXPECT_EQ(s.clicks, 0);
        } else {
            EXPECT_EQ(s.clicks, 1);
        }
    }
}

TEST_F(UIQueryTest, ClickActsByWidgetKind) {
    Scene s;
    bool toggled = false;
    Toggle* toggle = UIQuery::Find("Canvas/soundTgl")->GetComponent<Toggle>();
    toggle->onValueChanged.AddListener([&](bool on) { toggled = on; });
    EXPECT_TRUE(UIQuery::Click("Canvas/soundTgl"));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggled);

    std::string why;
    EXPECT_FALSE(UIQuery::Click("Canvas/volume", &why));
    EXPECT_EQ(why, "not clickable");
    EXPECT_FALSE(UIQuery::Click("Canvas/Pause/saveBttn", &why));
    EXPECT_EQ(why, "hidden");
    // The cast picks the overload that takes an object rather than a path.
    EXPECT_FALSE(UIQuery::Click(static_cast<GameObject*>(nullptr), &why));
    EXPECT_EQ(why, "not found");

    std::vector<std::string> events;
    InputField* field = UIQuery::Find("Canvas/Menu/nameField")->GetComponent<InputField>();
    field->onValueChanged.AddListener([&](std::string t) { events.push_back("changed " + t); });
    field->onEndEdit.AddListener([&](std::string t) { events.push_back("end " + t); });
    EXPECT_TRUE(UIQuery::Type("Canvas/Menu/nameField", "Ayşe"));
    // One change with the whole text, then the end of editing, as if typed and entered.
    EXPECT_EQ(events, (std::vector<std::string>{"changed Ayşe", "end Ayşe"}));
    EXPECT_FALSE(UIQuery::Type("Canvas/Menu/playBttn", "x", &why));
    EXPECT_EQ(why, "not an input field");
}

TEST_F(UIQueryTest, ButtonThatClosesItsPanelOrDestroysItself) {
    Scene s;
    // Pressing play hides the menu: a second press is refused.
    s.playButton->onClick.AddListener([&] { s.menu->SetActive(false); });
    EXPECT_TRUE(UIQuery::Click("Canvas/Menu/playBttn"));
    std::string why;
    EXPECT_FALSE(UIQuery::Click("Canvas/Menu/playBttn", &why));
    EXPECT_EQ(why, "hidden");
    // The first press was counted before the menu hid, and the refused one ran no listener.
    EXPECT_EQ(s.clicks, 1);

    // Outside a frame Destroy frees at once, inside onClick; later listeners still run safely.
    Engine::Reset();
    // s points at objects that are gone now; only t may be used.
    Scene t;
    int after = 0;
    t.playButton->onClick.AddListener([&] { Destroy(t.menu); });
    t.playButton->onClick.AddListener([&] { ++after; });
    EXPECT_TRUE(UIQuery::Click("Canvas/Menu/playBttn"));
    // The second listener runs although the first freed the button that owns onClick.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(UIQuery::Find("Canvas/Menu"), nullptr);
    Frames(1);
}
