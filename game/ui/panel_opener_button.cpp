/*
 * Passes clicks on the Button of the same object to the PanelOpener while this component is
 * enabled.
 */
#include "game/ui/panel_opener_button.h"

#include "game/ui/panel_opener.h"
#include "platform/core/log.h"
#include "platform/widgets/button.h"

void PanelOpenerButton::OnEnable() {
    Button* button = GetComponent<Button>();
    button_ = button;
    if (button) listener_ = button->onClick.AddListener([this] { Click(); });
}

void PanelOpenerButton::OnDisable() {
    // Uses the remembered button, because listener_ is an id that this button's onClick issued.
    if (Button* button = button_.get()) button->onClick.RemoveListener(listener_);
    button_.reset();
    listener_ = 0;
}

void PanelOpenerButton::Click() {
    if (PanelOpener* opener = panel.get())
        opener->OpenPanel(id);
    else
        Log::Warning(name() + ": no panel opener; the tab does nothing");
}
