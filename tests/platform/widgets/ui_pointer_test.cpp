// The pointer over the widget trees, headless: the same presses the window sends.

#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/pointer_events.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_pointer.h"
#include "support/engine_fixture.h"

namespace {
const glm::vec2 kScreen = RectLayout::kReferenceResolution;  // one unit, one pixel

class UIPointerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIPointer::Reset();
        top_ = GameObject::Create("Canvas");
        top_->AddComponent<Canvas>();
    }
    // A widget whose rect is (x, y) to (x + w, y + h) on the screen.
    template <class W>
    W* Add(const char* name, float x, float y, float w, float h, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, &(parent ? parent : top_)->transform());
        W* widget = go->AddComponent<W>();
        widget->anchorMin = widget->anchorMax = widget->pivot = glm::vec2(0);
        widget->anchoredPosition = {x, y};
        widget->sizeDelta = {w, h};
        return widget;
    }
    static void Click(glm::vec2 p) {
        UIPointer::Press(p, kScreen);
        UIPointer::Release(p, kScreen);
    }
    GameObject* top_ = nullptr;
};
}  // namespace

TEST_F(UIPointerTest, AButtonClicksWhenReleasedOverItAndAPanelAboveItTakesThePress) {
    Button* button = Add<Button>("Play", 100, 100, 200, 50);
    Text* label = Add<Text>("Label", 0, 0, 200, 50, button->gameObject());
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Click({150, 120});
    EXPECT_EQ(clicks, 1);
    Click({120, 110});  // on its label: the press goes up to the button
    EXPECT_EQ(clicks, 2);
    (void)label;

    UIPointer::Press({150, 120}, kScreen);
    EXPECT_EQ(UIPointer::pressed(), button);
    UIPointer::Release({600, 600}, kScreen);  // dragged off: no click
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(UIPointer::Press({600, 600}, kScreen));  // over nothing: the game's

    button->interactable = false;
    EXPECT_TRUE(UIPointer::Press({150, 120}, kScreen));  // taken, but nothing happens
    UIPointer::Release({150, 120}, kScreen);
    EXPECT_EQ(clicks, 2);
    button->interactable = true;

    Image* panel = Add<Image>("Panel", 0, 0, 400, 400);
    Click({150, 120});
    EXPECT_EQ(clicks, 2);
    panel->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Click({150, 120});
    EXPECT_EQ(clicks, 3);
}

TEST_F(UIPointerTest, TogglesSlidersAndDropdowns) {
    Toggle* toggle = Add<Toggle>("Toggle", 0, 0, 100, 40);
    Click({10, 10});
    EXPECT_TRUE(toggle->isOn());

    Slider* slider = Add<Slider>("Slider", 200, 0, 400, 40);
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    UIPointer::Press({300, 20}, kScreen);  // a quarter of the way
    EXPECT_FLOAT_EQ(slider->value(), 3);   // 2.5 rounds to a whole number
    UIPointer::Move({560, 20}, kScreen);  // dragged to nine tenths
    EXPECT_FLOAT_EQ(slider->value(), 9);
    UIPointer::Move({2000, 20}, kScreen);  // past the end: held at the top
    EXPECT_FLOAT_EQ(slider->value(), 10);
    UIPointer::Release({2000, 20}, kScreen);
    UIPointer::Move({200, 20}, kScreen);  // no longer held
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(seen.back(), 10);

    Dropdown* dd = Add<Dropdown>("Quality", 0, 500, 300, 40);
    dd->AddOptions({"Low", "Medium", "High"});
    Click({10, 510});
    ASSERT_EQ(UIPointer::openDropdown(), dd);
    const std::vector<UIRect> items = UIPointer::DropdownItemRects({{0, 500}, {300, 540}}, 3, kScreen);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], (UIRect{{0, 460}, {300, 500}}));  // the list hangs below
    UIPointer::Press(items[2].center(), kScreen);
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(UIPointer::openDropdown(), nullptr);
    // An open list takes the next press anywhere, and Escape closes it.
    Click({10, 510});
    EXPECT_TRUE(UIPointer::Press({1500, 1000}, kScreen));
    EXPECT_EQ(UIPointer::openDropdown(), nullptr);
    EXPECT_EQ(dd->value(), 2);
    Click({10, 510});
    EXPECT_TRUE(UIPointer::Cancel());
    EXPECT_FALSE(UIPointer::Cancel());
    // Near the bottom of the screen the list opens upwards.
    EXPECT_GT(UIPointer::DropdownItemRects({{0, 10}, {300, 50}}, 3, kScreen)[0].min.y, 49.0f);
}

TEST_F(UIPointerTest, AFieldTakesTheKeyboardUntilEnterOrAPressElsewhere) {
    InputField* field = Add<InputField>("Name", 0, 0, 300, 40);
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](std::string t) { ends.push_back(t); });
    EXPECT_FALSE(UIPointer::editingText());
    UIPointer::TypeText("lost");  // nobody is listening
    EXPECT_EQ(field->text, "");

    Click({10, 10});
    ASSERT_EQ(UIPointer::focusedField(), field);
    UIPointer::TypeText("Ağ");
    UIPointer::TypeText("₺");
    EXPECT_EQ(field->text, "Ağ₺");
    UIPointer::Backspace();  // a whole letter, three bytes
    EXPECT_EQ(field->text, "Ağ");
    UIPointer::Submit();
    EXPECT_EQ(ends, std::vector<std::string>{"Ağ"});
    EXPECT_FALSE(UIPointer::editingText());

    Click({10, 10});
    UIPointer::Press({1000, 1000}, kScreen);  // elsewhere
    EXPECT_EQ(ends.size(), 2u);
    Click({10, 10});
    field->gameObject()->SetActive(false);  // a hidden field gives the keyboard back
    EXPECT_FALSE(UIPointer::editingText());
    EXPECT_EQ(changes.back(), "Ağ");
}

