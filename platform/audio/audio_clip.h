#pragma once
// Sound clips by name. The window's backend synthesises a tone per name; here a clip is only a
// length. A name never registered plays with the default length.

#include <string>

struct AudioClip {
    std::string name;
    float length = 1;  // seconds
};

class AudioClips {
public:
    // The pointer stays valid until Clear (re-registering a name updates it in place).
    static const AudioClip* Get(const std::string& name);
    // Replaces a clip of the same name. An empty name is refused; a bad length becomes 0.
    static void Register(AudioClip clip);
    static void Clear();
    // The registered length, else AudioClip's default.
    static float LengthOf(const std::string& name);
};
