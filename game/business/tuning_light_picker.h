#pragma once
// The headlight colour chooser of the tuning panel: a palette of swatch buttons. Choosing one
// sets `color` and raises onColorChanged; SetColor moves the mark without a notice.

#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/ui_event.h"

class Image;

class TuningLightPicker : public Component {
public:
    std::vector<::Color> palette;
    std::vector<Ref<Image>> marks;  // one per swatch, shown on the chosen one
    ::Color color = ::Color::white();
    UIEvent1<::Color> onColorChanged;

    void Choose(int index);
    void SetColor(const ::Color& c);
};
