#include "app/game_runner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <signal.h>

#include "app/script_driver.h"
#include "game/player/tutorial_manager.h"
#include "platform/audio/audio.h"
#include "platform/backend/sdl/sdl_audio_backend.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/core/application.h"
#include "platform/core/data_folder_lock.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/frame_pacer.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/render/frame_capture.h"
#include "platform/services/mobile_ads_sandbox.h"

#include "game/frame/event_manager.h"
#include "game/frame/game_saver.h"
#include "game/scenes/game_scenes.h"

namespace {
void fail(const std::string& message) { std::fprintf(stderr, "torvane: %s\n", message.c_str()); }

// A log past this is set aside at start (one previous run kept).
constexpr std::uintmax_t kLogRotateBytes = 8u * 1024 * 1024;
// Real seconds the run goes on after a quit request for the save to end.
constexpr double kQuitSaveWaitSeconds = 30;

// Set by SIGTERM, SIGINT and SIGHUP. The handler only stores it; the loop saves and quits.
std::atomic<bool> g_stopSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free);
extern "C" void onStopSignal(int) { g_stopSignal.store(true); }

// The stop signals' handlers for one run; the earlier ones come back after it. The handler goes
// with its first signal, so a second one ends the game at once (a save that hangs, an impatient
// user).
class StopSignals {
public:
    StopSignals() {
        g_stopSignal = false;
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        for (int i = 0; i < kCount; ++i) sigaction(kSignals[i], &action, &old_[i]);
    }
    ~StopSignals() {
        for (int i = 0; i < kCount; ++i) sigaction(kSignals[i], &old_[i], nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    static constexpr int kCount = 3;
    static constexpr int kSignals[kCount] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction old_[kCount] {};
};

// Ends the run at a quit request (a stop signal, the window's close, the menu's Exit). During play
// the game is saved first, as the autosave would (also while the player drives: the last walking
// position is stored), and frames go on until that save has ended, at most kQuitSaveWaitSeconds.
class Quitting {
public:
    // True when the loop is to stop now.
    bool Step(bool requested) {
        if (!started_) {
            if (!requested && !g_stopSignal) return false;
            started_ = true;
            GameSaver* saver = EventManager::GameSaver.Invoke();
            if (!saver || !saver->SaveBeforeQuit()) return true;
            saver_ = saver;
            deadline_ = Time::realtimeAsDouble() + kQuitSaveWaitSeconds;
            return false;
        }
        GameSaver* saver = saver_.get();
        if (!saver || !saver->saveRunning()) {
            Log::Info(saver && saver->lastSaveWritten() ? "Saved; quitting" : "Quitting; the game could not be saved");
            return true;
        }
        if (Time::realtimeAsDouble() >= deadline_) {
            Log::Error("The save before quitting did not end in time; quitting without it");
            return true;
        }
        return false;
    }

private:
    bool started_ = false;
    Ref<GameSaver> saver_;
    double deadline_ = 0;
};

// The data folder exists and this is the one game using it: the lock, or the exit code.
int claimDataFolder(std::optional<DataFolderLock>& lock) {
    const std::filesystem::path folder = Application::persistentDataPath();
    if (Files::Exists(folder) && !Files::IsFolder(folder)) {
        fail("the data folder " + folder.string() + " is a file, not a folder (--data-dir names a folder)");
        return 2;
    }
    if (!Files::CreateFolder(folder)) {
        fail("the data folder " + folder.string() + " cannot be created");
        return 2;
    }
    std::string why;
    bool busy = false;
    lock = DataFolderLock::Acquire(folder, &why, &busy);
    if (!lock && busy) {
        fail(why);
        return 2;
    }
    // A folder that allows no lock file allows no saves either; the game still starts (and says
    // so when it cannot save).
    if (!lock) Log::Warning("The data folder " + folder.string() + " is not locked against a second game: " + why);
    return 0;
}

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
    Quitting quitting;
    for (long long frame = 0;; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (const int code = scriptStep(script); code >= 0) return code;
        if (quitting.Step(Application::quitRequested())) break;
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
    Quitting quitting;
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    FramePacer pacer;
    for (long long frame = 0;; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (shooting && frame >= shotFrame) break;
        window.PumpEvents();
        if (const int code = scriptStep(script); code > 0) return code;
        else if (code == 0) break;
        if (quitting.Step(window.closeRequested() || Application::quitRequested())) break;
        const Clock::time_point now = Clock::now();
        const double delta = shooting ? Engine::kHeadlessFrameStep : std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Frame(delta);
        FrameCapture::ServePending();  // the tablet's photos: the frame just drawn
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
// The build: the command line's, else <content>/services/platform.json's {"platform": "phone"},
// else desktop. Empty with `why` set for a setting that names neither.
std::string chooseBuild(const AppOptions& options, std::string& why) {
    if (options.platform) return *options.platform;
    const std::filesystem::path file = Application::contentPath() / "services" / "platform.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) return "desktop";
    const std::optional<Json> json = ParseJson(*text);
    const Json* name = json && json->is_object() && json->contains("platform") ? &json->at("platform") : nullptr;
    if (name && name->is_string() && (*name == "phone" || *name == "desktop")) return name->get<std::string>();
    why = file.string() + " must say {\"platform\": \"phone\"} or {\"platform\": \"desktop\"}";
    return {};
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
    const std::string build = chooseBuild(options, why);
    if (build.empty()) {
        fail(why);
        return 2;
    }
    Application::SetPlatform(build);
    if (!options.headless && !SdlWindow::DisplayAvailable(&why)) {
        fail(why);
        return 2;
    }

    if (options.dataDir) Application::SetPersistentDataPath(*options.dataDir);
    std::optional<DataFolderLock> lock;
    if (const int code = claimDataFolder(lock); code != 0) return code;
    Log::OpenFile(Application::persistentDataPath() / "Logs" / "torvane.log", kLogRotateBytes);
    // Only now, with this the one game on the folder, are the temporaries of others stale.
    Files::RemoveStaleTemporaries(Application::persistentDataPath());
    const StopSignals stopSignals;
    Log::Info("The " + Application::platform() + " build");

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
        // A script's screenshot: the frame drawn last, read before it is shown.
        FrameCapture::SetReader([w = window.get()] {
            ScreenImage shot = w->ReadPixels();
            return FrameImage{shot.width, shot.height, std::move(shot.rgba)};
        });
        ScriptDriver::SetScreenGrabber([w = window.get()](const std::filesystem::path& file, std::string* error) {
            return WritePng(w->ReadPixels(), file, error);
        });
    }

    Random::InitState(options.seed.value_or(1));
    TutorialManager::skipTutorial = options.skipTutorial;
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
    MobileAdsSandbox::Reset();  // the SDK's start-up worker, if one still runs
    if (window) {
        FrameCapture::SetReader(nullptr);
        ScriptDriver::SetScreenGrabber(nullptr);
        Audio::SetBackend(nullptr);
        window->Close();
    }
    Log::CloseFile();
    return exitCode;
}
