/*
 * Owns the SDL window, its OpenGL context and everything drawn in it, and keeps them in step with
 * the game's settings. PumpEvents hands input to SdlInput and then compares Screen,
 * QualitySettings, Cursor and UIPointer with applied_, the record of what SDL was last told, so
 * that SDL is called when something differs. Render runs as an engine hook: it draws the scene,
 * then the widgets through ImGui, into the back buffer. ReadPixels can copy that frame until
 * Present swaps it. Close undoes Open in reverse and also cleans up after an Open that failed
 * halfway.
 */
#include "platform/backend/sdl/sdl_window.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "platform/backend/sdl/font_library.h"
#include "platform/backend/sdl/gl_scene_renderer.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/widget_drawer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/device_info.h"
#include "platform/core/time.h"
#include "platform/input/raw_input.h"
#include "platform/render/quality_settings.h"
#include "platform/render/screen.h"
#include "platform/services/url_opener.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/ui_pointer.h"

namespace {

// The dedicated graphics memory, where the driver tells it (NVIDIA's and AMD's extensions); the
// phone layer's device settings read it. Other drivers keep it to themselves: it stays unknown.
void reportGraphicsMemory() {
    // Four slots, because the ATI query writes four values. If neither extension exists they stay
    // 0, and the result is -1 for unknown; 8388608 KB gives 8192 MB.
    GLint kilobytes[4] = {0, 0, 0, 0};
    if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(0x9047, kilobytes);  // GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX
    } else if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
        glGetIntegerv(0x87FC, kilobytes);  // TEXTURE_FREE_MEMORY_ATI: free memory, the best it tells
    }
    DeviceInfo::SetGraphicsMemoryMB(kilobytes[0] > 0 ? kilobytes[0] / 1024 : -1);
}

// Starting and quitting must name the same subsystems, since SDL counts the uses of each.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

// A variable that is set but empty counts as not set.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// SDL lists a mode for each refresh rate as well, so one size can appear several times here. If
// SDL reports an error the count is negative and the list stays empty.
std::vector<Screen::Resolution> displayModes(SDL_Window* window) {
    std::vector<Screen::Resolution> list;
    // The index is negative on an error; the first display stands in.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) == 0) list.push_back({mode.w, mode.h});
    }
    return list;
}
}  // namespace

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() { Close(); }

