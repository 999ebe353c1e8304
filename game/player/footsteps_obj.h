#pragma once
// Marks a surface with the step sounds of its material (wood, stone, grass). The player's ground
// probe looks for it on the collider under the feet and on that collider's parents.

#include <memory>

#include "game/frame/audio_clip_library.h"
#include "platform/core/component.h"

class FootstepsObj : public Component {
public:
    std::shared_ptr<const AudioClipLibrary> library;
};
