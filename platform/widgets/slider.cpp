/*
 * Keeps a slider's number inside its bounds. Writes and reads both go through the same clamp, so
 * bounds edited after a write still hold on the next read.
 */
#include "platform/widgets/slider.h"

#include <algorithm>
#include <cmath>

float Slider::constrain(float v) const {
    // Reversed bounds still work: std::clamp needs its low end first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    // Rounded into the bounds; bounds holding no whole number keep the plain clamp.
    if (wholeNumbers && std::ceil(lo) <= std::floor(hi)) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

void Slider::setValue(float v, bool notify) {
    if (std::isnan(v)) return;
    const float before = value();
    value_ = constrain(v);
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return (value() - minValue) / (maxValue - minValue);
}
