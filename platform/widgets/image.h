#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/widgets/widget.h"

// A sprite, optionally filled partly (bars, radial timers).
class Image : public Widget {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };

    std::string sprite;
    Color color = Color::white();
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::None;
};
