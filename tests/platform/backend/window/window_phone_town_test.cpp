// The phone build's town in the window: the touch sticks are drawn at the bottom corners, touch
// sized, and a drag on the move stick draws its knob off the centre.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/virtual_joystick.h"
#include "window_town_fixture.h"

namespace {

class WindowPhoneTownTest : public WindowTownTest {
protected:
    void SetUp() override {
        Application::SetPlatform("phone");
        WindowTownTest::SetUp();
    }
    void TearDown() override {
        WindowTownTest::TearDown();
        Application::SetPlatform("desktop");
    }
    // How much two pictures differ inside a box (x, y from the top left), per pixel.
    static double Difference(const ScreenImage& a, const ScreenImage& b, int x0, int y0, int size) {
        double sum = 0;
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x) {
                const Color p = a.Pixel(x, y), q = b.Pixel(x, y);
                sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) * 255.0;
            }
        return sum / (size * size);
    }
};

TEST_F(WindowPhoneTownTest, TheSticksAreDrawnInTheBottomCornersAndTheKnobFollowsADrag) {
    GameObject* sticks = GameObject::Find("PlayerMobileInputs");
    ASSERT_NE(sticks, nullptr);
    ASSERT_TRUE(sticks->activeInHierarchy());
    const ScreenImage with = Shot();
    Keep(with, "sticks");
    sticks->SetActive(false);
    const ScreenImage without = Shot();
    Keep(without, "no_sticks");
    sticks->SetActive(true);
    // 1280 x 720 is two thirds of the reference: each base is 200 px, 40 px from the edges.
    const int h = with.height;
    EXPECT_GT(Difference(with, without, 60, h - 220, 160), 8.0) << "the move stick's base";
    EXPECT_GT(Difference(with, without, with.width - 220, h - 220, 160), 8.0) << "the look stick's base";
    EXPECT_LT(Difference(with, without, 560, 80, 160), 2.0) << "the top of the screen has no stick";

    // A drag to the right: the knob moves off the centre towards the base's right edge.
    RawInput::SetScreenSize(glm::vec2(with.width, with.height));
    RawInput::SetMousePosition(glm::vec2(140, 140));
    RawInput::Feed(InputEvent{InputEvent::Kind::MouseButtonDown, "leftButton", 0, 0});
    Shot(1);
    RawInput::Feed(InputEvent{InputEvent::Kind::MouseMove, "", 90, 0});
    const ScreenImage dragged = Shot();
    Keep(dragged, "dragged");
    RawInput::Feed(InputEvent{InputEvent::Kind::MouseButtonUp, "leftButton", 0, 0});
    VirtualJoystick* move = GameObject::Find("PlayerMobileInputsMoveJoystick")->GetComponent<VirtualJoystick>();
    EXPECT_GT(move->value().x, 0.8f);
    EXPECT_GT(Difference(dragged, with, 190, h - 180, 60), 8.0) << "the knob at the right";
    Shot(1);
}

}  // namespace
