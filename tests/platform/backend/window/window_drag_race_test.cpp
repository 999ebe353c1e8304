// The drag race drawn: the race scene at its start (the start-engine call over the intro camera)
// and the end screen after a run the player lost by leaving the line early; every text of each
// is on screen, in its own place and readable.

#include <SDL2/SDL.h>

#include "game/activities/drag_race_manager.h"
#include "game/activities/drag_race_manager_panel.h"
#include "game/activities/drag_race_scene_data.h"
#include "game/cars/cars_data.h"
#include "platform/core/engine.h"
#include "window_town_fixture.h"

namespace {
void PushKey(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(SDL_GetKeyboardFocus());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    SDL_PushEvent(&e);
}
}  // namespace

// Keys reach the game through the window's frames.
class WindowDragRaceTest : public WindowTownTest {
protected:
    static void Tap(SDL_Scancode key) {
        PushKey(key, true);
        Shot(1);
        PushKey(key, false);
        Shot(1);
    }
};

TEST_F(WindowDragRaceTest, TheRaceStartAndItsResultAreDrawnReadable) {
    // The hand-over a street racer prepares in the town.
    GameObject* go = GameObject::Create(DragRaceSceneData::kObjectName);
    DragRaceSceneData* data = go->AddComponent<DragRaceSceneData>();
    DontDestroyOnLoad(go);
    const auto& cars = CarsData::Shipped().cars;
    ASSERT_GE(cars.size(), 2u);
    data->myData = CarData::CreateBuyableData(*cars[0]);
    data->aiData = CarData::CreateDragRaceData(*cars[1]);
    data->bet = 640;
    ASSERT_TRUE(SceneManager::LoadScene(kDragRaceScene));
    ASSERT_TRUE(RunUntilLog("engine is not runnig", 20));
    DragRaceManager* manager = FindObjectOfType<DragRaceManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->canvas && manager->canvas->panel);
    GameObject* panel = manager->canvas->panel->gameObject();
    CheckTexts(panel, "race_start", 3);

    Tap(SDL_SCANCODE_I);
    ASSERT_TRUE(RunUntilLog("Drag Race Prepare On Enter", 10));
    Tap(SDL_SCANCODE_LSHIFT);
    PushKey(SDL_SCANCODE_W, true);
    for (int i = 0; i < 180; ++i) Shot(1);
    PushKey(SDL_SCANCODE_W, false);
    Shot(1);
    ASSERT_TRUE(RunUntilLog("the race is over; lost", 15))
        << "state " << static_cast<int>(manager->CurrentID()) << ", behind the line by " << manager->raceControl;
    Engine::Get().RunSeconds(1.5);
    ASSERT_TRUE(manager->canvas->panel->EndPanel->activeSelf());
    CheckTexts(manager->canvas->panel->EndPanel.get(), "race_result", 10);
}