// Looks at the environment and does not try to connect, so Open can still fail after this returned
// true.
bool SdlWindow::DisplayAvailable(std::string* why) {
    if (envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER")) return true;
    if (why)
        *why = "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "run it from a desktop session, under xvfb-run, or with --headless";
    return false;
}

bool SdlWindow::Open(const WindowConfig& config, std::string* error) {
    // Meant for failures once window_ exists: Close quits the subsystems only when there is a
    // window. The two earlier failures below therefore clean up by hand. The reason is already a
    // copied string, so SDL calls made by Close cannot change it.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        Close();
        return false;
    };
    if (isOpen()) return true;
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        const std::string why = std::string("the window system could not start: ") + SDL_GetError();
        if (error) *error = why;
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const int w = std::max(64, config.width), h = std::max(64, config.height);
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        const std::string why = std::string("the window could not be opened: ") + SDL_GetError();
        SDL_QuitSubSystem(kSubsystems);
        if (error) *error = why;
        return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) return fail(std::string("no OpenGL 3.3 context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window_, gl_);
    // epoxy reports the version as ten times the major number plus the minor, so 33 is 3.3.
    if (epoxy_gl_version() < 33) return fail("OpenGL 3.3 is needed; the driver offers less");

    // From here on objects are created in the current GL context, and Close must release them
    // before that context goes.
    scene_ = std::make_unique<GlSceneRenderer>();
    std::string why;
    if (!scene_->Init(&why)) return fail("the scene shaders failed: " + why);

    IMGUI_CHECKVERSION();
    imgui_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // ImGui keeps no files of its own: it only draws
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    fonts_ = std::make_unique<FontLibrary>();
    fonts_->Build(*io.Fonts);
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) return fail("the widget renderer could not start");
    drawer_ = std::make_unique<WidgetDrawer>(*fonts_);
    input_ = std::make_unique<SdlInput>();

    closeRequested_ = false;
    keepSize_ = config.keepSize;
    framesDrawn_ = 0;
    applied_ = Applied{};
    Screen::SetAvailableResolutions(displayModes(window_));
    // Set before onResized, which copies this flag into both Screen and applied_.
    Screen::fullScreen = false;  // it opens as a window; the game's settings may change that
    onResized();
    const glm::ivec2 s = drawableSize();
    SDL_StopTextInput();  // only while a field has the keyboard
    applySettings();
    // The hook captures `this` and outlives a single run of the engine, so Close has to remove it
    // before the window object goes away.
    renderHook_ = Engine::Get().AddRenderHook([this] { Render(); }, /*persistent=*/true);
    UrlOpener::SetOpener([](const std::string& url, std::string* why) {
#if SDL_VERSION_ATLEAST(2, 0, 14)
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        if (why) *why = SDL_GetError();
#else
        if (why) *why = "this SDL cannot open web addresses (2.0.14 or later can)";
#endif
        return false;
    });
    Log::Info(std::string("Window: ") + std::to_string(s.x) + "x" + std::to_string(s.y) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    reportGraphicsMemory();
    return true;
}

// May be called at any stage: each part is checked before it is released and cleared afterwards,
// so a second call finds nothing to do.
void SdlWindow::Close() {
    if (window_) UrlOpener::SetOpener({});
    if (renderHook_) Engine::Get().RemoveHook(renderHook_);
    renderHook_ = 0;
    if (input_) input_->CloseControllers();
    input_.reset();
    // Deleting GL objects acts on the current context, so this window's context is made current
    // before the renderers go.
    if (window_ && gl_) SDL_GL_MakeCurrent(window_, gl_);
    if (imgui_) {
        ImGui::SetCurrentContext(imgui_);
        ImGui_ImplOpenGL3_Shutdown();
        ImGui::DestroyContext(imgui_);
        imgui_ = nullptr;
    }
    // The drawer was built on the font library and goes before it.
    drawer_.reset();
    fonts_.reset();
    if (gl_) releaseMultisample();
    scene_.reset();
    if (gl_) SDL_GL_DeleteContext(gl_);
    gl_ = nullptr;
    // window_ also stands for the subsystems started in Open, so they are quit exactly once for
    // each window.
    if (window_) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(kSubsystems);
        Screen::SetAvailableResolutions({});
    }
}

// In SDL's mouse coordinates, which on a HiDPI display can be fewer than the pixels drawableSize
// gives. Both return 0x0 without a window.
glm::ivec2 SdlWindow::size() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

// Writes the real size to Screen and to applied_ together, so applyScreen does not take the
// window's own resize for a request from the game.
void SdlWindow::onResized() {
    // The pixels really drawn are what the game reads back, lays its widgets out in and hit-tests.
    const glm::ivec2 fb = drawableSize();
    if (fb.x <= 0 || fb.y <= 0) return;  // minimised: keep the last size
    Screen::SetResolution(fb.x, fb.y, Screen::fullScreen);
    applied_.width = fb.x;
    applied_.height = fb.y;
    applied_.fullScreen = Screen::fullScreen;
    RawInput::SetScreenSize(glm::vec2(fb));
}

// The order matters: a resize is taken in before the event reaches the input code, the last
// pointer position goes out when the queue is empty, and settings follow, so a click that starts
// editing a field turns text input on in the same call.
void SdlWindow::PumpEvents() {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closeRequested_ = true;
        if (e.type == SDL_APP_LOWMEMORY) DeviceInfo::RaiseLowMemory();
        if (e.type == SDL_WINDOWEVENT && e.window.windowID == SDL_GetWindowID(window_)) {
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) onResized();
        }
        // Sizes are asked anew for each event, so motion that follows a resize in the same batch
        // is converted with the new size.
        input_->Handle(e, size(), Cursor::lockState == Cursor::LockMode::Locked, drawableSize());
    }
    input_->Flush(drawableSize());
    applySettings();
}

