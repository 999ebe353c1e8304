#include "game/business/big_trash.h"

#include "game/frame/event_manager.h"
#include "game/player/tutorial_id.h"
#include "game/frame/exp_data.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {
constexpr auto kTutorialCollectTrash = TutorialManager_TutorialID::CollectTrash;
constexpr float kDustSeconds = 3.0f;
}  // namespace

void BigTrash::OnInteract() {
    // Used once: the pile is going, and a second use in the same frame must not pay twice.
    if (!isInteractable) return;
    isInteractable = false;
    // The sound and the dust outlive the pile: both leave it before it goes.
    if (AudioSource* sound = clip.get()) {
        sound->transform().SetParent(nullptr, true);
        sound->Play();
        Destroy(sound->gameObject(), kDustSeconds);
    }
    if (GameObject* dust = particleSystem.get()) {
        dust->transform().SetParent(nullptr, true);
        dust->SetActive(true);
        Destroy(dust, kDustSeconds);
    }
    EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::clearOneDirty);
    EventManager::InteractTutorialItem.Invoke(kTutorialCollectTrash);
    Destroy(gameObject());
}
