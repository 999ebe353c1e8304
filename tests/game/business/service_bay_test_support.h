#pragma once
// The real town, headless, with an owned car placed in a service bay and the player talking to
// the bay's master through the interact key, as a player does. No placeholder cars.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "game/business/area_manager.h"
#include "game/business/car_area_base.h"
#include "game/cars/car.h"
#include "game/cars/cars_data.h"
#include "game/frame/cash.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/player/first_person_look.h"
#include "game/scenes/scene_test_support.h"
#include "game/ui/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/physics/character_body.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/ui_pointer.h"
#include "platform/widgets/ui_query.h"

class ServiceBayTest : public SceneTest {
protected:
    static constexpr float kStartCash = 5000;

    void SetUp() override {
        SceneTest::SetUp();
        RawInput::Reset();
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        if (AreaManager* manager = FindObjectOfType<AreaManager>()) manager->areaSpawnRange = 0;
        CashManager::cash->cash = kStartCash;
    }
    void TearDown() override {
        RawInput::Reset();
        SceneTest::TearDown();
    }

    // An owned car standing on the area's car place, its record made by `edit`.
    template <class Edit>
    Car* ParkOwnedCar(CarAreaBase& area, Edit edit, std::size_t model = 0) {
        const CarData& templ = *CarsData::Shipped().cars.at(model);
        const Transform& place = area.carParent->transform();
        Car* car = Templates::Instantiate(templ.carPrefab, place.position() + glm::vec3(0, 0.3f, 0), place.rotation())
                       ->GetComponent<Car>();
        CarData record = CarData::CreateBuyableData(templ);
        edit(record);
        car->carLoadController->Load(std::move(record));
        Seconds(1);
        return car;
    }

    // The player two metres in front of `master`, looking at it, presses the interact key.
    static void TalkTo(GameObject& master) {
        const glm::vec3 m = master.transform().position();
        glm::vec3 ahead = master.transform().forward();
        const glm::vec3 from = m + ahead * 2.0f;
        GameObject* player = EventManager::PlayerEvents.Player.get();
        ASSERT_NE(player, nullptr);
        const glm::vec3 d = m - from;
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        player->GetComponent<CharacterBody>()->Teleport(from, Transform::FromEuler(glm::vec3(0, yaw, 0)));
        Frames(1);
        player->GetComponentInChildren<FirstPersonLook>()->SetFacing(yaw, 0);
        Frames(2);
        RawInput::Feed({InputEvent::Kind::KeyDown, "e"});
        Frames(1);
        RawInput::Feed({InputEvent::Kind::KeyUp, "e"});
        Frames(1);
    }
    static void Click(const std::string& path) {
        std::string why;
        ASSERT_TRUE(UIQuery::Click(path, &why)) << path << ": " << why;
        Frames(1);
    }
    static bool Shown(const std::string& path) { return UIQuery::IsShown(UIQuery::Find(path)); }
    static bool Interactable(const std::string& path) { return UIQuery::CanPress(UIQuery::Find(path)); }
    // The left button held down on a widget, or let go, through the pointer as the window does.
    static void Hold(const std::string& path, bool down) {
        const glm::vec2 screen = RawInput::screenSize();
        if (!down) {
            UIPointer::Release(RawInput::mousePosition(), screen);
            return;
        }
        const LaidOutWidget* entry = nullptr;
        const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
        entry = RectLayout::Find(layout, UIQuery::Find(path));
        ASSERT_NE(entry, nullptr) << path;
        const glm::vec2 at = entry->rect.center();
        RawInput::SetMousePosition(at);
        UIPointer::Move(at, screen);
        UIPointer::Press(at, screen);
    }
    static UI_Manager::State UiState() { return UI_Manager::instance->state; }
};
