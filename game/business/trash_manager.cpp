/*
 * Spawns the day's trash and keeps the notice in step with the number of pieces. The count is
 * taken afresh from the scene, not stored, so pieces added or destroyed elsewhere are included.
 * UpdateText redraws the notice and sets hadTrash_ when it finds trash; TrashControl, reached
 * through the hub, gives experience when the count has since dropped to zero.
 */
#include "game/business/trash_manager.h"

#include "game/business/trash_obj.h"
#include "game/frame/event_manager.h"
#include "game/frame/exp_data.h"
#include "game/frame/time_seams.h"
#include "game/frame/tq_helper.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/widgets/text.h"

int TrashManager::CountTrash() {
    int count = 0;
    // A piece already marked for destruction can still be found, so it is left out; otherwise a
    // thrown piece could delay the reward.
    for (const TrashObj* t : FindObjectsOfType<TrashObj>())
        if (!t->gameObject()->isDestroying()) ++count;
    return count;
}

void TrashManager::Start() {
    if (UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke()) {
        // References already set are kept; the interface fills only empty ones.
        if (!trashPanel) trashPanel = ui->miniPanels.clearPanel;
        if (!clearText) clearText = ui->miniPanels.clearText;
    }
    UpdateText();
}

void TrashManager::OnEnable() { EventManager::ControlTrash.Add(this, [this] { TrashControl(); }); }
void TrashManager::OnDisable() { EventManager::ControlTrash.Remove(this); }

void TrashManager::DailyUpdate() {
    if (points.empty() || trashPrefabs.empty()) {
        Log::Warning("TrashManager: no spawn boxes or trash templates; no trash today");
        UpdateText();
        return;
    }
    const int count = TQHelper::GetRandomIntByVector2(minMax);
    for (int i = 0; i < count; ++i) {
        // The upper bound is exclusive: with 3 boxes the index is 0 to 2.
        const SpawnBox& box = points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))];
        // A box 4 wide gives offsets from -2 to 2; the height stays that of the centre.
        const glm::vec3 offset{Random::Range(-box.width / 2, box.width / 2), 0, Random::Range(-box.depth / 2, box.depth / 2)};
        const glm::quat rotation = TQHelper::RandomQuaternion(glm::quat(1, 0, 0, 0));
        const std::string& prefab = trashPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(trashPrefabs.size())))];
        Templates::Instantiate(prefab, box.centre + offset, rotation, trashParents ? &trashParents->transform() : nullptr);
    }
    UpdateText();
}

void TrashManager::UpdateLanguage(const std::string& dirtyText, const std::string& soDirtyText) {
    dirty = dirtyText;
    soDirty = soDirtyText;
    // Redraws so that a notice already on the screen changes its language too.
    UpdateText();
}

void TrashManager::TrashControl() {
    const int count = CountTrash();
    // The flag makes a clean-up pay once: further recounts at zero give nothing until UpdateText
    // has seen new trash.
    if (count == 0 && hadTrash_) {
        hadTrash_ = false;
        EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::clearAllOffice);
    }
    UpdateText();
}

void TrashManager::UpdateText() {
    const int count = CountTrash();
    Log::Info("trash count : " + std::to_string(count));
    if (count > 0) {
        hadTrash_ = true;
        if (GameObject* panel = trashPanel.get()) panel->SetActive(true);
        // 1 or 2 pieces show dirty, 3 or more soDirty.
        if (Text* text = clearText.get()) text->text = count < 3 ? dirty : soDirty;
        return;
    }
    if (GameObject* panel = trashPanel.get()) panel->SetActive(false);
    if (!hasTutorial) TimeSeams::AnalyticsEvent("Garbage_cleared");
}
