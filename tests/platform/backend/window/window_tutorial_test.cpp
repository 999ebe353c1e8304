// The first day's guidance drawn in the town: the step panel with its title and progress, and the
// marker to the bus stop once the bus step begins.

#include <vector>

#include "game/business/big_trash.h"
#include "game/business/office.h"
#include "game/frame/event_manager.h"
#include "game/player/tutorial_manager.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/ui_query.h"
#include "window_town_fixture.h"

namespace {

class WindowTutorialTest : public WindowTownTest {
protected:
    WindowTutorialTest() { skipTutorial_ = false; }
};

TEST_F(WindowTutorialTest, TheStepPanelAndTheWaypointToTheBusStopAreDrawn) {
    ASSERT_TRUE(RunUntilLog("Tutorial: step CollectTrash", TutorialManager::kWakeUpSeconds + 1));
    for (int page = 0; page < 3; ++page) {
        RawInput::Feed(InputEvent{InputEvent::Kind::MouseButtonDown, "leftButton", 0, 0});
        Engine::Get().RunFrames(1);
        RawInput::Feed(InputEvent{InputEvent::Kind::MouseButtonUp, "leftButton", 0, 0});
        Engine::Get().RunFrames(1);
    }
    Engine::Get().RunSeconds(0.3);
    GameObject* step = UIQuery::Find("GameCanvas/GamePanel/tutorialPanel/stepPanel");
    ASSERT_NE(step, nullptr);
    CheckTexts(step, "first_step", 2);

    // The trash cleared and the sign paid for by their reports: the bus step shows its marker.
    const Office* office = EventManager::OfficeEvents.Office.Invoke();
    std::vector<BigTrash*> piles;
    for (Transform* pile : office->restoreObjs->transform().children()) piles.push_back(pile->gameObject()->GetComponent<BigTrash>());
    for (BigTrash* pile : piles) pile->OnInteract();
    Engine::Get().RunFrames(1);
    EventManager::InteractTutorialItem.Invoke(TutorialManager_TutorialID::UpdateSign);
    Engine::Get().RunSeconds(0.5);
    GameObject* marker = UIQuery::Find("GameCanvas/GamePanel/waypointPanel");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeInHierarchy());
    CheckTexts(step, "bus_step", 2);
    Keep(Shot(), "bus_step_with_waypoint");
}

}  // namespace
