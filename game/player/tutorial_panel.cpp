/*
 * Runs the hint pages as a queue: enabling shows the front page, each click hides and removes it
 * and shows the next, and an empty queue ends in Finish. Progress lives in the panels vector
 * alone, so the stored key is written when the whole set is through, not page by page.
 */
#include "game/player/tutorial_panel.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/input/input.h"
#include "platform/widgets/image.h"

void TutorialPanel::OnEnable() {
    if (key.empty()) Log::Warning("TutorialPanel: hint pages without a key are shown every time");
    if (!key.empty() && Prefs::GetInt(key, 0) != 0) {
        Destroy(gameObject());
        return;
    }
    if (Image* back = image.get()) back->setEnabled(true);
    // Pages gone meanwhile are dropped, so a click always shows the next one there is.
    std::erase_if(panels, [](const Ref<GameObject>& p) { return !p; });
    if (panels.empty()) {
        Finish();
        return;
    }
    panels.front()->SetActive(true);
}

void TutorialPanel::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    if (!panels.empty()) {
        if (GameObject* page = panels.front().get()) page->SetActive(false);
        panels.erase(panels.begin());
    }
    std::erase_if(panels, [](const Ref<GameObject>& p) { return !p; });
    if (panels.empty()) {
        Finish();
        return;
    }
    panels.front()->SetActive(true);
}

void TutorialPanel::Finish() {
    if (!key.empty()) {
        // Written before the object goes, and also when no live page was left to show, so an empty
        // set counts as seen.
        Prefs::SetInt(key, 1);
        Prefs::Save();
    }
    Destroy(gameObject());
}
