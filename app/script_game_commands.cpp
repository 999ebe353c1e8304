// Script commands that drive the game itself: save, load-scene.
#include <charconv>
#include <string>

#include "app/script_driver.h"
#include "platform/core/scene_manager.h"

#include "game/frame/event_manager.h"
#include "game/frame/game_saver.h"
#include "game/frame/scene_loader.h"

namespace {
bool parseIndex(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}
}  // namespace

void ScriptDriver::registerGameCommands() {
    // As the pause menu's save button does: the town's saver is asked through the hub.
    RegisterCommand(
        "save",
        [](const Command& c) { return c.args.empty() ? std::string() : std::string("'save' takes no arguments"); },
        [](ScriptDriver&, const Command&) {
            GameSaver* saver = EventManager::GameSaver.Invoke();
            if (!saver) return std::string("save: there is no game saver (the town is not loaded)");
            saver->SaveGame();
            return std::string();
        });
    // As the pause menu's main-menu button does: through the scene loader when there is one.
    RegisterCommand(
        "load-scene",
        [](const Command& c) {
            int index = 0;
            return c.args.size() == 1 && parseIndex(c.args[0], index)
                       ? std::string()
                       : std::string("'load-scene' takes a scene number");
        },
        [](ScriptDriver&, const Command& c) {
            int index = 0;
            parseIndex(c.args[0], index);
            if (!SceneManager::IsRegistered(index)) return "load-scene: there is no scene " + c.args[0];
            if (SceneLoader* loader = SceneLoader::Instance)
                loader->LoadScene(index);
            else
                SceneManager::LoadScene(index);
            return std::string();
        });
}
