#pragma once
// One colour button of the paint panel: its image shows the colour, a click hands it to the
// panel (which previews it on the car and moves the colour picker there).

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Image;
class PaintPanel;

class ColorSlot : public Component {
public:
    int id = 0;
    Ref<Image> colorBody;
    Ref<PaintPanel> paintPanel;

    void Init(PaintPanel* panel, const Color& colour);
    void Click();
    Color color() const { return color_; }

private:
    Color color_ = Color::white();
};
