#pragma once
// A colour chosen on a saturation/value square with a hue bar at its right, as paint shops show
// it. The picker keeps hue, saturation and value of its own, so dragging the square down to black
// or left to grey keeps the hue the player had. Every change (by the pointer or by setColor)
// raises onColorChanged with the new colour, unless told not to.
//
// Layout in the widget's rect (the window draws it the same way): the square fills the left of
// the rect, as tall as it fits; the hue bar stands beside it, hue 0 (red) at the top.

#include <glm/glm.hpp>

#include "platform/core/color.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/ui_event.h"

class ColorPicker : public Selectable {
public:
    enum class Part { None, Square, HueBar };
    // The parts of the picker in a rect (screen pixels, y up).
    struct Layout {
        UIRect square;
        UIRect hueBar;
        float gap = 0;
    };
    static Layout LayoutIn(const UIRect& rect);

    // Opaque; channels are clamped to 0..1, a NaN channel leaves the colour as it was.
    Color color() const;
    void setColor(Color c, bool notify = true);
    // Hue, saturation, value, each 0..1.
    glm::vec3 hsv() const { return hsv_; }
    void setHsv(glm::vec3 hsv, bool notify = true);

    // Which part a point of the rect falls on (outside both: None).
    static Part PartAt(const UIRect& rect, glm::vec2 point);
    // The pointer held on `part` at `point` (clamped to that part) picks the colour there.
    void PointAt(const UIRect& rect, Part part, glm::vec2 point);

    UIEvent1<Color> onColorChanged;

    static glm::vec3 RgbToHsv(Color c);
    static Color HsvToRgb(glm::vec3 hsv);

private:
    glm::vec3 hsv_{0, 0, 1};  // white
};
