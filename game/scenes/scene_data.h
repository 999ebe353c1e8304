#pragma once
// Small design-time records the scene builders read: the town's manager settings
// (<content>/town/managers.json), the loading screen (<content>/scenes/loading.json) and the
// addresses the main menu opens (<content>/services/links.json). A missing or broken file is
// logged and its defaults apply; a value out of range is logged and replaced by its default.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

struct TownManagersData {
    float autoSaveInterval = 300;  // seconds of play between autosaves
    float busyTimeout = 30;        // real seconds the saver waits on one busy manager
    bool isEditor = false;         // always the new-game road
    glm::vec3 sunDayEuler{50, -30, 0};
    glm::vec3 sunNightEuler{-10, -30, 0};

    template <class V>
    void Fields(V& v) {
        v("autoSaveInterval", autoSaveInterval);
        v("busyTimeout", busyTimeout);
        v("isEditor", isEditor);
        v("sunDayEuler", sunDayEuler);
        v("sunNightEuler", sunNightEuler);
    }
    static TownManagersData Shipped();
};

struct LoadingScreenData {
    int tipCount = 0;  // texts "loading_tip_0" onwards
    std::vector<std::string> backgrounds;

    template <class V>
    void Fields(V& v) {
        v("tipCount", tipCount);
        v("backgrounds", backgrounds);
    }
    static LoadingScreenData Shipped();
};

struct StoreLinks {
    std::string storePage;
    std::string chatInvite;

    template <class V>
    void Fields(V& v) {
        v("storePage", storePage);
        v("chatInvite", chatInvite);
    }
    static StoreLinks Shipped();
};

// The clips of the interface sounds (<content>/scenes/interface_sounds.json).
struct InterfaceSoundsData {
    std::string cash = "ui_cash";
    std::string dialogue = "ui_dialogue";
    std::string uiclick = "ui_click";
    std::string skillGain = "ui_skill_gain";      // every experience gain
    std::string skillUnlock = "ui_skill_unlock";  // a skill unlocked on the skill panel
    // The hand tools' and the tablet camera's sounds.
    std::string spongeScrub = "sponge_scrub";
    std::string washerSpray = "washer_spray";
    std::string hammerHit = "hammer_hit";
    std::string cameraShutter = "camera_shutter";

    template <class V>
    void Fields(V& v) {
        v("cash", cash);
        v("dialogue", dialogue);
        v("uiclick", uiclick);
        v("skillGain", skillGain);
        v("skillUnlock", skillUnlock);
        v("spongeScrub", spongeScrub);
        v("washerSpray", washerSpray);
        v("hammerHit", hammerHit);
        v("cameraShutter", cameraShutter);
    }
    static InterfaceSoundsData Shipped();
};
