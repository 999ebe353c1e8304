/*
 * Writes the greeting when the page is shown and again on each language change while it stays
 * enabled.
 */
#include "game/trading/tablet_main_menu.h"

#include "game/business/office.h"
#include "game/cars/car_text.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/localization.h"
#include "platform/widgets/text.h"

void Tablet_MainMenu::OnEnable() {
    // The listener captures this and is dropped in OnDisable; a zero id means none is registered.
    if (!languageListener_) languageListener_ = Localization::AddLanguageChangedListener([this] { Refresh(); });
    Refresh();
}

void Tablet_MainMenu::OnDisable() {
    Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

void Tablet_MainMenu::Refresh() {
    if (Localization::Has("ui_tablet_welcome")) welcome = Localization::Get("ui_tablet_welcome");
    const Office* office = EventManager::OfficeEvents.Office.Invoke();
    // With no office yet, the greeting is written with an empty name.
    const std::string name = office ? office->officeName : std::string();
    if (Text* t = officeNameText.get()) t->text = CarText::Format(welcome, TQHelper::Bold(name));
}
