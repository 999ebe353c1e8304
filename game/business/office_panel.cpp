/*
 * Sells the office and tow-lot upgrades. Enabling the page fetches the office through an event and
 * redraws both lists; a purchase tests the level and the cash, pays, hands the new level to the
 * office and redraws its list. The current levels live in Office (subOfficeIndex and towSlotID)
 * and the panel keeps no copy, so the redraw after a purchase is what moves the tick and the
 * enlarged button.
 */
#include "game/business/office_panel.h"

#include "game/business/office.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/exp_data.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {
constexpr auto kAchievementOfficeUG2 = static_cast<SteamAchievementID>(42);
constexpr auto kAchievementOfficeUG3 = static_cast<SteamAchievementID>(43);

// Whether the level is the next one and can be paid; says why not in the log.
bool CanBuy(int level, int current, const std::vector<float>& prices, const char* what) {
    // The size test guards the index below: with three prices and level 2 bought, a request for 3
    // is the next level but has no price. With no tow slot, current is -1 and level 0 is the next
    // one.
    if (level != current + 1 || level < 0 || level >= static_cast<int>(prices.size())) {
        Log::Warning(std::string("OfficePanel: ") + what + " level " + std::to_string(level) +
                     " is not the next one; nothing is bought");
        return false;
    }
    // Tests the cash without paying; the callers deduct the price themselves.
    return CashManager::CheckCash(prices[level]);
}
}  // namespace

void OfficePanel::OnEnable() {
    // Without an office both updates below do nothing and the widgets keep the look they had.
    office = EventManager::OfficeEvents.Office.Invoke();
    UpdateOfficePanel();
    UpdateTowPanel();
}

// The position in the list is the level. With current at 0 and three buttons, button 0 gets the
// tick, 1 is enlarged and 2 is faded.
void OfficePanel::UpdateList(const std::vector<Ref<Button>>& buttons, const std::vector<Ref<Text>>& prices,
                             const std::vector<float>& levelPrices, int current) {
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const int level = static_cast<int>(k);
        Text* price = k < prices.size() ? prices[k].get() : nullptr;
        if (price && k < levelPrices.size()) price->text = TQHelper::Bold(TQHelper::GetFormatWithDollar(levelPrices[k]));
        Button* button = buttons[k].get();
        if (!button) continue;
        // Undoes the enlargement from an earlier redraw, when this level may have been the next
        // one.
        button->transform().setLocalScale(glm::vec3(1));
        CanvasGroup* group = button->GetComponent<CanvasGroup>();
        if (!group) group = button->gameObject()->AddComponent<CanvasGroup>();
        if (level <= current) {
            if (price) price->text = tickText;
            button->interactable = false;
            group->alpha = 1;
        } else if (level == current + 1) {
            button->transform().setLocalScale(glm::vec3(kNextScale));
            button->interactable = true;
            group->alpha = 1;
        } else {
            group->alpha = kLaterAlpha;
        }
    }
}

void OfficePanel::UpdateOfficePanel() {
    if (Office* o = office.get()) UpdateList(officeUpgradeButtons, officeUpgradePrices, o->officesPrices, o->subOfficeIndex);
}

void OfficePanel::UpdateTowPanel() {
    if (Office* o = office.get()) UpdateList(towUpgradeButtons, towUpgradePrices, o->towPrices, o->towSlotID);
}

void OfficePanel::UpgradeOffice(int level) {
    Office* o = office.get();
    // The level already owned returns here, before CanBuy would log a warning about it.
    if (!o || level == o->subOfficeIndex) return;
    if (CanBuy(level, o->subOfficeIndex, o->officesPrices, "office")) {
        // The names count differently: level 1 pairs with achievement UG2 but with experience
        // upgradeOffice1.
        if (level == 2) {
            EventManager::SetAchievement.Invoke(kAchievementOfficeUG3);
            EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::upgradeOffice2);
        } else if (level == 1) {
            EventManager::SetAchievement.Invoke(kAchievementOfficeUG2);
            EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::upgradeOffice1);
        }
        // CanBuy has checked that the level lies inside the price list, so it can be used as an
        // index.
        CashManager::AddCash(-o->officesPrices[level]);
        o->SetOfficeUpgrade(level);
    }
    UpdateOfficePanel();
}

void OfficePanel::UpgradeTow(int level) {
    Office* o = office.get();
    if (!o || level == o->towSlotID) return;
    if (CanBuy(level, o->towSlotID, o->towPrices, "tow lot")) {
        // Level 0 is a purchase here, since a lot with no slot stands at -1.
        if (level == 2)
            EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::upgradeTowSlot3);
        else if (level == 1)
            EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::upgradeTowSlot2);
        else if (level == 0)
            EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::upgradeTowSlot1);
        CashManager::AddCash(-o->towPrices[level]);
        o->AddTowUpgrade(level);
    }
    UpdateTowPanel();
}
