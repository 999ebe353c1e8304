#include "app/game_runner.h"

#include <cstdio>

#include "app/script_driver.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"

#include "game/scenes/game_scenes.h"

namespace {
void fail(const std::string& message) { std::fprintf(stderr, "torvane: %s\n", message.c_str()); }
}  // namespace

int RunGame(const AppOptions& options) {
    if (!options.headless) {
        fail("the window backend is not built yet; run with --headless");
        return 2;
    }
    std::optional<ScriptDriver> script;
    if (options.script) {
        std::string error;
        script = ScriptDriver::Load(*options.script, error);
        if (!script) {
            fail(error);
            return 2;
        }
    }

    if (options.dataDir) Application::SetPersistentDataPath(*options.dataDir);
    Log::OpenFile(Application::persistentDataPath() / "Logs" / "torvane.log");
    Random::InitState(options.seed.value_or(1));
    Prefs::Load();
    if (!BootGame()) {
        fail("start-up failed; see the log");
        return 1;
    }
    SceneManager::LoadScene(kEntryScene);

    int exitCode = 0;
    Engine& engine = Engine::Get();
    for (long long frame = 0;; ++frame) {
        if (options.frames && frame >= *options.frames) break;
        if (script) {
            const ScriptDriver::Status status = script->BeforeFrame();
            if (status == ScriptDriver::Status::Failed) {
                fail(script->failure());
                exitCode = 3;
                break;
            }
            if (status == ScriptDriver::Status::Finished) break;
        }
        if (Application::quitRequested()) break;
        engine.Frame(Engine::kHeadlessFrameStep);
    }
    Prefs::Save();
    Engine::Reset();
    Log::CloseFile();
    return exitCode;
}
