#pragma once
// The walking player as the town places it:
//   Player            CharacterBody, FirstPersonMovement, HeadBob, PlayerInteract, PlayerStats
//     CameraHolder    FirstPersonLook (pitch), at eye height
//       Main Camera   Camera (tagged "MainCamera"), Zoom
//     GroundCheck     GroundCheck, at the feet
//     Audio           FirstPersonAudio (its four sources are made when it starts)
// The body sits on its own layer, which the interaction ray leaves out.

#include "game/player/player_settings.h"

class GameObject;

class PlayerTemplate {
public:
    static constexpr const char* kName = "Player";

    static void Build(GameObject& root, const PlayerSettings& settings, const FootstepLibraries& steps);
    // Registers the template kName, built from these values.
    static void Register(const PlayerSettings& settings = PlayerSettings::Shipped(),
                         const FootstepLibraries& steps = FootstepLibraries::Shipped());
};
