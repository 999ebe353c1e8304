#pragma once
// The desktop store's client library as this machine has it: a local stand-in. No store runs
// here, so the client answers from a setting, <content>/services/store.json:
//     {"connected": false, "playerName": "Player"}
// Until that says "connected": true, starting the client finds no store, as for a player who does
// not run the store. A missing file means not connected; a broken one is logged and means the same.
// Main thread only.

#include <filesystem>
#include <string>

class StoreClient {
public:
    struct Settings {
        bool connected = false;
        std::string playerName = "Player";

        template <class V>
        void Fields(V& v) {
            v("connected", connected);
            v("playerName", playerName);
        }
    };

    // The store's start call: true when a store answers. The setting is read on the first call.
    static bool Init();
    // Started and answering.
    static bool IsRunning();
    // The player's store name; "" while no store answers.
    static std::string GetPersonaName();

    static Settings ReadSettings(const std::filesystem::path& file);
    // Replaces the setting (tests); the client is stopped.
    static void SetSettings(const Settings& settings);
    // Stopped, and the setting is read again on the next Init.
    static void Reset();
};