// Screen serves both as the game's request and as the report of what is there. A difference from
// applied_ is a request: with 1280x720 applied, setting 1920x1080 gets past the first check.
void SdlWindow::applyScreen() {
    const int w = Screen::width(), h = Screen::height();
    const bool full = Screen::fullScreen;
    if (w == applied_.width && h == applied_.height && full == applied_.fullScreen) return;
    // The window's size is fixed by its configuration, so the request is overwritten with what the
    // window has.
    if (keepSize_) {
        Screen::fullScreen = false;
        onResized();
        return;
    }
    // Saved now because applied_ is overwritten below, and the way back to a window needs it.
    const bool wasFull = applied_.fullScreen;
    if (full && wasFull) {  // a size asked while full screen changes nothing: read the real one back
        onResized();
        return;
    }
    // Noted before SDL is asked. Should onResized return early because the window has no pixels,
    // the request still counts as handled and is not repeated at each pump.
    applied_.width = w;
    applied_.height = h;
    applied_.fullScreen = full;
    if (full) {
        // Full screen at the desktop's own size (no mode change; the asked size does not apply).
        // The window is first made to cover the display itself: with no window manager to honour
        // the full-screen flag, SDL would report the display's size for a window that kept its own.
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::Warning(std::string("Window: full screen was refused: ") + SDL_GetError());
    } else {
        // Full screen is left first, because SDL holds back a new size while the flag is set.
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, w, h);
        // Going full screen moved the window to the display's corner, so it is centred again.
        if (wasFull) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    onResized();  // what the window became; the resize events confirm it later
}

void SdlWindow::applySettings() {
    applyScreen();

    // Any positive count becomes an interval of 1, so a count of 2 does not halve the frame rate.
    const int vsync = QualitySettings::vSyncCount > 0 ? 1 : 0;
    if (vsync != applied_.vSync) {
        // Recorded even if the driver refuses, so the call is not tried again until the setting
        // changes.
        applied_.vSync = vsync;
        SDL_GL_MakeCurrent(window_, gl_);
        const bool set = SDL_GL_SetSwapInterval(vsync) == 0;
        vsyncActive_ = set && vsync == 1;
        if (!set && !warnedSwapInterval_) {
            warnedSwapInterval_ = true;
            Log::Info(std::string("Window: vsync cannot be changed here: ") + SDL_GetError());
        }
    }

    const int lock = static_cast<int>(Cursor::lockState);
    if (lock != applied_.cursorLock) {
        applied_.cursorLock = lock;
        const bool locked = Cursor::lockState == Cursor::LockMode::Locked;
        if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0 && locked && !warnedRelative_) {
            warnedRelative_ = true;
            Log::Warning(std::string("Window: the mouse cannot be captured: ") + SDL_GetError());
        }
        // Confined keeps the pointer inside the window but visible and absolute, unlike Locked,
        // which uses relative mode.
        SDL_SetWindowGrab(window_, Cursor::lockState == Cursor::LockMode::Confined ? SDL_TRUE : SDL_FALSE);
        if (!locked) {
            // Leaving the look mode: the pointer reappears where the game last saw it.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            RawInput::SetMousePosition(WindowPointToScreen(x, y, size(), drawableSize()));
        }
    }
    // A locked cursor is hidden whatever Cursor::visible says.
    const int visible = Cursor::visible && Cursor::lockState != Cursor::LockMode::Locked ? 1 : 0;
    if (visible != applied_.cursorVisible) {
        applied_.cursorVisible = visible;
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }

    // SDL sends SDL_TEXTINPUT events only while text input is on, so it follows the field being
    // edited.
    const bool typing = UIPointer::editingText();
    if (typing != applied_.textInput) {
        applied_.textInput = typing;
        if (typing) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
}

// Zeroing the names matters as much as deleting them: msaaFbo_ == 0 is how Render knows to draw
// straight into the window.
void SdlWindow::releaseMultisample() {
    if (msaaFbo_) glDeleteFramebuffers(1, &msaaFbo_);
    if (msaaColor_) glDeleteRenderbuffers(1, &msaaColor_);
    if (msaaDepth_) glDeleteRenderbuffers(1, &msaaDepth_);
    msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
    msaaSize_ = glm::ivec2(0);
    msaaSamples_ = 0;
}

