// Cars in the town, drawn: the chase and the hood camera of a car being driven, and two catalogue
// models side by side whose bodies differ in size. A car's silhouette is what changes on the
// screen when its renderers are hidden, with the world held still.

#include <algorithm>

#include <SDL2/SDL.h>

#include "game/cars/car.h"
#include "game/cars/car_door_trigger.h"
#include "game/cars/car_load_controller.h"
#include "game/cars/car_manager.h"
#include "game/cars/car_settings.h"
#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "game/player/car_cam.h"
#include "game/player/fps_cam.h"
#include "game/player/new_camera_follow_player.h"
#include "platform/core/templates.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "window_town_fixture.h"

namespace {
// Drives a real car by queued SDL keys and judges the drawn result by pixels. PlaceCar puts a
// catalogue model in the town, Still takes a picture with time stopped, and SilhouetteOf takes
// another with that car hidden and keeps the pixels that differ. The two pictures are comparable
// only if no frame runs with time moving between them, so a silhouette is measured straight after
// its Still. The tests then compare the silhouette's bounds and pixel count with the picture's
// size or with another silhouette.
void PushKey(SDL_Scancode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(SDL_GetKeyboardFocus());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = key;
    SDL_PushEvent(&e);
}

struct Silhouette {
    int pixels = 0;
    // The bounds start inside out so that the first differing pixel sets all four. With no such
    // pixel, width and height come out negative, so the pixel count is what tells an empty
    // silhouette.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;  // image rows, top row 0
    // Both edges are inside the shape: left 10 and right 12 make a width of 3.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// Gives null for an unknown prefab; the result points at the shipped catalogue's entry and is not
// the caller's to delete.
const CarData* ModelByPrefab(const std::string& prefab) {
    for (const auto& model : CarsData::Shipped().cars)
        if (model->carPrefab == prefab) return model;
    return nullptr;
}

// An owned car of the model, restored as the office restores it.
Car* PlaceCar(const CarData& model, glm::vec3 at, float yaw) {
    GameObject* go = Templates::Instantiate(model.carPrefab, at, Transform::FromEuler({0, yaw, 0}));
    Car* car = go ? go->GetComponent<Car>() : nullptr;
    if (!car) return nullptr;
    // Load gets a record of its own, so the fuel and damage set here leave the shipped model as it
    // was.
    CarData record = CarData::CreateBuyableData(model);
    record.fuelValue = 80;
    record.damagedParts.clear();
    car->carLoadController->Load(std::move(record));
    return car;
}
}  // namespace

class WindowCarsTest : public WindowTownTest {
protected:
    // Expects a picture taken by Still with no moving frame since. It leaves the renderers and the
    // time scale as it found them, so several cars can be measured against one picture.
    static Silhouette SilhouetteOf(Car* car, const ScreenImage& shown) {
        const float scale = Time::timeScale();
        Time::setTimeScale(0);
        std::vector<Renderer*> hidden;
        // Only renderers that were on are remembered, so those the game keeps hidden are not
        // switched on afterwards.
        for (Renderer* r : car->gameObject()->GetComponentsInChildren<Renderer>())
            if (r->enabled()) r->setEnabled(false), hidden.push_back(r);
        const ScreenImage without = Shot(1);
        for (Renderer* r : hidden) r->setEnabled(true);
        Time::setTimeScale(scale);
        Silhouette s;
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                const Color a = shown.Pixel(x, y), b = without.Pixel(x, y);
                // The largest channel difference decides. Differences of 0.05, 0.07 and 0.02 count
                // as unchanged, while a single 0.08 marks the pixel as the car's.
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.08f) continue;
                ++s.pixels;
                s.left = std::min(s.left, x), s.right = std::max(s.right, x);
                s.top = std::min(s.top, y), s.bottom = std::max(s.bottom, y);
            }
        return s;
    }
    static ScreenImage Still() {
        const float scale = Time::timeScale();
        Time::setTimeScale(0);
        const ScreenImage image = Shot(2);
        Time::setTimeScale(scale);
        return image;
    }
    static Transform& PlayerBody() { return EventManager::PlayerEvents.Player->transform(); }
};

