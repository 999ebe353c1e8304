#pragma once
// The few widget shapes the phone layer's own screens are made of (the promotion card, the
// house-ad widgets, the rating dialog, the ad test panel, the cloud-save sample): centred
// labels and coloured buttons with a centred caption.

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/color.h"

class Button;
class Text;
class Transform;

namespace MobileWidgets {
// A centred label of `box` at `at`.
Text* Label(Transform* parent, const std::string& name, const std::string& caption, float fontSize, glm::vec2 at,
            glm::vec2 box);
// A button of `box` at `at` drawn in `colour`, with its caption in a child "Text" (none when the
// caption is empty).
Button* ColouredButton(Transform* parent, const std::string& name, const std::string& caption, glm::vec2 at,
                       glm::vec2 box, Color colour, float fontSize);
}  // namespace MobileWidgets
