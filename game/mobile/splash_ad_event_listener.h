#pragma once
// PluginCallbacksTest: the persistent listener of the ad controller's events. It logs each event,
// destroys a banner kind that failed to load, makes the five-star rating dialog while the player
// has not rated yet, and loads the next scene when the controller asks for it (never past the
// scenes that exist).

#include "platform/core/component.h"

class PluginCallbacksTest : public Component {
public:
    static inline PluginCallbacksTest* Instance = nullptr;
    void promptReviewDialog();
    void LoadScene();
    // A place for a game's own cross promotion; no event calls it.
    void ShowCrossPromotions();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
