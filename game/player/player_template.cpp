/*
 * Assembles the player's object tree from the tuning values and the step libraries, and registers
 * that assembly as a named template. Build makes the children first and the components that depend
 * on them afterwards, because they are joined by plain pointers that need both ends to exist. The
 * one CharacterBody on the root is shared by the movement and the head bob, and the camera objects
 * by the zoom, the drunk sway and the bob.
 */
#include "game/player/player_template.h"

#include "game/activities/drunk_mode.h"
#include "game/frame/game_layers.h"
#include "game/player/first_person_audio.h"
#include "game/player/first_person_look.h"
#include "game/player/first_person_movement.h"
#include "game/player/ground_check.h"
#include "game/player/head_bob.h"
#include "game/player/player_interact.h"
#include "game/player/player_stats.h"
#include "game/player/zoom.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_noise.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/physics/character_body.h"

void PlayerTemplate::Build(GameObject& root, const PlayerSettings& s, const FootstepLibraries& steps) {
    // The layer is set on the root and again on each child made below, so the single bit cleared
    // from the interaction mask covers the whole player.
    root.layer = s.body.layer;
    root.tag = "Player";

    auto* body = root.AddComponent<CharacterBody>();
    body->radius = s.body.radius;
    body->height = s.body.height;
    body->mass = s.body.mass;
    body->stepOffset = s.body.stepOffset;
    body->maxSlopeAngle = s.body.maxSlopeAngle;
    // The same distance goes to the GroundCheck further down, which keeps the body's own probe and
    // that component in agreement.
    body->groundProbeDistance = s.ground.distance;

    GameObject* holder = GameObject::Create("CameraHolder", &root.transform());
    holder->layer = s.body.layer;
    // The holder is a direct child of the root, so eye height is measured from the root's origin,
    // not from the middle of the body.
    holder->transform().setLocalPosition({0, s.body.eyeHeight, 0});
    auto* look = holder->AddComponent<FirstPersonLook>();
    look->sensitivity = s.look.sensitivity;
    look->yRotationLimit = s.look.yRotationLimit;
    look->player = &root;

    GameObject* camObject = GameObject::Create("Main Camera", &holder->transform());
    camObject->tag = "MainCamera";
    camObject->layer = s.body.layer;
    auto* camera = camObject->AddComponent<Camera>();
    // The default field of view is handed over only through the camera; Zoom receives the camera,
    // its limit and its sensitivity.
    camera->fieldOfView = s.zoom.defaultFOV;
    auto* zoom = camObject->AddComponent<Zoom>();
    zoom->camera = camera;
    zoom->maxZoomFOV = s.zoom.maxZoomFOV;
    zoom->sensitivity = s.zoom.sensitivity;
    // The walking view keeps still when sober: no idle shake, only the drunk sway.
    auto* noise = camObject->AddComponent<CameraNoise>();
    noise->AmplitudeGain = 0;
    noise->FrequencyGain = 0;
    auto* drunk = camObject->AddComponent<DrunkMode>();
    // These match the zero gains set on the noise above, so change both pairs together.
    drunk->defAmplitude = 0;
    drunk->defFrenquency = 0;
    drunk->addEnableToDrunkManager = false;  // the movement selects it at start

    GameObject* feet = GameObject::Create("GroundCheck", &root.transform());
    feet->layer = s.body.layer;
    auto* probe = feet->AddComponent<GroundCheck>();
    probe->distance = s.ground.distance;

    GameObject* audioObject = GameObject::Create("Audio", &root.transform());
    audioObject->layer = s.body.layer;
    auto* audio = audioObject->AddComponent<FirstPersonAudio>();
    audio->velocityThreshold = s.sound.velocityThreshold;
    audio->landingSFX = s.sound.landingSFX;
    audio->jumpSFX = s.sound.jumpSFX;
    audio->defLibrary = steps.defaultLibrary;
    // Joined here rather than where the probe is set up, because the audio component did not exist
    // yet.
    probe->audio = audio;

    auto* movement = root.AddComponent<FirstPersonMovement>();
    movement->speed = s.movement.speed;
    movement->canRun = s.movement.canRun;
    movement->runSpeed = s.movement.runSpeed;
    movement->jumpStrength = s.movement.jumpStrength;
    movement->look = look;
    movement->audio = audio;
    movement->groundCheck = probe;
    // Despite the member's name, this is the CharacterBody made at the top.
    movement->rigidbody = body;
    movement->drunkMode = drunk;

    auto* bob = root.AddComponent<HeadBob>();
    bob->_enable = s.headBob.enable;
    bob->_amplitude = s.headBob.amplitude;
    bob->_frequency = s.headBob.frequency;
    bob->_toggleSpeed = s.headBob.toggleSpeed;
    bob->_camera = camObject;
    bob->_cameraHolder = holder;
    bob->_controller = body;

    // The interaction mask starts with all layers and clears one bit for each excluded one: with
    // body.layer 3, 1 << 3 is 8, and & ~8 removes just that layer.
    auto* interact = root.AddComponent<PlayerInteract>();
    // Its own body, and the volumes that only say which car stands where, never hide a target.
    interact->carLayer = GameLayers::kCarTrigger;
    // The dirt colliders on owned cars' body parts are for the cleaning tools only.
    interact->interactLayer = Physics::kAllLayers & ~(1 << s.body.layer) & ~(1 << GameLayers::kCarTrigger) &
                              ~(1 << GameLayers::kCleaning);
    interact->bigCross = s.interact.bigCross;
    interact->smallCross = s.interact.smallCross;

    root.AddComponent<PlayerStats>();
}

void PlayerTemplate::Register(const PlayerSettings& settings, const FootstepLibraries& steps) {
    // The lambda holds its own copies, so the arguments need not outlive this call and later
    // changes to them have no effect. Copying the libraries copies shared pointers, so players
    // built from the template share the same clip lists.
    Templates::Register(kName, [settings, steps](GameObject& root) { Build(root, settings, steps); });
}
