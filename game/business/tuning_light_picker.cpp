/*
 * Keeps the chosen colour and its swatch mark in step; Choose goes through SetColor before it
 * tells the listeners.
 */
#include "game/business/tuning_light_picker.h"

#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/widgets/image.h"

void TuningLightPicker::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(palette.size())) return;
    SetColor(palette[static_cast<size_t>(index)]);
    onColorChanged.Invoke(color);
}

void TuningLightPicker::SetColor(const ::Color& c) {
    color = c;
    const std::string hex = TQHelper::GetHexByColor(c);
    // Matching by hex text means equal swatches are all marked, and a colour outside the palette
    // leaves none marked.
    for (size_t i = 0; i < marks.size() && i < palette.size(); ++i)
        if (Image* mark = marks[i].get()) mark->gameObject()->SetActive(TQHelper::GetHexByColor(palette[i]) == hex);
}
