// The colour picker headless: the colour it holds, its change notice, and the pointer on its
// square and hue bar as the window sends it.

#include <gtest/gtest.h>

#include <vector>

#include "platform/widgets/color_picker.h"
#include "platform/widgets/ui_pointer.h"
#include "support/engine_fixture.h"

namespace {
const glm::vec2 kScreen = RectLayout::kReferenceResolution;  // one unit, one pixel

void ExpectColor(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
}

class ColorPickerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIPointer::Reset();
        GameObject* top = GameObject::Create("Canvas");
        top->AddComponent<Canvas>();
        picker = GameObject::Create("colorPicker", &top->transform())->AddComponent<ColorPicker>();
        picker->anchorMin = picker->anchorMax = picker->pivot = glm::vec2(0);
        picker->anchoredPosition = {100, 100};
        picker->sizeDelta = {440, 400};
        picker->onColorChanged.AddListener([this](Color c) { notices.push_back(c); });
    }
    UIRect Rect() const { return {{100, 100}, {540, 500}}; }
    ColorPicker* picker = nullptr;
    std::vector<Color> notices;
};
}  // namespace

TEST_F(ColorPickerTest, HoldsTheColourItIsGivenAndTellsOfEachChange) {
    const struct {
        Color in;
        glm::vec3 hsv;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 1}},
        {{0, 1, 0}, {1.0f / 3, 1, 1}},
        {{0, 0, 1}, {2.0f / 3, 1, 1}},
        {{1, 0, 1}, {5.0f / 6, 1, 1}},
        {{0.7f, 0.0706f, 0.102f}, {0.9917f, 0.8991f, 0.7f}},
        {{0.5f, 0.5f, 0.5f}, {0.9917f, 0, 0.5f}},  // grey: the hue of the case before stays
    };
    for (const auto& c : cases) {
        picker->setColor(c.in);
        ExpectColor(picker->color(), c.in);
        EXPECT_NEAR(picker->hsv().x, c.hsv.x, 1e-3f);
        EXPECT_NEAR(picker->hsv().y, c.hsv.y, 1e-3f);
        EXPECT_NEAR(picker->hsv().z, c.hsv.z, 1e-3f);
    }
    ASSERT_EQ(notices.size(), std::size(cases));
    ExpectColor(notices.back(), {0.5f, 0.5f, 0.5f});

    picker->setColor({0.5f, 0.5f, 0.5f});  // the same: no notice
    picker->setColor({0.2f, 0.3f, 0.4f}, false);  // told not to
    picker->setColor({NAN, 0, 0});  // not a colour: kept
    picker->setColor({2, -1, 0.5f});  // clamped
    EXPECT_EQ(notices.size(), std::size(cases) + 1);
    ExpectColor(picker->color(), {1, 0, 0.5f});
}

TEST_F(ColorPickerTest, ThePointerPicksOnTheSquareAndTheHueBarAndFollowsAHeldDrag) {
    const ColorPicker::Layout l = ColorPicker::LayoutIn(Rect());
    ASSERT_EQ(l.square.size().x, l.square.size().y);
    ASSERT_GT(l.hueBar.min.x, l.square.max.x);
    picker->setColor({1, 0, 0}, false);

    // The square's top right is the hue at full strength, its bottom black.
    UIPointer::Press(l.square.max, kScreen);
    ExpectColor(picker->color(), {1, 0, 0});
    UIPointer::Move({l.square.min.x + l.square.size().x / 2, l.square.max.y}, kScreen);
    ExpectColor(picker->color(), {1, 0.5f, 0.5f});
    UIPointer::Move({l.square.min.x + l.square.size().x / 2, l.square.min.y - 50}, kScreen);  // held past its edge
    ExpectColor(picker->color(), {0, 0, 0});
    UIPointer::Release({0, 0}, kScreen);
    UIPointer::Move({l.square.max.x, l.square.max.y}, kScreen);  // let go: no change
    ExpectColor(picker->color(), {0, 0, 0});

    // Black keeps its hue; the bar turns it, a third of the way down is green.
    picker->setColor({1, 0, 0}, false);
    const float barX = (l.hueBar.min.x + l.hueBar.max.x) / 2;
    UIPointer::Press({barX, l.hueBar.max.y - l.hueBar.size().y / 3}, kScreen);
    UIPointer::Release({barX, l.hueBar.max.y - l.hueBar.size().y / 3}, kScreen);
    ExpectColor(picker->color(), {0, 1, 0});
    EXPECT_GE(notices.size(), 3u);

    // Between the square and the bar, and on a picker that cannot be used, nothing changes.
    const std::size_t before = notices.size();
    UIPointer::Press({(l.square.max.x + l.hueBar.min.x) / 2, l.square.center().y}, kScreen);
    UIPointer::Release({0, 0}, kScreen);
    picker->interactable = false;
    UIPointer::Press(l.square.center(), kScreen);
    UIPointer::Release(l.square.center(), kScreen);
    EXPECT_EQ(notices.size(), before);
}
