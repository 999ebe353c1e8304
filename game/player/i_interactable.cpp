/*
 * Turns an interaction id into its name through a table, and that name into the key of its prompt
 * text.
 */
#include "game/player/i_interactable.h"

#include <array>
#include <cctype>

namespace {
// Indexed by the enum's number, so the order must match InteractID; a name left out would shift
// those after it and leave the last one empty.
constexpr std::array<std::string_view, IInteractable::kInteractIDCount> kNames = {
    "None",   "Open",         "Close",         "Collect_Trash",  "Enter",    "Destroy", "TrashBox", "Open_Office",
    "Close_Office", "Talk",   "Travel",        "Sit",            "Buy_Beer", "Car",     "Play",     "Back_Room",
    "Sleep",  "SellMetal",    "Thief",         "Computer",       "BlackMarketMan", "House", "Homeless", "BuyTicket",
};
}  // namespace

std::string_view IInteractable::NameOf(InteractID id) {
    const int i = static_cast<int>(id);
    if (i < 0 || i >= kInteractIDCount) return {};
    return kNames[static_cast<std::size_t>(i)];
}

std::string IInteractable::PromptKey(InteractID id) {
    std::string key = "interact_";
    for (char c : NameOf(id)) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}
