/*
 * Refills a list of texts from numbered localization keys and picks random entries from it.
 */
#include "game/frame/string_library.h"

#include "game/frame/tq_helper.h"
#include "platform/core/localization.h"

void StringLibrary::Localize() {
    // The list's size sets how many keys are read: 8 entries read numbers 0 to 7.
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = Localization::Get(localizeID + std::to_string(i));
    localizeNOW.Invoke();
}

std::string StringLibrary::GetRandomString() const {
    if (list.empty()) return std::string();
    return TQHelper::GetRandomItemToList(list);
}
