#pragma once
// What the window's sound output implements. Once a frame (after LateUpdate) the audio system
// hands it every sound playing; the backend keeps its own voices by id.

#include <string>
#include <vector>

#include <glm/glm.hpp>

class AudioSource;

struct AudioVoice {
    int id = 0;  // one per Play or PlayOneShot; the same id over the frames it plays
    const AudioSource* source = nullptr;
    std::string clip;
    float volume = 1;  // source volume x one-shot scale x listener volume x mixer gains (0 when muted)
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    float time = 0;  // play position in seconds
    float spatialBlend = 0;
    glm::vec3 position{0.0f};  // the source's world position
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Mix(const std::vector<AudioVoice>& voices) = 0;
};

// Headless: plays nothing.
class NullAudioBackend final : public AudioBackend {
public:
    void Mix(const std::vector<AudioVoice>&) override {}
};
