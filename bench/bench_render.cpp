// What drawing costs: one frame of a lot with 40 cars (11 shapes each, under a sun, with a few
// widgets), headless (the engine alone) and in the window (the engine, the GL scene, the widgets
// and the swap); and one window frame of the game's own town with 60 and 500 parked owned cars,
// seen from the player. Run the window ones under a display, e.g. `xvfb-run -a bench/bench_render`;
// without one they are skipped with the reason and the headless number still stands. The window
// frame here is not capped (vsync off, no pacing), so fps is what the frame itself allows.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/cars/car.h"
#include "game/cars/car_load_controller.h"
#include "game/cars/cars_data.h"
#include "game/scenes/game_scenes.h"
#include "platform/backend/sdl/gl_scene_renderer.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/scene_manager.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/render/light.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {
constexpr int kCars = 40;

void shape(Transform* parent, Renderer::Shape kind, glm::vec3 position, glm::vec3 scale, Color color,
           Color emission = Color::black()) {
    GameObject* go = GameObject::Create("Part", parent);
    go->transform().setLocalPosition(position);
    go->transform().setLocalScale(scale);
    if (kind == Renderer::Shape::Cylinder) go->transform().setLocalEulerAngles({0, 0, 90});
    Renderer* r = go->AddComponent<Renderer>();
    r->shape = kind;
    r->material().setColor(color);
    r->material().SetColor("_EmissionColor", emission);
}

// A car of boxes: body, cabin, glass, four wheels, two head and two tail lights.
void car(glm::vec3 at, float heading, Color paint) {
    GameObject* go = GameObject::Create("Car");
    go->transform().setPosition(at);
    go->transform().setEulerAngles({0, heading, 0});
    Transform* t = &go->transform();
    shape(t, Renderer::Shape::Box, {0, 0.6f, 0}, {1.8f, 0.6f, 4.2f}, paint);
    shape(t, Renderer::Shape::Box, {0, 1.15f, -0.3f}, {1.55f, 0.55f, 2.1f}, paint);
    shape(t, Renderer::Shape::Box, {0, 1.13f, -0.3f}, {1.58f, 0.4f, 2.14f}, {0.12f, 0.16f, 0.2f, 1});
    for (float side : {-1.0f, 1.0f})
        for (float end : {-1.0f, 1.0f})
            shape(t, Renderer::Shape::Cylinder, {side * 0.85f, 0.36f, end * 1.35f}, {0.72f, 0.28f, 0.72f},
                  {0.06f, 0.06f, 0.06f, 1});
    for (float side : {-1.0f, 1.0f}) {
        shape(t, Renderer::Shape::Box, {side * 0.6f, 0.7f, 2.1f}, {0.35f, 0.15f, 0.05f}, {1, 1, 0.9f, 1}, {0.6f, 0.6f, 0.5f, 1});
        shape(t, Renderer::Shape::Box, {side * 0.65f, 0.72f, -2.1f}, {0.3f, 0.12f, 0.05f}, {0.5f, 0, 0, 1}, {0.4f, 0, 0, 1});
    }
}

void buildLot() {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().setEulerAngles({50, 150, 0});
    Light* light = sun->AddComponent<Light>();
    light->type = Light::Type::Directional;
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 9, -22});
    cam->transform().LookAt({0, 0, 10});
    cam->AddComponent<Camera>();
    shape(nullptr, Renderer::Shape::Plane, {0, 0, 0}, {400, 1, 400}, {0.36f, 0.4f, 0.34f, 1});
    // Eight rows of five, in many colours.
    for (int i = 0; i < kCars; ++i) {
        const float hue = static_cast<float>(i) / kCars;
        const Color paint{0.5f + 0.5f * std::sin(6.28f * hue), 0.5f + 0.5f * std::sin(6.28f * hue + 2.1f),
                          0.5f + 0.5f * std::sin(6.28f * hue + 4.2f), 1};
        car({static_cast<float>(i % 5) * 4.0f - 8.0f, 0, static_cast<float>(i / 5) * 6.5f}, 20.0f * (i % 3), paint);
    }
    // A money label and a bar, as the town's interface has.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Text* money = GameObject::Create("Money", &canvas->transform())->AddComponent<Text>();
    money->anchorMin = money->anchorMax = money->pivot = glm::vec2(1);
    money->anchoredPosition = {-40, -40};
    money->sizeDelta = {400, 60};
    money->text = "<b>12,500 ₺</b> <color=#8f8>+250</color>";
    Image* bar = GameObject::Create("Bar", &canvas->transform())->AddComponent<Image>();
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.6f;
    bar->sizeDelta = {600, 24};
}

void resetScene() {
    Log::SetEcho(false);
    Engine::Reset();
    QualitySettings::Reset();
}

