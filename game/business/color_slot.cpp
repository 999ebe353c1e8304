/*
 * Stores and shows one colour, and passes it to the paint panel on a click.
 */
#include "game/business/color_slot.h"

#include "game/business/paint_panel.h"
#include "platform/core/game_object.h"
#include "platform/widgets/image.h"

void ColorSlot::Init(PaintPanel* panel, const Color& colour) {
    paintPanel = panel;
    // Alpha is forced to 1, so the button and the chosen colour are opaque whatever was passed in.
    color_ = {colour.r, colour.g, colour.b, 1};
    if (Image* image = colorBody.get()) image->color = color_;
    gameObject()->SetActive(true);
}

void ColorSlot::Click() {
    if (PaintPanel* panel = paintPanel.get()) panel->SelectColor(color_, true);
}
