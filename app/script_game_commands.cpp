// Script commands that drive the game itself and read it whole: save, load-scene, state.
#include <string>

#include "app/script_args.h"
#include "app/script_driver.h"
#include "app/state_snapshot.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

#include "game/frame/event_manager.h"
#include "game/frame/game_saver.h"
#include "game/frame/scene_loader.h"

void ScriptDriver::registerGameCommands() {
    // As the pause menu's save button does: the town's saver is asked through the hub.
    RegisterCommand(
        "save", "save", "ask the town's game saver to save, as the pause menu's save button does",
        [](const Command& c) { return c.args.empty() ? std::string() : std::string("'save' takes no arguments"); },
        [](ScriptDriver&, const Command&) {
            GameSaver* saver = EventManager::GameSaver.Invoke();
            if (!saver) return std::string("save: there is no game saver (the town is not loaded)");
            saver->SaveGame();
            return std::string();
        });
    // As the pause menu's main-menu button does: through the scene loader when there is one.
    RegisterCommand(
        "load-scene", "load-scene N",
        "load scene N (0 entry, 1 main menu, 2 town, 3 drag race, 4 and 5 top-speed tracks) through the scene loader",
        [](const Command& c) {
            int index = 0;
            return c.args.size() == 1 && ScriptArgs::Index(c.args[0], index)
                       ? std::string()
                       : std::string("'load-scene' takes a scene number");
        },
        [](ScriptDriver&, const Command& c) {
            int index = 0;
            ScriptArgs::Index(c.args[0], index);
            if (!SceneManager::IsRegistered(index)) return "load-scene: there is no scene " + c.args[0];
            if (SceneLoader* loader = SceneLoader::Instance)
                loader->LoadScene(index);
            else
                SceneManager::LoadScene(index);
            return std::string();
        });
    // Relative files are taken from the working folder, as --screenshot's are.
    RegisterCommand(
        "state", "state FILE",
        "write the game as JSON to FILE: scene, cash, day, hour, level, experience, player, office, cars, "
        "customers, panel (see docs/SCRIPTS.md)",
        [](const Command& c) { return c.rest.empty() ? std::string("'state' takes a file") : std::string(); },
        [](ScriptDriver&, const Command& c) {
            if (!Files::WriteAll(c.rest, StateSnapshot::Take().dump(2) + "\n"))
                return "state: could not write " + c.rest;
            Log::Info("Script: state written to " + c.rest);
            return std::string();
        });
}
