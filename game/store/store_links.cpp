/*
 * Installs the callback that copies the office's name into the shared NameContainer.
 */
#include "game/store/store_links.h"

#include "game/business/office_sign.h"
#include "game/store/name_container.h"

void LinkStoreToGame() {
    SignSeams::nameContainer = [](const std::string& officeName) { NameContainer::Shared().officeName = officeName; };
}
