#pragma once
// A picture made of pixels (a decoded file, a clip's frame) drawn in its rect, in the widget
// tree's order; nothing is drawn while it has no committed texture.

#include <memory>

#include "platform/core/color.h"
#include "platform/render/immediate_gui.h"
#include "platform/widgets/widget.h"

class RawImage : public Widget {
public:
    std::shared_ptr<const PixelImage> texture;
    Color color = Color::white();  // its alpha fades the picture
};
