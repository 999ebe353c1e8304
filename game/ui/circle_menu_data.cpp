/*
 * Builds both keys from id, so Localize must run again after id changes.
 */
#include "game/ui/circle_menu_data.h"

#include "platform/core/localization.h"

void CircleMenuData::Localize() {
    title = Localization::Get("circleMenu_" + id);
    desc = Localization::Get("circleMenu_" + id + "Desc");
}

std::string CircleMenuData::GetCopyData() const { return "circleMenu_" + id + "\n" + "circleMenu_" + id + "Desc"; }
