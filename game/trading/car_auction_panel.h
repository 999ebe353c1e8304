#pragma once
// The auction panel while the player sits in the hall: before the start a waiting page with the
// time left; then the lot on show (its card and damage diagram), the start and current prices, the
// room's board (last bid, last bidder), the time since the last bid and the four raise buttons.
// A raise button is usable only while the computer bid last and the player can pay the new price.

#include <array>
#include <string>

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class Button;
class CarAuctionManager;
class CarDamagePanel;
class CarInformationPanel;
class GameObject;
class Image;
class Text;

class CarAuctionPanel : public UI_PanelBase {
public:
    Ref<CarAuctionManager> manager;
    Ref<GameObject> waitingPanel, mainAuctionPanel, lookCarPanel;
    Ref<CarInformationPanel> carInfoPanel;
    Ref<CarDamagePanel> carDamagePanel;
    Ref<Image> timeBar;
    Ref<Text> startCashText, currentCashText, remaingTimeText, lastBidText, lastPlayerText;
    std::array<Ref<Button>, 4> bidBttns;
    float remaing = 0, clock = 0, min = 0;

    CarAuctionPanel() { id = State::Auction; }

    void Init(CarAuctionManager* auction);
    void Init(const std::any& argument) override;
    void UpdateAuctionState();
    void UpdateBidPanels();
    void ClickBid(int index);
    // Each frame, from the manager.
    void Tick();
    void Back() override { Close(); }
    void Close() override;

private:
    void Show(GameObject* go, bool shown) const;
    static void Write(Text* target, const std::string& text, std::string& shown);

    std::string shownBid_, shownBidder_, shownRemaining_;
};
