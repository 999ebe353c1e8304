#pragma once
// The interface sounds of a scene: the audio manager with its three sources, and the click sound
// on every button below a root.

#include <string>

class AudioManager;
class AudioSource;
class GameObject;
class Transform;

// An object holding the audio manager and its cash, dialogue and click sources.
AudioManager* BuildAudioManager();
// A source on its own object below `parent`, playing `clip` once per Play.
AudioSource* MakeInterfaceSource(Transform* parent, const std::string& name, const std::string& clip);
// Every button below `root` (shown or not) gets its click sound.
void AddClickSounds(GameObject* root);
