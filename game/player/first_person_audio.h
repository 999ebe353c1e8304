#pragma once
// The walking player's own sounds: a step loop (or a running loop) while it moves on the ground,
// one landing clip when it comes down and one jump clip when it jumps. The step clip comes from
// the library of the surface under the feet.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "game/frame/audio_clip_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class FirstPersonMovement;
class GroundCheck;

class FirstPersonAudio : public Component {
public:
    using Library = std::shared_ptr<const AudioClipLibrary>;

    Ref<FirstPersonMovement> character;
    Ref<GroundCheck> groundCheck;
    Ref<AudioSource> stepAudio;
    Ref<AudioSource> runningAudio;
    float velocityThreshold = 0.01f;  // metres per physics step
    glm::vec2 lastCharacterPosition{0};
    Ref<AudioSource> landingAudio;
    std::vector<std::string> landingSFX;
    Ref<AudioSource> jumpAudio;
    std::vector<std::string> jumpSFX;
    Library currentLibrary;
    Library defLibrary;

    // Called by the movement when it starts: finds the movement above and the probe beside it,
    // gets or makes the four sources, draws the step clip and listens for landing and jumping.
    void Init();
    // The step clip is drawn again from a library other than the current one.
    void SetLibrary(Library library);

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    AudioSource* GetOrCreateSource(const std::string& name, bool loop);
    void DrawStepClip();
    void SetPlayingMovingAudio(AudioSource* toPlay);
    void PlayLanding();
    void PlayJump();
    static void PlayRandom(AudioSource* source, const std::vector<std::string>& clips);
    void Unsubscribe();
    glm::vec2 CharacterPosition() const;

    Ref<GroundCheck> heardProbe_;
    Ref<FirstPersonMovement> heardMovement_;
};
