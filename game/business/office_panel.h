#pragma once
// The page where the player upgrades the office building and the tow lot, one level at a time.
// Bought levels show a tick and are not usable; the next level is enlarged and usable; later ones
// are faded.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Button;
class Office;
class Text;

class OfficePanel : public Component {
public:
    static constexpr float kNextScale = 1.1f;
    static constexpr float kLaterAlpha = 0.6f;

    Ref<Office> office;
    std::string tickText = "✓";  // shown on a bought level
    std::vector<Ref<Button>> officeUpgradeButtons;
    std::vector<Ref<Text>> officeUpgradePrices;
    std::vector<Ref<Button>> securityUpgradeButtons;  // present, not used
    std::vector<Ref<Text>> securityUpgradePrices;
    std::vector<Ref<Button>> towUpgradeButtons;
    std::vector<Ref<Text>> towUpgradePrices;

    void UpdateOfficePanel();
    void UpdateTowPanel();
    void UpdateSecurityPanel() {}
    // Only the level after the current one can be bought; the price is taken as it takes effect.
    void UpgradeOffice(int level);
    void UpgradeTow(int level);
    void UpgradeSecurity(int) {}

protected:
    void OnEnable() override;

private:
    void UpdateList(const std::vector<Ref<Button>>& buttons, const std::vector<Ref<Text>>& prices,
                    const std::vector<float>& levelPrices, int current);
};
