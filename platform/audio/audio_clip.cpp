/*
 * Keeps clips in one map by name, where sources look up lengths while playing.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>
#include <map>

#include "platform/core/log.h"

namespace {
std::map<std::string, AudioClip>& clips() {
    static std::map<std::string, AudioClip> all;
    return all;
}
}  // namespace

const AudioClip* AudioClips::Get(const std::string& name) {
    auto it = clips().find(name);
    return it == clips().end() ? nullptr : &it->second;
}

void AudioClips::Register(AudioClip clip) {
    if (clip.name.empty()) {
        Log::Warning("AudioClips: a clip without a name was not registered");
        return;
    }
    if (!std::isfinite(clip.length) || clip.length < 0) {
        Log::Warning("AudioClips: clip \"" + clip.name + "\" has a bad length; using 0");
        clip.length = 0;
    }
    // The name is read as the key before the assignment moves the clip, and map entries keep their
    // address, so pointers from Get see the new length.
    clips()[clip.name] = std::move(clip);
}

void AudioClips::Clear() { clips().clear(); }

float AudioClips::LengthOf(const std::string& name) {
    const AudioClip* c = Get(name);
    return c ? c->length : AudioClip{}.length;
}
