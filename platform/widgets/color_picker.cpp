/*
 * Holds the colour as hue, saturation and value, and converts to and from RGB at the edges.
 * Pointer input and setColor both end in setHsv, which clamps, stores and raises the event. PartAt
 * and PointAt take their geometry from LayoutIn, so hit tests and picking agree on the same rects.
 */
#include "platform/widgets/color_picker.h"

#include <algorithm>
#include <cmath>

namespace {
float Unit(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// The bar takes a tenth of the width, at least 8. A rect 200 wide and 150 high gives a bar of 20,
// a gap of 6 and a square of min(150, 174) = 150, so the bar spans x 156 to 176.
ColorPicker::Layout ColorPicker::LayoutIn(const UIRect& rect) {
    const glm::vec2 size = rect.size();
    Layout out;
    const float bar = std::max(8.0f, size.x * 0.1f);
    out.gap = bar * 0.3f;
    const float side = std::max(0.0f, std::min(size.y, size.x - bar - out.gap));
    const float top = rect.max.y;
    out.square = {{rect.min.x, top - side}, {rect.min.x + side, top}};
    const float barX = rect.min.x + side + out.gap;
    out.hueBar = {{barX, top - side}, {barX + bar, top}};
    return out;
}

Color ColorPicker::color() const { return HsvToRgb(hsv_); }

void ColorPicker::setColor(Color c, bool notify) {
    if (std::isnan(c.r) || std::isnan(c.g) || std::isnan(c.b)) return;
    glm::vec3 next = RgbToHsv({Unit(c.r), Unit(c.g), Unit(c.b), 1});
    // A grey has no hue and black no saturation either: keep the ones the picker had.
    if (next.y <= 0 || next.z <= 0) next.x = hsv_.x;
    if (next.z <= 0) next.y = hsv_.y;
    setHsv(next, notify);
}

void ColorPicker::setHsv(glm::vec3 hsv, bool notify) {
    if (std::isnan(hsv.x) || std::isnan(hsv.y) || std::isnan(hsv.z)) return;
    const glm::vec3 next{Unit(hsv.x), Unit(hsv.y), Unit(hsv.z)};
    if (next == hsv_) return;
    // Different hues can give one colour: with saturation 0, a new hue is stored but raises no
    // event.
    const Color before = color();
    hsv_ = next;
    const Color after = color();
    if (notify && !(after == before)) onColorChanged.Invoke(after);
}

ColorPicker::Part ColorPicker::PartAt(const UIRect& rect, glm::vec2 point) {
    const Layout l = LayoutIn(rect);
    if (l.square.Contains(point)) return Part::Square;
    if (l.hueBar.Contains(point)) return Part::HueBar;
    return Part::None;
}

void ColorPicker::PointAt(const UIRect& rect, Part part, glm::vec2 point) {
    const Layout l = LayoutIn(rect);
    // A point beyond the part is pulled to its edge, so a drag may leave the rect; a part without
    // extent gives 0.
    auto along = [](float v, float lo, float hi) { return hi > lo ? Unit((v - lo) / (hi - lo)) : 0.0f; };
    glm::vec3 next = hsv_;
    if (part == Part::Square) {
        next.y = along(point.x, l.square.min.x, l.square.max.x);
        next.z = along(point.y, l.square.min.y, l.square.max.y);
    } else if (part == Part::HueBar) {
        next.x = 1 - along(point.y, l.hueBar.min.y, l.hueBar.max.y);  // red at the top
    } else {
        return;
    }
    setHsv(next);
}

glm::vec3 ColorPicker::RgbToHsv(Color c) {
    const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    const float d = hi - lo;
    float h = 0;
    if (d > 0) {
        // Pure blue gives (0 - 0) / 1 + 4 = 4, and 4 / 6 is about 0.667. Red with more blue than
        // green comes out negative and is wrapped round by adding 1.
        if (hi == c.r)
            h = std::fmod((c.g - c.b) / d, 6.0f);
        else if (hi == c.g)
            h = (c.b - c.r) / d + 2;
        else
            h = (c.r - c.g) / d + 4;
        h /= 6;
        if (h < 0) h += 1;
    }
    return {h, hi > 0 ? d / hi : 0.0f, hi};
}

Color ColorPicker::HsvToRgb(glm::vec3 hsv) {
    // Hue 1 is the same red as hue 0; folding it keeps h below 6.
    const float h = (hsv.x >= 1 ? 0 : hsv.x) * 6, s = hsv.y, v = hsv.z;
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}
