/*
 * Switches the widgets of one slot on and off and hands a purchase to the tuning panel; a
 * reference that is empty just skips its step.
 */
#include "game/business/tuning_slot.h"

#include "game/business/tuning_panel.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/widgets/text.h"

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void TuningSlot::ShowNotAddPanel(bool on) {
    Show(notAddablePanel, on);
    // Turning the panel off does not bring the buy button back; that takes a call to
    // OpenBuyButton.
    if (on) Show(buyButton, false);
    if (Text* t = kitName.get()) t->gameObject()->SetActive(true);
}

void TuningSlot::OpenBuyButton(bool on, float kitPrice) {
    Show(buyButton, on);
    if (!on) return;
    price = kitPrice;
    if (Text* t = buyButtonText.get()) t->text = TQHelper::GetFormatWithDollar(kitPrice);
}

void TuningSlot::SetAddButton(bool on) { Show(addButton, on); }

void TuningSlot::Buy() {
    if (TuningPanel* panel = tuningPanel.get()) panel->BuyKitFromSlot(*this);
}
