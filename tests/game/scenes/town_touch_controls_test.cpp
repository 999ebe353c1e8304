// The phone build's touch sticks in a headless scene: a press on a stick's base takes it, the
// knob follows up to the edge, the move stick drives the gamepad's left stick and the look stick
// the mouse axes; a press elsewhere takes neither; the desktop build has none.
#include <gtest/gtest.h>

#include "game/player/hammer.h"
#include "game/player/player_inventory.h"
#include "game/player/sponge_hand.h"
#include "game/scenes/inventory_items.h"
#include "game/scenes/town_touch_controls.h"
#include "game/ui/ui_manager.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/ui_pointer.h"
#include "platform/widgets/ui_query.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/virtual_joystick.h"
#include "support/engine_fixture.h"

namespace {

// Reads the look stick's share of the mouse axes after every Update of the frame.
class LookProbe : public Component {
public:
    glm::vec2 seen{0};

protected:
    void LateUpdate() override { seen = RawInput::touchLook(); }
};

class TouchControlsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RawInput::Reset();
        Application::SetPlatform("phone");
    }
    void TearDown() override {
        Application::SetPlatform("desktop");
        RawInput::Reset();
        EngineTest::TearDown();
    }
    static VirtualJoystick* Stick(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<VirtualJoystick>() : nullptr;
    }
    static void Press(glm::vec2 at) {
        RawInput::SetMousePosition(at);
        RawInput::Feed(InputEvent{InputEvent::Kind::MouseButtonDown, "leftButton", 0, 0});
        Frames(1);
    }
    static void Drag(glm::vec2 by) {
        RawInput::Feed(InputEvent{InputEvent::Kind::MouseMove, "", by.x, by.y});
        Frames(1);
    }
    static void Lift() {
        RawInput::Feed(InputEvent{InputEvent::Kind::MouseButtonUp, "leftButton", 0, 0});
        Frames(1);
    }
};

// The sticks' centres on a 1920 x 1080 screen: 60 from the edges plus half of 300.
constexpr glm::vec2 kMoveCentre{210, 210};
constexpr glm::vec2 kLookCentre{1920 - 210, 210};

TEST_F(TouchControlsTest, TheMoveStickDrivesTheLeftStickUpToItsEdge) {
    BuildTownTouchControls();
    VirtualJoystick* move = Stick("PlayerMobileInputsMoveJoystick");
    ASSERT_NE(move, nullptr);
    Press(kMoveCentre);
    EXPECT_TRUE(move->held());
    Drag({75, 0});
    EXPECT_FLOAT_EQ(move->value().x, 0.5f);
    EXPECT_FLOAT_EQ(RawInput::axis("leftStick/x"), 0.5f);
    Drag({500, 0});  // past the edge: full deflection, the knob at the rim
    EXPECT_FLOAT_EQ(move->value().x, 1.0f);
    EXPECT_FLOAT_EQ(move->knob.get()->anchoredPosition.x, 150.0f);
    Lift();
    EXPECT_FALSE(move->held());
    EXPECT_FLOAT_EQ(RawInput::axis("leftStick/x"), 0.0f);
    EXPECT_FLOAT_EQ(move->knob.get()->anchoredPosition.x, 0.0f);
}

TEST_F(TouchControlsTest, TheLookStickCarriesTheMouseAxesAndAPressElsewhereTakesNoStick) {
    BuildTownTouchControls();
    LookProbe* probe = GameObject::Create("probe")->AddComponent<LookProbe>();
    VirtualJoystick* look = Stick("PlayerMobileInputsLookJoystick");
    VirtualJoystick* move = Stick("PlayerMobileInputsMoveJoystick");
    ASSERT_NE(look, nullptr);
    Press({960, 540});
    EXPECT_FALSE(look->held());
    EXPECT_FALSE(move->held());
    Lift();
    Press(kLookCentre);
    Drag({0, 75});
    EXPECT_FLOAT_EQ(probe->seen.y, 0.5f * look->lookSpeed);
    EXPECT_FLOAT_EQ(probe->seen.x, 0.0f);
    EXPECT_FLOAT_EQ(RawInput::axis("leftStick/y"), 0.0f);  // the look stick leaves walking alone
    Lift();
    Frames(1);
    EXPECT_FLOAT_EQ(probe->seen.y, 0.0f);
}

// The hand tools' touch buttons: each shows while its tool is held; holding the sponge's down
// scrubs until it is let go, a tap on the hammer's swings it.
TEST_F(TouchControlsTest, EachHandToolShowsItsTouchButtonWhileHeld) {
    GameObject::Create("UI")->AddComponent<UI_Manager>();
    BuildTownTouchControls();
    PlayerInventory* inventory = BuildPlayerInventory();
    Frames(1);
    ASSERT_NE(UI_Manager::instance, nullptr);
    const char* names[] = {"_SpongeButton", "_GunButton", "_HammerButton"};
    auto shown = [&](int i) { return UIQuery::IsShown(GameObject::Find(names[i])); };
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(shown(i)) << names[i] << " with empty hands";

    inventory->SwitchItem(PlayerInventory::Sponge);
    Frames(30);
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(shown(2));
    auto* sponge = inventory->inventoryList[PlayerInventory::Sponge]->GetComponent<SpongeHand>();
    const glm::vec2 screen = RawInput::screenSize();
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    const LaidOutWidget* at = RectLayout::Find(layout, GameObject::Find(names[0]));
    ASSERT_NE(at, nullptr);
    const glm::vec2 centre = at->rect.center();
    ASSERT_TRUE(UIPointer::Press(centre, screen));
    Frames(2);
    EXPECT_TRUE(sponge->toolActive) << "held down, it scrubs";
    UIPointer::Release(centre, screen);
    Frames(2);
    EXPECT_FALSE(sponge->toolActive) << "let go, it stops";

    inventory->SwitchItem(PlayerInventory::HammerItem);
    Frames(30);
    EXPECT_FALSE(shown(0));
    ASSERT_TRUE(shown(2));
    Hammer* hammer = inventory->hammer.get();
    EXPECT_FALSE(hammer->isAttack);
    ASSERT_TRUE(UIQuery::Click(GameObject::Find(names[2])));
    EXPECT_TRUE(hammer->isAttack);
    inventory->SwitchItem(PlayerInventory::EmptyHands);
    Frames(30);
    EXPECT_FALSE(shown(2));
}

TEST_F(TouchControlsTest, TheDesktopBuildHasNoTouchControls) {
    Application::SetPlatform("desktop");
    BuildTownTouchControls();
    EXPECT_EQ(FindObjectsOfType<VirtualJoystick>().size(), 0u);
}

}  // namespace
