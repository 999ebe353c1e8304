/*
 * Builds the audio manager's object, with clip names taken from the shipped interface sounds
 * record, and equips buttons that already exist with UIButton.
 */
#include "game/scenes/scene_audio.h"

#include "game/frame/audio_manager.h"
#include "game/scenes/scene_data.h"
#include "game/ui/ui_button.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/widgets/button.h"

AudioSource* MakeInterfaceSource(Transform* parent, const std::string& name, const std::string& clip) {
    AudioSource* source = GameObject::Create(name, parent)->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = false;
    // Silent until played; a source that starts on awake would sound as soon as the scene opens.
    source->playOnAwake = false;
    return source;
}

AudioManager* BuildAudioManager() {
    const InterfaceSoundsData sounds = InterfaceSoundsData::Shipped();
    GameObject* go = GameObject::Create("AudioManager");
    AudioManager* manager = go->AddComponent<AudioManager>();
    manager->cash = MakeInterfaceSource(&go->transform(), "cash", sounds.cash);
    manager->dialogue = MakeInterfaceSource(&go->transform(), "dialogue", sounds.dialogue);
    manager->uiclick = MakeInterfaceSource(&go->transform(), "uiclick", sounds.uiclick);
    return manager;
}

void AddClickSounds(GameObject* root) {
    if (!root) return;
    // Buttons on hidden panels count too, since those may be shown later. The UIButton check keeps
    // a second call from adding a duplicate, but buttons created after a call need another one.
    for (Button* button : root->GetComponentsInChildren<Button>(/*includeInactive=*/true))
        if (!button->gameObject()->GetComponent<UIButton>()) button->gameObject()->AddComponent<UIButton>();
}
