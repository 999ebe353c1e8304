#include "app/game_runner.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/script_driver.h"
#include "platform/audio/audio.h"
#include "platform/backend/sdl/sdl_audio_backend.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/frame_pacer.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"

#include "game/scenes/game_scenes.h"

namespace {
void fail(const std::string& message) { std::fprintf(stderr, "torvane: %s\n", message.c_str()); }

// Runs a script step before a frame: -1 to go on, 0 when the script has finished, else the exit
// code of its failure.
int scriptStep(std::optional<ScriptDriver>& script) {
    if (!script) return -1;
    const ScriptDriver::Status status = script->BeforeFrame();
    if (status == ScriptDriver::Status::Failed) {
        fail(script->failure());
        return 3;
    }
    return status == ScriptDriver::Status::Finished ? 0 : -1;
}

int runHeadless(const AppOptions& options, std::optional<ScriptDriver>& script) {
    Engine& engine = Engine::Get();
    for (long long frame = 0;; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (const int code = scriptStep(script); code >= 0) return code;
        if (Application::quitRequested()) break;
        engine.Frame(Engine::kHeadlessFrameStep);
    }
    return 0;
}

int runWindow(const AppOptions& options, std::optional<ScriptDriver>& script, SdlWindow& window) {
    Engine& engine = Engine::Get();
    // A screenshot run steps the clocks like a headless one, so the picture is the same every time.
    const bool shooting = options.screenshot.has_value();
    const long long shotFrame = options.frames.value_or(1);
    bool shot = false;
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    FramePacer pacer;
    for (long long frame = 0;; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (shooting && frame >= shotFrame) break;
        window.PumpEvents();
        if (window.closeRequested()) break;
        if (const int code = scriptStep(script); code > 0) return code;
        else if (code == 0) break;
        if (Application::quitRequested()) break;
        const Clock::time_point now = Clock::now();
        const double delta = shooting ? Engine::kHeadlessFrameStep : std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Frame(delta);
        if (shooting && frame + 1 == shotFrame) {
            std::string why;
            if (!WritePng(window.ReadPixels(), *options.screenshot, &why)) {
                fail("the screenshot was not written: " + why);
                return 4;
            }
            Log::Info("Screenshot of frame " + std::to_string(shotFrame) + " written to " + *options.screenshot);
            shot = true;
        }
        window.Present();
        if (!shooting && !window.vsyncActive()) pacer.Wait(Application::targetFrameRate());
    }
    if (shooting && !shot) {
        fail("the run ended before frame " + std::to_string(shotFrame) + "; no screenshot was written");
        return 4;
    }
    return 0;
}
}  // namespace

int RunGame(const AppOptions& options) {
    std::optional<ScriptDriver> script;
    if (options.script) {
        std::string error;
        script = ScriptDriver::Load(*options.script, error);
        if (!script) {
            fail(error);
            return 2;
        }
    }
    std::string why;
    if (!options.headless && !SdlWindow::DisplayAvailable(&why)) {
        fail(why);
        return 2;
    }

    if (options.dataDir) Application::SetPersistentDataPath(*options.dataDir);
    Log::OpenFile(Application::persistentDataPath() / "Logs" / "torvane.log");

    std::unique_ptr<SdlWindow> window;
    if (!options.headless) {
        window = std::make_unique<SdlWindow>();
        WindowConfig config;
        if (options.windowSize) {
            config.width = options.windowSize->first;
            config.height = options.windowSize->second;
            config.keepSize = true;
        }
        if (!window->Open(config, &why)) {
            fail(why + " (--headless runs the game without a window)");
            Log::CloseFile();
            return 2;
        }
        Audio::SetBackend(SdlAudioBackend::Open());
    }

    Random::InitState(options.seed.value_or(1));
    Prefs::Load();
    int exitCode = 0;
    if (!BootGame()) {
        fail("start-up failed; see the log");
        exitCode = 1;
    } else {
        SceneManager::LoadScene(kEntryScene);
        exitCode = window ? runWindow(options, script, *window) : runHeadless(options, script);
        Prefs::Save();
    }
    Engine::Reset();
    if (window) {
        Audio::SetBackend(nullptr);
        window->Close();
    }
    Log::CloseFile();
    return exitCode;
}
