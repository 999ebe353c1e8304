/*
 * Init wires up the sources and listeners, FixedUpdate then decides each physics step which loop
 * sounds, and the landing and jump clips are played from the events of the ground check and the
 * movement. The step and running sources share one clip drawn from currentLibrary, so a change of
 * ground changes both. heardProbe_ and heardMovement_ remember whom Init subscribed to, so
 * Unsubscribe reaches them even if the public references have been changed since.
 */
#include "game/player/first_person_audio.h"

#include "game/frame/tq_helper.h"
#include "game/player/first_person_movement.h"
#include "game/player/ground_check.h"
#include "platform/core/game_object.h"

void FirstPersonAudio::Init() {
    if (!character) character = GetComponentInParent<FirstPersonMovement>();
    if (!groundCheck) {
        // The search starts at the parent so that a probe on a sibling object is found; without a
        // parent only this object is looked at.
        Transform* up = transform().parent();
        groundCheck = up ? up->gameObject()->GetComponentInChildren<GroundCheck>() : GetComponent<GroundCheck>();
    }
    if (!stepAudio) stepAudio = GetOrCreateSource("Step Audio", true);
    if (!runningAudio) runningAudio = GetOrCreateSource("Running Audio", true);
    if (!landingAudio) landingAudio = GetOrCreateSource("Landing Audio", false);
    if (!jumpAudio) jumpAudio = GetOrCreateSource("Jump audio", false);
    // A library the ground check has already set before Init is kept; the default only fills the
    // gap.
    if (!currentLibrary) currentLibrary = defLibrary;
    DrawStepClip();
    // Without this the first physics step would measure the whole way from (0, 0) as movement.
    lastCharacterPosition = CharacterPosition();

    // Init may run again (a second start of the movement): listen once.
    Unsubscribe();
    Ref<FirstPersonAudio> self(this);
    if (GroundCheck* probe = groundCheck.get()) {
        probe->Grounded.Add(this, [self] {
            if (FirstPersonAudio* a = self.get()) a->PlayLanding();
        });
        heardProbe_ = probe;
    }
    if (FirstPersonMovement* movement = character.get()) {
        movement->Jumped.Add(this, [self] {
            if (FirstPersonAudio* a = self.get()) a->PlayJump();
        });
        heardMovement_ = movement;
    }
}

void FirstPersonAudio::SetLibrary(Library library) {
    // Pointers are compared, not contents. The ground check passes the surface's library on every
    // probe, and without this test a sounding loop would start over each time.
    if (library == currentLibrary) return;
    currentLibrary = std::move(library);
    DrawStepClip();
}

void FirstPersonAudio::FixedUpdate() {
    const glm::vec2 now = CharacterPosition();
    const float moved = glm::distance(now, lastCharacterPosition);
    GroundCheck* probe = groundCheck.get();
    FirstPersonMovement* movement = character.get();
    // The distance is per physics step, not per second: with a step of 0.02 s the default 0.01 m
    // means 0.5 m/s.
    if (moved >= velocityThreshold && probe && probe->isGrounded) {
        SetPlayingMovingAudio(movement && movement->IsRunning ? runningAudio.get() : stepAudio.get());
    } else {
        SetPlayingMovingAudio(nullptr);
    }
    lastCharacterPosition = now;
}

void FirstPersonAudio::OnDestroy() { Unsubscribe(); }

void FirstPersonAudio::Unsubscribe() {
    if (GroundCheck* probe = heardProbe_.get()) probe->Grounded.Remove(this);
    if (FirstPersonMovement* movement = heardMovement_.get()) movement->Jumped.Remove(this);
    heardProbe_.reset();
    heardMovement_.reset();
}

glm::vec2 FirstPersonAudio::CharacterPosition() const {
    const FirstPersonMovement* movement = character.get();
    const glm::vec3 p = movement ? movement->transform().position() : transform().position();
    // Height is left out, so rising or falling on the spot does not count as walking.
    return {p.x, p.z};
}

AudioSource* FirstPersonAudio::GetOrCreateSource(const std::string& name, bool loop) {
    // A child of this name is reused only if it carries an AudioSource, and it keeps its own loop
    // setting; the loop argument applies to a new source.
    if (Transform* child = transform().Find(name))
        if (AudioSource* existing = child->gameObject()->GetComponent<AudioSource>()) return existing;
    GameObject* go = GameObject::Create(name, &transform());
    go->transform().setLocalPosition(glm::vec3(0.0f));
    AudioSource* source = go->AddComponent<AudioSource>();
    source->loop = loop;
    return source;
}

void FirstPersonAudio::DrawStepClip() {
    const AudioClipLibrary* library = currentLibrary.get();
    // With no clips to draw from, the sources keep the clip they have.
    if (!library || library->clips.empty()) return;
    const std::string clip = TQHelper::GetRandomItemToList(library->clips);
    AudioSource* step = stepAudio.get();
    AudioSource* running = runningAudio.get();
    // A step loop already sounding switches to the new ground at once.
    if (step) {
        step->clip = clip;
        if (step->isPlaying()) step->Play();
    }
    if (running) {
        running->clip = clip;
        if (running->isPlaying()) running->Play();
    }
}

void FirstPersonAudio::SetPlayingMovingAudio(AudioSource* toPlay) {
    // The other loop is stopped first, so at most one of the two sounds, and null silences both. A
    // source already playing is left alone, or its loop would restart every physics step.
    for (AudioSource* s : {stepAudio.get(), runningAudio.get()})
        if (s && s != toPlay && s->isPlaying()) s->Stop();
    if (toPlay && !toPlay->isPlaying() && toPlay->isActiveAndEnabled() && !toPlay->clip.empty()) toPlay->Play();
}

void FirstPersonAudio::PlayLanding() { PlayRandom(landingAudio.get(), landingSFX); }

void FirstPersonAudio::PlayJump() { PlayRandom(jumpAudio.get(), jumpSFX); }

void FirstPersonAudio::PlayRandom(AudioSource* source, const std::vector<std::string>& clips) {
    if (!source || clips.empty() || !source->isActiveAndEnabled()) return;
    source->clip = TQHelper::GetRandomItemToList(clips);
    source->Play();
}
