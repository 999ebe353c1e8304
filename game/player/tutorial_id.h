#pragma once
// The steps of the tutorial, as the pieces that report them name them (TutorialManager.TutorialItem.TutorialID).

#include <string_view>

enum class TutorialManager_TutorialID : int {
    None = 0,
    CollectTrash = 1,
    UpdateSign = 2,
    TravelTo = 3,
    BuyCar = 4,
    ToSell = 5,
    OpenOffice = 6,
    Customer = 7,
    OnSell = 8,
    Sleep = 9,
    END = 10,
};

// The member's name ("CollectTrash"); "" for a value out of range.
std::string_view TutorialIDName(TutorialManager_TutorialID id);
// The member named so; None for a name that is no step.
TutorialManager_TutorialID TutorialIDFromName(std::string_view name);