// One frame to warm the window up, then the measured frames as the game's loop runs them; the
// scene is torn down and the window closed afterwards.
void measureWindowFrames(benchmark::State& state, SdlWindow& window) {
    window.PumpEvents();
    Engine::Get().Frame();
    window.Present();
    for (auto _ : state) {
        window.PumpEvents();
        Engine::Get().Frame();
        window.Present();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["shapes"] = window.scene().drawnLastFrame();
    resetScene();
    window.Close();
}

void BM_HeadlessFrame(benchmark::State& state) {
    resetScene();
    buildLot();
    Engine::Get().Frame();
    for (auto _ : state) Engine::Get().Frame();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    resetScene();
}
BENCHMARK(BM_HeadlessFrame)->UseRealTime();

// Args: window width, height, anti-aliasing samples.
void BM_WindowFrame(benchmark::State& state) {
    resetScene();
    std::string why;
    if (!SdlWindow::DisplayAvailable(&why)) return state.SkipWithError(why.c_str());
    SdlWindow window;
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    if (!window.Open({"Torvane bench", w, h, /*keepSize=*/true}, &why)) return state.SkipWithError(why.c_str());
    QualitySettings::vSyncCount = 0;
    QualitySettings::antiAliasing = static_cast<int>(state.range(2));
    buildLot();
    measureWindowFrames(state, window);
}
BENCHMARK(BM_WindowFrame)->Args({640, 360, 0})->Args({1280, 720, 0})->Args({1280, 720, 4})->UseRealTime()->MeasureProcessCPUTime();
// The town as the game loads it, with `cars` owned cars parked in rows of ten before the player,
// side by side as on a lot (3 m apart, rows 7 m apart, each car facing the player), so most of
// the first sixty are in view. Each car stands on free ground: cars set end to end 3 m apart
// would be stood inside one another, and the physics would push them up, under the ground and
// about for as long as the bench runs, which no player's parked cars do.
bool BuildTownWithCars(int cars, const std::filesystem::path& folder, std::string* why) {
    std::filesystem::remove_all(folder);
    Application::SetPersistentDataPath(folder);
    Prefs::Reset();
    if (!BootGame() || !SceneManager::LoadScene(kTownScene)) {
        *why = "the town did not load";
        return false;
    }
    Engine::Get().RunSeconds(0.5);
    Camera* camera = Camera::main();
    if (!camera) {
        *why = "the town has no camera";
        return false;
    }
    const CarsData& catalogue = CarsData::Shipped();
    const glm::vec3 eye = camera->transform().position();
    glm::vec3 ahead = camera->transform().forward();
    ahead.y = 0;
    ahead = glm::length(ahead) > 0 ? glm::normalize(ahead) : glm::vec3(0, 0, 1);
    const glm::vec3 side(ahead.z, 0, -ahead.x);
    for (int k = 0; k < cars; ++k) {
        const glm::vec3 at = glm::vec3(eye.x, 0.6f, eye.z) + ahead * (10.0f + 7.0f * static_cast<float>(k / 10)) +
                             side * (3.0f * static_cast<float>(k % 10) - 13.5f);
        const CarData& model = *catalogue.cars[static_cast<size_t>(k) % catalogue.cars.size()];
        GameObject* go = Templates::Instantiate(model.carPrefab, at, Transform::LookRotation(-ahead));
        CarData record = CarData::CreateBuyableData(model);
        record.sellPrice = 0;
        go->GetComponent<Car>()->carLoadController->Load(std::move(record));
    }
    Engine::Get().RunSeconds(3.0);  // loads finish, cars settle
    return true;
}

// The same town's engine frame without the window: what of the window frame is not drawing.
void BM_TownHeadlessFrame(benchmark::State& state) {
    resetScene();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torvane_bench_render_" + std::to_string(::getpid()));
    std::string why;
    if (!BuildTownWithCars(static_cast<int>(state.range(0)), folder, &why)) return state.SkipWithError(why.c_str());
    for (auto _ : state) Engine::Get().Frame();
    resetScene();
    Application::SetPersistentDataPath({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TownHeadlessFrame)->Arg(60)->Arg(500)->Unit(benchmark::kMillisecond);

// Args: parked cars. 1280x720, no anti-aliasing.
void BM_TownWindowFrame(benchmark::State& state) {
    resetScene();
    std::string why;
    if (!SdlWindow::DisplayAvailable(&why)) return state.SkipWithError(why.c_str());
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torvane_bench_render_" + std::to_string(::getpid()));
    SdlWindow window;
    if (!window.Open({"Torvane bench", 1280, 720, /*keepSize=*/true}, &why)) return state.SkipWithError(why.c_str());
    if (!BuildTownWithCars(static_cast<int>(state.range(0)), folder, &why)) {
        window.Close();
        return state.SkipWithError(why.c_str());
    }
    QualitySettings::vSyncCount = 0;
    QualitySettings::antiAliasing = 0;
    measureWindowFrames(state, window);
    Application::SetPersistentDataPath({});
    std::filesystem::remove_all(folder);
}
// CPU is that of the whole process: the window's software renderer draws on threads of its own.
BENCHMARK(BM_TownWindowFrame)->Arg(60)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}  // namespace

BENCHMARK_MAIN();
