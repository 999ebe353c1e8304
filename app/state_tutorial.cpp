// `state` key of the guided first day.
#include "app/state_snapshot.h"
#include "game/player/tutorial_manager.h"
#include "platform/core/engine.h"

// Registers a callback that reports the first tutorial manager found and its current step, or null
// when there is no manager.
void StateSnapshot::addTutorialContributors() {
    using Json = StateSnapshot::Json;
    Add("tutorial", [] {
        const auto managers = FindObjectsOfType<TutorialManager>();
        if (managers.empty()) return Json(nullptr);
        const TutorialManager* t = managers.front();
        // Without a current step, "step", "count" and "total" are null, but "index", "running" and
        // its inverse "done" are still reported.
        const TutorialManager::TutorialItem* step = t->Current();
        return Json{{"running", t->isTutorial},
                    {"index", t->tutorialIndex},
                    {"step", step ? Json(std::string(TutorialIDName(step->id))) : Json(nullptr)},
                    {"count", step ? Json(step->currentCount) : Json(nullptr)},
                    {"total", step ? Json(step->totalCount) : Json(nullptr)},
                    {"done", !t->isTutorial}};
    });
}