TEST_F(UIPointerTest, PointerTriggersHearEnterExitAndDown) {
    Image* card = Add<Image>("Card", 0, 0, 100, 100);
    PointerEventTrigger* trigger = card->gameObject()->AddComponent<PointerEventTrigger>();
    std::vector<std::string> heard;
    trigger->onPointerEnter.AddListener([&](const PointerEventData&) { heard.push_back("enter"); });
    trigger->onPointerExit.AddListener([&](const PointerEventData&) { heard.push_back("exit"); });
    trigger->onPointerDown.AddListener([&](const PointerEventData& e) { heard.push_back("down" + std::to_string(e.button)); });
    UIPointer::Move({50, 50}, kScreen);
    UIPointer::Press({50, 50}, kScreen, 1);
    UIPointer::Move({500, 500}, kScreen);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "down1", "exit"}));
}

// Where an open list goes on a 1920 x 1080 screen, for a dropdown 40 high at a given height.
TEST(DropdownRowsTest, TheListStaysOnTheScreen) {
    struct Case {
        const char* name;
        float bottom;  // the dropdown's lower edge
        int count;
        int first;     // asked
        int shown;
        int firstShown;
        float topRowTop;
    };
    const Case cases[] = {
        {"fits below", 500, 3, 0, 3, 0, 500},
        {"fits only above", 10, 3, 0, 3, 0, 50 + 3 * 40},
        {"neither: below has more room", 700, 22, 0, 17, 0, 700},
        {"neither: above has more room", 300, 30, 0, 18, 0, 340 + 18 * 40},
        {"scrolled", 700, 22, 3, 17, 3, 700},
        {"scrolled past the end", 700, 22, 40, 17, 5, 700},
        {"scrolled before the start", 700, 22, -4, 17, 0, 700},
        {"no options", 500, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UIRect dropdown{{0, c.bottom}, {300, c.bottom + 40}};
        const UIPointer::DropdownRows rows = UIPointer::DropdownItemRows(dropdown, c.count, kScreen, c.first);
        ASSERT_EQ(static_cast<int>(rows.rects.size()), c.shown);
        EXPECT_EQ(rows.first, c.firstShown);
        if (c.shown == 0) continue;
        EXPECT_FLOAT_EQ(rows.rects.front().max.y, c.topRowTop);
        for (size_t i = 0; i < rows.rects.size(); ++i) {
            EXPECT_GE(rows.rects[i].min.y, 0.0f) << i;
            EXPECT_LE(rows.rects[i].max.y, kScreen.y) << i;
            EXPECT_FLOAT_EQ(rows.rects[i].size().y, 40.0f);
            if (i > 0) {
                EXPECT_FLOAT_EQ(rows.rects[i].max.y, rows.rects[i - 1].min.y) << "in order from the top";
            }
        }
    }
}

TEST_F(UIPointerTest, ALongListOpensAtTheChoiceScrollsWithTheWheelAndPicksTheRowUnderThePointer) {
    Dropdown* dd = Add<Dropdown>("Language", 0, 700, 300, 40);
    for (int i = 0; i < 22; ++i) dd->AddOptions({"Language " + std::to_string(i)});
    dd->setValue(20, false);
    EXPECT_FALSE(UIPointer::Scroll(kScreen, 1)) << "no open list: the game hears the wheel";
    Click({10, 710});
    ASSERT_EQ(UIPointer::openDropdown(), dd);
    // 17 rows fit below; the choice is among them.
    EXPECT_EQ(UIPointer::openListFirst(), 5);
    EXPECT_TRUE(UIPointer::Scroll(kScreen, 2));  // up: towards the first option
    EXPECT_EQ(UIPointer::openListFirst(), 3);
    EXPECT_TRUE(UIPointer::Scroll(kScreen, 0.5f));
    EXPECT_TRUE(UIPointer::Scroll(kScreen, 0.5f));  // two half notches make a row
    EXPECT_EQ(UIPointer::openListFirst(), 2);
    UIPointer::Scroll(kScreen, 50);
    EXPECT_EQ(UIPointer::openListFirst(), 0) << "held at the first option";
    UIPointer::Scroll(kScreen, -50);
    EXPECT_EQ(UIPointer::openListFirst(), 5) << "held at the last row";
    UIPointer::Scroll(kScreen, 3);
    // The third row shown is option 2 + 2.
    const UIPointer::DropdownRows rows = UIPointer::DropdownItemRows({{0, 700}, {300, 740}}, 22, kScreen, 2);
    UIPointer::Press(rows.rects[2].center(), kScreen);
    EXPECT_EQ(dd->value(), 4);
    EXPECT_EQ(UIPointer::openDropdown(), nullptr);
}
