#pragma once
// Design-time groups of sound clips by surface (footsteps on wood, stone, grass).

#include <string>
#include <vector>

struct AudioClipLibrary {
    enum LibraryType : int { None = 0, Wood = 1, Stone = 2, Grass = 3 };

    LibraryType type = None;
    std::vector<std::string> clips;  // clip names (AudioClips)

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("clips", clips);
    }
};
