/*
 * Shows the state of a CarAuctionManager and passes the player's clicks back to it; no auction
 * rule is decided here. Init stores the manager, and the panel then works in two ways:
 * UpdateAuctionState and UpdateBidPanels redraw pages, prices and buttons when called, while Tick
 * refreshes what changes continuously. Each of these returns early without a manager, so Close can
 * simply drop the reference.
 */
#include "game/trading/car_auction_panel.h"

#include <cmath>

#include "game/cars/car.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "game/trading/car_auction_manager.h"
#include "game/trading/car_damage_panel.h"
#include "game/trading/car_information_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void CarAuctionPanel::Init(const std::any& argument) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The argument
    // must hold exactly a CarAuctionManager*; anything else is logged and control returns to the
    // game.
    if (CarAuctionManager* const* auction = std::any_cast<CarAuctionManager*>(&argument)) {
        Init(*auction);
        return;
    }
    Log::Warning("CarAuctionPanel: opened without an auction");
    EventManager::UIEvents.ToGame.Invoke();
}

void CarAuctionPanel::Init(CarAuctionManager* auction) {
    manager = auction;
    // The manager is stored before this call, so a panel update made from inside InitUI would
    // already find it.
    if (auction) auction->InitUI(this);
    UpdateAuctionState();
    Open();
}

void CarAuctionPanel::Show(GameObject* go, bool shown) const {
    if (go) go->SetActive(shown);
}

void CarAuctionPanel::UpdateAuctionState() {
    CarAuctionManager* m = manager.get();
    if (!m) return;
    Show(waitingPanel.get(), !m->isStart);
    Show(mainAuctionPanel.get(), m->isStart);
    Show(lookCarPanel.get(), m->isCarWait);
    AuctionRoom* room = m->CurrentRoom();
    Car* car = room ? room->car.get() : nullptr;
    if (m->isCarWait && car) {
        // The card and diagram shrink to three quarters while bidding runs and are full size while
        // the lot is only on view.
        const float scale = m->isCarStart ? 0.75f : 1.0f;
        if (CarInformationPanel* info = carInfoPanel.get()) {
            info->InitAuction(car->carData);
            info->transform().setLocalScale(glm::vec3(scale, scale, 1));
        }
        if (CarDamagePanel* damage = carDamagePanel.get()) {
            damage->InitAuction(car->carData);
            damage->transform().setLocalScale(glm::vec3(scale, scale, 1));
        }
    }
    // Tick writes the bar only during bidding, so without this reset the last fill would stay
    // visible.
    if (!(m->isStart && m->isCarWait))
        if (Image* bar = timeBar.get()) bar->fillAmount = 0;
    UpdateBidPanels();
}

void CarAuctionPanel::UpdateBidPanels() {
    CarAuctionManager* m = manager.get();
    if (!m) return;
    if (Text* t = startCashText.get()) t->text = TQHelper::GetFormatWithDollar(m->startValue);
    if (Text* t = currentCashText.get()) t->text = TQHelper::GetFormatWithDollar(m->currentValue);
    const bool open = m->isCarStart && !m->isLastBidPlayer;
    for (std::size_t i = 0; i < bidBttns.size(); ++i) {
        Button* b = bidBttns[i].get();
        if (!b) continue;
        const float step = m->bidValues[i];
        if (Text* label = b->gameObject()->GetComponentInChildren<Text>(true))
            label->text = "+" + TQHelper::GetFormatWithDollar(step);
        // The check takes the whole new price, not just the raise: at 1000 with a step of 100, the
        // player needs 1100. A step of zero keeps the button disabled.
        b->interactable = open && step > 0 && CashManager::CheckCash(m->currentValue + step);
    }
    if (!m->isCarStart)
        if (Image* bar = timeBar.get()) bar->fillAmount = 0;
}

void CarAuctionPanel::ClickBid(int index) {
    if (CarAuctionManager* m = manager.get()) m->AddBid(index);
}

void CarAuctionPanel::Tick() {
    CarAuctionManager* m = manager.get();
    if (!m || !gameObject()->activeInHierarchy()) return;
    // The zero test guards the division. With a wait of 6 seconds, 3 elapsed seconds fill half the
    // bar, and fmin caps a late frame at full.
    if (m->isCarStart && m->waitNewBidTime > 0)
        if (Image* bar = timeBar.get()) bar->fillAmount = std::fmin(1.0f, m->tmpWaitNewBidTime / m->waitNewBidTime);
    if (AuctionRoom* room = m->CurrentRoom()) {
        Write(lastBidText.get(), room->lastBidText, shownBid_);
        Write(lastPlayerText.get(), room->lastPlayerText, shownBidder_);
    }
    if (!m->isStart) {
        clock = EventManager::TimeEvents.GetTime.Invoke();
        // Hours as a fraction: a start at 14 seen at 11.5 leaves 2.5, shown as "02:30".
        remaing = static_cast<float>(m->openClock) - clock;
        min = (remaing - std::floor(remaing)) * 60.0f;
        std::string text = TQHelper::GetLocalize("ui_auction_remaingTime");
        const std::string time = CarAuctionManager::RemainingText(remaing);
        // A translation without the placeholder still shows the time, appended after a space.
        if (const std::size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, time);
        else
            text += " " + time;
        Write(remaingTimeText.get(), text, shownRemaining_);
    }
}

void CarAuctionPanel::Write(Text* target, const std::string& text, std::string& shown) {
    // Only a change is written: the texts are not rebuilt every frame.
    if (!target || text == shown) return;
    shown = text;
    target->text = text;
}

void CarAuctionPanel::Close() {
    // ExitArea must run before the reset, which clears the only reference used to reach the
    // manager.
    if (CarAuctionManager* m = manager.get()) m->ExitArea();
    manager.reset();
    EventManager::UIEvents.ToGame.Invoke();
}
