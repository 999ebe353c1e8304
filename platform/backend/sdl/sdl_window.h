#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (through libepoxy), the scene drawn by
// GlSceneRenderer and the widget trees by ImGui draw lists, input from SDL's events.
//
// Once open, the window draws every engine frame (a persistent render hook, after LateUpdate and
// before the end-of-frame routines, so those can read the frame back) and applies what the game
// sets: Screen's size and full screen (desktop full screen; Screen then reads back the drawable's
// real size), QualitySettings' vsync and anti-aliasing, Cursor's
// visibility and lock (relative mouse mode while locked; a cross-hair is drawn then).
//
// The loop that owns it: PumpEvents() before each engine frame, Present() after it.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/backend/sdl/screenshot.h"

struct SDL_Window;
struct ImGuiContext;
class FontLibrary;
class GlSceneRenderer;
class SdlInput;
class WidgetDrawer;

struct WindowConfig {
    std::string title = "Torvane";
    int width = 1280;
    int height = 720;
    // The window keeps this size: the game's resolution and full-screen settings are read back
    // as the window's real size instead of acting on it (screenshots, tests, --window-size).
    bool keepSize = false;
};

class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False when there is obviously no display to open a window on (DISPLAY and WAYLAND_DISPLAY
    // unset, and no SDL_VIDEODRIVER chosen); `why` says so in words for the player.
    static bool DisplayAvailable(std::string* why);

    bool Open(const WindowConfig& config, std::string* error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Hands SDL's pending events to the input layer and the widgets, and applies the settings.
    void PumpEvents();
    bool closeRequested() const { return closeRequested_; }

    // Draws the scene and the widgets now (the render hook calls it every engine frame).
    void Render();
    // The frame drawn last, read back before Present.
    ScreenImage ReadPixels();
    void Present();

    glm::ivec2 size() const;          // window points (SDL's mouse coordinates)
    glm::ivec2 drawableSize() const;  // framebuffer pixels: Screen, the widgets and the pointer
    int framesDrawn() const { return framesDrawn_; }
    // The swap waits for the display (vsync asked for and granted), so the loop needs no cap.
    bool vsyncActive() const { return vsyncActive_; }
    SdlInput& input() { return *input_; }
    const FontLibrary& fonts() const { return *fonts_; }
    GlSceneRenderer& scene() { return *scene_; }

private:
    void applySettings();
    void drawWidgets(glm::ivec2 fb);  // one ImGui frame of the widget trees, ready to render
    void applyScreen();
    void onResized();
    void prepareMultisample(glm::ivec2 size, int samples);
    void releaseMultisample();

    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;  // SDL_GLContext
    ImGuiContext* imgui_ = nullptr;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<GlSceneRenderer> scene_;
    std::unique_ptr<WidgetDrawer> drawer_;
    std::unique_ptr<SdlInput> input_;
    int renderHook_ = 0;
    bool closeRequested_ = false;
    bool keepSize_ = false;
    int framesDrawn_ = 0;

    struct Applied {
        int width = 0, height = 0;
        bool fullScreen = false;
        int vSync = -1;
        int antiAliasing = -1;
        int cursorLock = -1;
        int cursorVisible = -1;
        bool textInput = false;
    } applied_;
    bool vsyncActive_ = false;
    bool warnedSwapInterval_ = false;
    bool warnedRelative_ = false;

    unsigned msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    glm::ivec2 msaaSize_{0};
    int msaaSamples_ = 0;
};