// Leaves msaaFbo_ either ready for this size and sample count or 0. If 8 samples are asked and the
// driver allows 4, it uses 4; at 1 or less there is nothing to gain and the buffer is released.
void SdlWindow::prepareMultisample(glm::ivec2 fb, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, static_cast<int>(most));
    if (samples <= 1) {
        releaseMultisample();
        return;
    }
    // The usual case on each frame: size and samples are unchanged, so the buffers are kept.
    if (msaaFbo_ && msaaSize_ == fb && msaaSamples_ == samples) return;
    releaseMultisample();
    glGenFramebuffers(1, &msaaFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, fb.x, fb.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    // Depth needs the same sample count and size as colour, or the framebuffer would not be
    // complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, fb.x, fb.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Warning("Window: anti-aliasing is not available here; drawing without it");
        releaseMultisample();
        return;
    }
    msaaSize_ = fb;
    msaaSamples_ = samples;
}

// Draws one frame into the back buffer without showing it; Present does that.
void SdlWindow::Render() {
    if (!window_) return;
    SDL_GL_MakeCurrent(window_, gl_);
    const glm::ivec2 fb = drawableSize();
    if (fb.x <= 0 || fb.y <= 0) return;  // minimised

    // Anti-aliasing draws the world into a multisampled buffer, resolved into the window's.
    const int samples = QualitySettings::antiAliasing;
    if (samples > 1) prepareMultisample(fb, samples);
    else if (msaaFbo_) releaseMultisample();
    // Name 0 is the window's own framebuffer, so this line serves both cases.
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    scene_->Draw(fb);
    if (msaaFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Resolving needs rectangles of equal size. Depth is not copied, and the widgets that
        // follow are drawn straight into the window's buffer.
        glBlitFramebuffer(0, 0, fb.x, fb.y, 0, 0, fb.x, fb.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    ImGui::SetCurrentContext(imgui_);
    ImGuiIO& io = ImGui::GetIO();
    // The widgets are laid out in drawable pixels, the same space as Screen and the pointer.
    io.DisplaySize = ImVec2(static_cast<float>(fb.x), static_cast<float>(fb.y));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // ImGui requires a positive time step, but the clock may give 0; a 60th of a second stands in.
    io.DeltaTime = Time::unscaledDeltaTime() > 0 ? Time::unscaledDeltaTime() : 1.0f / 60.0f;
    drawWidgets(fb);
    // Letters drawn for the first time go into the atlas, and the widgets are drawn again with
    // them: no frame shows them as "?".
    if (fonts_->AddNeededGlyphs(*io.Fonts)) {
        // The texture on the GPU still has the old atlas, so it is rebuilt before the second pass.
        // That pass is a full new ImGui frame, and its draw data replaces the first.
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
        drawWidgets(fb);
    }
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    ++framesDrawn_;
}

// Builds one complete ImGui frame without drawing it, which lets Render call it twice. Everything
// goes into one list, where later entries cover earlier ones: cross-hair, immediate pass, widgets.
void SdlWindow::drawWidgets(glm::ivec2 fb) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    const glm::vec2 screen(fb);
    if (Cursor::lockState == Cursor::LockMode::Locked) drawer_->DrawCrossHair(list, screen);
    // The immediate-mode pass goes under the widgets: the ads SDK's own views (banners) are
    // widgets here and sit on top of the backdrops drawn behind them.
    drawer_->DrawImmediate(list);
    drawer_->Draw(list, screen, Time::realtimeAsDouble());
    ImGui::Render();
}

// Has to run between Render and Present, since the back buffer's contents are undefined after a
// swap. Framebuffer 0 holds the resolved picture; a multisampled one could not be read directly.
ScreenImage SdlWindow::ReadPixels() {
    if (!window_) return {};
    SDL_GL_MakeCurrent(window_, gl_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    const glm::ivec2 fb = drawableSize();
    return ReadFramebuffer(fb.x, fb.y);
}

void SdlWindow::Present() {
    if (window_) SDL_GL_SwapWindow(window_);
}