TEST_F(WindowCarsTest, TheChaseAndTheHoodCameraShowTheCarBeingDriven) {
    Transform& player = PlayerBody();
    const glm::vec3 ahead = glm::normalize(glm::vec3(player.forward().x, 0, player.forward().z));
    // Yaw is measured from +z towards +x: a heading of (1, 0, 0) gives 90 degrees. The car thus
    // faces the way the player looks.
    const float yaw = glm::degrees(std::atan2(ahead.x, ahead.z));
    Car* car = PlaceCar(*CarsData::Shipped().cars.at(0), player.position() + ahead * 5.0f + glm::vec3(0, 0.6f, 0), yaw);
    ASSERT_NE(car, nullptr);
    Engine::Get().RunSeconds(0.5);
    CarDoorTrigger* door = car->carSettings->enterDoor->GetComponent<CarDoorTrigger>();
    ASSERT_NE(door, nullptr);
    door->OnInteract();
    CarManager* manager = CarManager::Instance;
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->car.get(), car);
    ASSERT_TRUE(dynamic_cast<NewCameraFollowPlayer*>(manager->currentCam.get()));

    DVK_CarControllerV3& dvk = *car->dvkController;
    PushKey(SDL_SCANCODE_I, true);
    // A frame runs between press and release, so the game sees the key down before it goes up.
    Shot(1);
    PushKey(SDL_SCANCODE_I, false);
    Engine::Get().RunSeconds(2);
    ASSERT_TRUE(dvk.engineRunning);
    PushKey(SDL_SCANCODE_W, true);
    for (int i = 0; i < 90; ++i) Shot(1);
    EXPECT_GT(dvk.speed, 5) << "the car is driven";

    // Behind and above the car: all of it is in the picture, in the middle, with room around it.
    const ScreenImage chase = Still();
    Keep(chase, "chase_camera");
    const Silhouette back = SilhouetteOf(car, chase);
    const int kWidth = chase.width, kHeight = chase.height;
    EXPECT_GT(back.pixels, kWidth * kHeight / 40) << "the car fills a good part of the chase view";
    EXPECT_GT(back.left, 5);
    EXPECT_LT(back.right, kWidth - 5);
    // The silhouette's middle may be a sixth of the width off centre: 100 pixels either side of
    // 300 in a picture 600 wide.
    EXPECT_NEAR((back.left + back.right) / 2.0, kWidth / 2.0, kWidth / 6.0);
    // Rows count down from the top, so a larger top means more free picture above the car.
    EXPECT_GT(back.top, kHeight / 5) << "sky above the car";

    // The hood camera (the third): the car's own body fills the bottom edge, the road ahead shows.
    car->carSettings->ChangeCamera();  // as the camera key does
    car->carSettings->ChangeCamera();
    ASSERT_TRUE(dynamic_cast<FPS_Cam*>(manager->currentCam.get()));
    for (int i = 0; i < 120; ++i) Shot(1);  // past the blend
    PushKey(SDL_SCANCODE_W, false);
    const ScreenImage hood = Still();
    Keep(hood, "hood_camera");
    const Silhouette inside = SilhouetteOf(car, hood);
    // The last row is kHeight - 1, so this allows one row to be missing.
    EXPECT_GE(inside.bottom, kHeight - 2) << "the hood reaches the picture's bottom";
    EXPECT_LT(inside.top, kHeight - 10);
    EXPECT_GT(inside.top, kHeight / 2) << "the road ahead shows above the hood, not the car's inside";
    EXPECT_LT(inside.pixels, kWidth * kHeight / 3) << "the hood view is not all car";
    EXPECT_GT(std::abs(inside.pixels - back.pixels) + std::abs(inside.bottom - back.bottom), kHeight / 20)
        << "the two views are not the same picture";
}

TEST_F(WindowCarsTest, TwoModelsSideBySideShowBodiesOfTheirOwnSize) {
    const CarData* small = ModelByPrefab("car_fiyat_unio");
    const CarData* van = ModelByPrefab("car_delivery_cargon");
    ASSERT_TRUE(small && van);
    Transform& player = PlayerBody();
    const glm::vec3 ahead = glm::normalize(glm::vec3(player.forward().x, 0, player.forward().z));
    // The cross product points left here, hence the -1: facing (0, 0, 1) it gives (-1, 0, 0),
    // turned into (1, 0, 0).
    const glm::vec3 right = glm::normalize(glm::cross(ahead, glm::vec3(0, 1, 0))) * -1.0f;
    const float across = glm::degrees(std::atan2(right.x, right.z));  // seen from the side
    const glm::vec3 centre = player.position() + ahead * 12.0f;
    Car* a = PlaceCar(*small, centre - right * 3.2f + glm::vec3(0, 0.8f, 0), across);
    Car* b = PlaceCar(*van, centre + right * 3.2f + glm::vec3(0, 0.8f, 0), across);
    ASSERT_TRUE(a && b);
    Engine::Get().RunSeconds(1.5);  // settled on their wheels
    // One picture serves both cars; while one is hidden the other is still drawn, so it does not
    // enter the first one's silhouette.
    const ScreenImage both = Still();
    Keep(both, "two_models");
    const Silhouette sa = SilhouetteOf(a, both), sb = SilhouetteOf(b, both);
    ASSERT_GT(sa.pixels, 500);
    ASSERT_GT(sb.pixels, 500);
    EXPECT_LT(sa.right, sb.left + 5) << "side by side, the small car on the left";
    // The van is 2.25 m high and 4.9 m long, the small car 1.42 m and 3.69 m.
    EXPECT_GT(sb.height(), sa.height() * 1.3);
    // The real ratios are about 1.58 in height and 1.33 in length, so the bounds of 1.3 and 1.15
    // leave room for perspective.
    EXPECT_GT(sb.width(), sa.width() * 1.15);
    EXPECT_GT(sb.pixels, sa.pixels * 1.5);
}
