/*
 * Checks the values held by Slider, Dropdown, Toggle and InputField, and Text's markup stripping.
 * The widget tests share a pattern: a listener records what it hears, a run of sets follows, and
 * the record shows that only real changes were announced. Numbers outside the limits are pulled
 * in, not refused.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"

namespace {
using ValueWidgetsTest = EngineTest;

// A new object with no parent or canvas each time; these values do not need a laid-out tree.
template <class T>
T* make() {
    return GameObject::Create("w")->AddComponent<T>();
}
}  // namespace

TEST_F(ValueWidgetsTest, SliderClampsRoundsAndNotifiesOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float set, expect;
    };
    // Rounding stays inside the bounds: 11.2 gives 10, not 11. Between 0.2 and 0.8, 0.5 could only
    // round to 0 or 1, both outside, so it is kept.
    for (const Case& c : std::vector<Case>{{0, 1, false, 0.25f, 0.25f},
                                           {0, 1, false, 3, 1},
                                           {0, 1, false, -3, 0},
                                           {0, 10, true, 2.6f, 3},
                                           {0, 10, true, 11.2f, 10},
                                           {1.5f, 4.5f, true, 1.6f, 2},
                                           {0.2f, 0.8f, true, 0.5f, 0.5f},  // no whole number inside
                                           {5, 0, false, 7, 5}}) {          // bounds given the wrong way
        Slider* s = make<Slider>();
        s->minValue = c.min;
        s->maxValue = c.max;
        s->wholeNumbers = c.whole;
        s->setValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expect) << c.min << ".." << c.max << " set " << c.set;
    }

    Slider* s = make<Slider>();
    s->maxValue = 10;
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->setValue(4);
    s->setValue(4);            // no change
    s->setValue(20);           // clamped to 10
    s->setValue(12);           // clamps to the same 10
    s->setValue(6, false);     // silent
    // NaN differs from everything, itself included, so a plain test for change would let it
    // through.
    s->setValue(std::nanf(""));  // ignored
    EXPECT_EQ(seen, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(s->value(), 6);
    s->maxValue = 5;  // bounds move: the value reads within them
    EXPECT_FLOAT_EQ(s->value(), 5);
}

TEST_F(ValueWidgetsTest, DropdownStaysOnAnOption) {
    Dropdown* d = make<Dropdown>();
    std::vector<int> seen;
    d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    d->setValue(3);  // no options: stays 0, nothing changed
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(d->captionText(), "");
    d->AddOptions({"Low", "Medium", "High"});
    d->setValue(7);
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(d->captionText(), "High");
    d->setValue(-1);
    d->setValue(0);
    d->setValue(1, false);
    // 7 is held at 2 and -1 at 0; the second 0 is no change and the 1 is silent.
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    // The value is 1 here, from the silent set. With only "Low" left it reads 0, and the listener
    // is not told.
    d->options.pop_back();
    d->options.pop_back();  // shrunk behind its back
    EXPECT_EQ(d->value(), 0);
    d->ClearOptions();
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ValueWidgetsTest, ToggleAndInputFieldNotifyOnlyOnChange) {
    Toggle* t = make<Toggle>();
    int toggles = 0;
    t->onValueChanged.AddListener([&](bool) { ++toggles; });
    t->setIsOn(false);
    t->setIsOn(true, false);
    t->setIsOn(true);
    t->setIsOn(false);
    // It starts off, so the first call changes nothing; the silent one turns it on, which leaves
    // the third nothing to change. Only the last is heard.
    EXPECT_EQ(toggles, 1);

    InputField* f = make<InputField>();
    std::vector<std::string> changes;
    f->onValueChanged.AddListener([&](std::string s) { changes.push_back(s); });
    f->SetTextAndNotify("a");
    f->SetTextAndNotify("a");
    f->text = "b";  // a direct write is silent
    f->SetTextAndNotify("c");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "c"}));
}

TEST(TextTest, StripMarkupKeepsWhatAReaderSees) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only known, complete tags go: u is not one of them, color without a value stays, and so does
    // a < that starts no tag.
    for (const Case& c : std::vector<Case>{{"<b>Play</b>", "Play"},
                                           {"<color=#ff0000>-500 ₺</color> <size=20>x</size>", "-500 ₺ x"},
                                           {"<i>İyi</i> şanslar", "İyi şanslar"},
                                           {"a < b and <3", "a < b and <3"},
                                           {"<u>kept</u> <color>", "<u>kept</u> <color>"},
                                           {"<b", "<b"}})
        EXPECT_EQ(Text::StripMarkup(c.in), c.out) << c.in;
}
