#pragma once
// One real window for a whole suite (opening a GL context per test would only cost time), a clean
// engine for each test, and helpers to build a small scene and look at the frame it gives.

#include <string>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/raw_input.h"
#include "platform/render/light.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/ui_pointer.h"

class WindowTest : public ::testing::Test {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    // Widget rect data is in canvas units; these tests think in the window's pixels.
    static float Units(float pixels) { return pixels / RectLayout::CanvasScale({kWidth, kHeight}); }
    static glm::vec2 Units(glm::vec2 pixels) { return pixels / RectLayout::CanvasScale({kWidth, kHeight}); }

protected:

    static void SetUpTestSuite() {
        window_ = new SdlWindow;
        opened_ = window_->Open({"Torvane window test", kWidth, kHeight}, &error_);
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(opened_) << error_;
        ResetAll();
        Log::SetEcho(false);
        Log::ClearCapture();
    }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        Engine::Reset();
        Audio::ResetSettings();
        QualitySettings::Reset();
        RenderSettings::Reset();
        Cursor::Reset();
        UIPointer::Reset();
        // Screen::Reset would ask for 1920x1080 full screen; the test window stays as it is.
        Screen::SetResolution(kWidth, kHeight, false);
        if (window_ && opened_) window_->PumpEvents();
    }

    static SdlWindow& window() { return *window_; }

    // Frames as the game's loop runs them: events, the engine frame (which draws), the picture
    // read back before the swap.
    static ScreenImage Shot(int frames = 2) {
        ScreenImage image;
        for (int i = 0; i < frames; ++i) {
            window_->PumpEvents();
            Engine::Get().Frame();
            image = window_->ReadPixels();
            window_->Present();
        }
        return image;
    }

    // A camera at (0, 1, -6) looking at the origin, a sun from above and behind it, a grey ground.
    static Camera* BuildStage() {
        GameObject* sun = GameObject::Create("Sun");
        sun->transform().setEulerAngles({60, 20, 0});
        Light* light = sun->AddComponent<Light>();
        light->type = Light::Type::Directional;
        GameObject* cam = GameObject::Create("Camera");
        cam->tag = "MainCamera";
        cam->transform().setPosition({0, 1, -6});
        cam->transform().LookAt({0, 0.5f, 0});
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().setLocalScale({100, 1, 100});
        ground->AddComponent<Renderer>()->shape = Renderer::Shape::Plane;
        ground->GetComponent<Renderer>()->material().setColor({0.4f, 0.4f, 0.4f, 1});
        return cam->AddComponent<Camera>();
    }

    static Renderer* AddShape(Renderer::Shape shape, glm::vec3 position, glm::vec3 scale, Color color) {
        GameObject* go = GameObject::Create("Shape");
        go->transform().setPosition(position);
        go->transform().setLocalScale(scale);
        Renderer* r = go->AddComponent<Renderer>();
        r->shape = shape;
        r->material().setColor(color);
        return r;
    }

    // The image's pixel under a point of the platform's screen space (bottom-left origin).
    static Color At(const ScreenImage& image, glm::vec2 screenPoint) {
        return image.Pixel(static_cast<int>(screenPoint.x), image.height - 1 - static_cast<int>(screenPoint.y));
    }


    static bool Reddish(Color c) { return c.r > 0.45f && c.g < 0.2f && c.b < 0.2f; }

    static inline SdlWindow* window_ = nullptr;
    static inline bool opened_ = false;
    static inline std::string error_;
};
