// The office's sign: the player's unpaid edit of its text, size, spacing and colour, the payment
// that commits it, and the redraw of the 3-D sign.

#include <set>

#include "game/business/office.h"
#include "game/business/office_sign.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/player/tutorial_id.h"
#include "game/frame/time_seams.h"
#include "game/frame/tq_helper.h"
#include "platform/core/color.h"
#include "platform/core/log.h"

namespace {
constexpr auto kTutorialUpdateSign = TutorialManager_TutorialID::UpdateSign;

}  // namespace

// Loads the working copy from the committed sign. Each edit changes one value and redraws with all
// four, so the other three must already match the sign.
void Office::StartSignEdit() {
    readyToPay = false;
    tempOfficeName = officeName;
    tempLetterSpace = letterSpace;
    tmpLetterSize = letterSize;
    tempColor = letterColorHEX;
}

void Office::UpdateName(const std::string& name) {
    tempOfficeName = name;
    // Set before the redraw, because UpdateSign chooses between the working copy and the committed
    // values by this flag.
    readyToPay = true;
    UpdateSign();
}

void Office::UpdateSize(float size) {
    tmpLetterSize = size;
    readyToPay = true;
    UpdateSign();
}

void Office::UpdateSpace(float space) {
    tempLetterSpace = space;
    readyToPay = true;
    UpdateSign();
}

void Office::UpdateColor(const Color& color) {
    tempColor = TQHelper::GetHexByColor(color);
    readyToPay = true;
    UpdateSign();
}

bool Office::PayForSign() {
    // With no edit pending nothing is charged, so a second call straight after a payment returns
    // false.
    if (!readyToPay || !CashManager::CheckCash(kSignPrice)) return false;
    CashManager::AddCash(-kSignPrice);
    letterSpace = tempLetterSpace;
    letterSize = tmpLetterSize;
    officeName = tempOfficeName;
    letterColorHEX = tempColor;
    // Cleared before the redraw, so that UpdateSign draws the committed values and passes the new
    // name on.
    readyToPay = false;
    UpdateSign();
    EventManager::InteractTutorialItem.Invoke(kTutorialUpdateSign);
    TimeSeams::AnalyticsEvent("Showroom_named_successfully");
    return true;
}

// Drops the flag but leaves the working copy as it is; StartSignEdit reloads it.
void Office::RestoreSign() {
    readyToPay = false;
    UpdateSign();
}

void Office::UpdateSign() {
    OfficeSign* sign = signPanel.get();
    if (readyToPay) {
        if (sign)
            sign->UpdateSign(tempOfficeName, tempLetterSpace, tmpLetterSize, letterSizeMultiplier,
                             TQHelper::GetColorByHex(tempColor));
        // A preview returns here, so an unpaid name does not reach the name container.
        return;
    }
    SignSeams::nameContainer(officeName);
    if (sign)
        sign->UpdateSign(officeName, letterSpace, letterSize, letterSizeMultiplier,
                         TQHelper::GetColorByHex(letterColorHEX));
}
