#pragma once

#include "platform/core/component.h"

// The ears of the scene. Its settings are global: volume scales every source (0..1), pause halts
// every source that does not ignore it.
class AudioListener : public Component {
public:
    static inline float volume = 1;
    static inline bool pause = false;

    static void Reset() {
        volume = 1;
        pause = false;
    }
};
