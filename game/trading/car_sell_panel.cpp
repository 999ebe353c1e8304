/*
 * Runs one sale talk as timed coroutines steered by button clicks. Init binds the customer and the
 * car, then AddFirstDialogue speaks the opening and ends by showing the buttons. Click_Offer
 * passes a typed price to Think, which either sells through OnSellCar or goes on to AngerLadder
 * for another try or the end of bargaining. thinking_ and sold_ guard the click handlers and Back,
 * so a sale cannot overlap a pending answer. currentTradePrice carries the agreed price to
 * OnSellCar and must be set before it runs.
 */
#include "game/trading/car_sell_panel.h"

#include <set>

#include "game/cars/car.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/time_seams.h"
#include "game/frame/tq_helper.h"
#include "game/trading/car_damage_panel.h"
#include "game/trading/car_information_panel.h"
#include "game/trading/car_sell_offer.h"
#include "game/trading/customer.h"
#include "game/ui/dialogue_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {

constexpr auto kStatBargain = static_cast<SteamStatsID>(3);
constexpr auto kStatSuccessBargain = static_cast<SteamStatsID>(4);
constexpr float kGoodPointChance = 0.7f;

void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

std::string Money(float value) { return TQHelper::Color(TQHelper::Bold(TQHelper::GetFormatWithDollar(value)), "orange"); }

// Each missing service is told once, not at every sale.
void MissingOnce(const std::string& what) {
    static std::set<std::string> told;
    if (told.insert(what).second) Log::Info("CarSellPanel: no " + what + " yet; skipped");
}

}  // namespace

bool CarSellPanel::Locked(const Skill* skill) const { return !skill || skill->isLock; }

float CarSellPanel::AskingPrice() const {
    const Car* c = car.get();
    return c ? c->carData.sellPrice : 0.0f;
}

float CarSellPanel::CustomerPrice() const {
    const Customer* talker = customer.get();
    // Without a customer the 0 passed here makes EffectivePrice fall back to the asking price;
    // without a car as well the result is 0.
    return CarSellOffer::EffectivePrice(talker ? talker->data.tradePrice : 0.0f, AskingPrice());
}

void CarSellPanel::Init(const std::any& argument) {
    // The pointer form of any_cast gives null for another type, so a wrong argument is ignored
    // without opening the panel.
    if (Customer* const* talker = std::any_cast<Customer*>(&argument)) Init(*talker);
}

void CarSellPanel::Init(Customer* talker) {
    if (!talker || !talker->car()) {
        Log::Warning("CarSellPanel: a talk without a customer or a car; back to the game");
        Close();
        return;
    }
    // An opening or an answer still running from an earlier talk would otherwise speak its lines
    // into this one and change its panels.
    StopAllCoroutines();
    thinking_ = false;
    sold_ = false;
    customer = talker;
    car = talker->car();
    CarData& record = car->carData;
    if (CarInformationPanel* info = infoPanel.get()) info->Init(record);
    if (CarDamagePanel* damage = carDamagePanel.get()) damage->Init(record);

    Show(tradePanel, false);
    Show(mainPanel, false);
    isTradePanel = false;
    Open();
    if (DialoguePanel* talk = dialoguePanel.get()) talk->RemoveAllDialogue();
    // CustomerPrice reads both customer and car, so this has to follow their assignment above.
    currentTradePrice = CustomerPrice();

    if (!informationSlots.empty()) Show(informationSlots[0], Locked(trade1Skill));
    if (!openBargainCG && openBargainButton) openBargainCG = openBargainButton->GetComponent<CanvasGroup>();
    // The highest unlocked skill decides, even if the second is still locked, in the same order as
    // CarSellOffer::TolerancePercent. Exactly one badge index matches the level.
    const int level = !Locked(trade3Skill) ? 2 : !Locked(trade2Skill) ? 1 : 0;
    for (int i = 0; i < static_cast<int>(bargainStates.size()); ++i) Show(bargainStates[i], i == level);
    StartCoroutine(AddFirstDialogue());
}

void CarSellPanel::Say(DialogueID id, bool player, const std::string& value) {
    const Dialogues& lines = dialogues ? *dialogues : Dialogues::Shipped();
    std::optional<std::string> line = lines.GetRandomDilaogueByID(id);
    if (!line) return;  // a group without sentences is logged where the lines are read
    // Only the first "{0}" is replaced, 3 being its length; a sentence without it is spoken
    // unchanged.
    if (const std::size_t at = line->find("{0}"); at != std::string::npos) line->replace(at, 3, value);
    SayText(*line, player);
}

void CarSellPanel::SayText(const std::string& text, bool player) {
    if (DialoguePanel* talk = dialoguePanel.get()) talk->AddDialogue(text, player);
}

// The main buttons stay hidden until the last step, about 4.3 seconds in, or 5.6 when the car's
// good point is mentioned. The car is tested again after waits, since it may be gone by then.
Routine CarSellPanel::AddFirstDialogue() {
    co_await WaitForSeconds{1};
    Say(DialogueID::hi, true);
    co_await WaitForSeconds{0.3f};
    Say(DialogueID::hi, false);

    if (car) {
        const CarData& record = car->carData;
        const CarData::CarDataItem good = record.GetGoodPart();
        if (Random::value() < kGoodPointChance && good != CarData::CarDataItem::None) {
            co_await WaitForSeconds{0.3f};
            if (good == CarData::CarDataItem::Damage) {
                Say(DialogueID::hasLowDamage, true);
            } else if (good == CarData::CarDataItem::Mileage) {
                Say(DialogueID::hasLowMil, true);
            } else if (good == CarData::CarDataItem::Kit && car && !car->carData.currentKits.empty()) {
                // The condition above looks at the car and its kits afresh after the wait, so a
                // kit is drawn only from a list that still has one.
                const CarData::CarKit kit = TQHelper::GetRandomItemToList(car->carData.currentKits);
                Say(DialogueID::hasKit, true, TQHelper::GetLocalizeCarKit(CarEnumName(kit)));
            }
            co_await WaitForSeconds{1};
        }
    }

    Say(DialogueID::carPrice, true, Money(AskingPrice()));
    co_await WaitForSeconds{0.5f};
    Say(DialogueID::think, false);
    co_await WaitForSeconds{1.5f};
    // With 12000 asked and a customer price of 10000 the customer names 10000; at an equal or
    // higher price it agrees at once.
    if (AskingPrice() > currentTradePrice)
        Say(DialogueID::bargainPrice, false, Money(currentTradePrice));
    else
        Say(DialogueID::sellDirectOK, false);
    co_await WaitForSeconds{1};
    OpenButtons();
}

// Also called when AngerLadder ends the bargaining, so the bargain button is judged again by the
// customer's state at that moment.
void CarSellPanel::OpenButtons() {
    Show(mainPanel, true);
    const Customer* talker = customer.get();
    const bool usable = talker && talker->IsTradable() && !Locked(trade1Skill);
    if (GameObject* bargain = openBargainButton.get())
        if (Button* b = bargain->GetComponent<Button>()) b->interactable = usable;
    if (CanvasGroup* group = openBargainCG.get()) {
        group->alpha = usable ? 1.0f : kDisabledAlpha;
        group->interactable = usable;
    }
    Show(tradePanel, false);
}

void CarSellPanel::Click_OpenBargain(bool open) {
    if (thinking_ || sold_) return;
    // Only opening is restricted; closing has to work even after the customer has stopped being
    // tradable, or the player would be stuck in the entry.
    if (open && (Locked(trade1Skill) || !customer || !customer->IsTradable())) return;
    isTradePanel = open;
    Show(tradePanel, open);
    Show(mainPanel, !open);
    // Puts the customer's price back in force, as Click_Sell sells at whatever currentTradePrice
    // holds.
    if (!open) currentTradePrice = CustomerPrice();
    ShowTradeEntry();
}

// An empty entry whose offer button waits for a text.
void CarSellPanel::ShowTradeEntry() {
    if (InputField* field = tradeField.get()) field->text.clear();
    if (Text* info = tradeInfoText.get()) info->text.clear();
    if (Button* offer = offerButton.get()) offer->interactable = false;
}

void CarSellPanel::UpdateField(const std::string& text) {
    // Any text enables the button; whether it is a usable number is decided by Click_Offer.
    if (Button* offer = offerButton.get()) offer->interactable = !text.empty();
    if (Text* info = tradeInfoText.get()) info->text.clear();
}

void CarSellPanel::Refuse(const std::string& key) {
    if (Text* info = tradeInfoText.get()) info->text = Localization::Get(key);
}

void CarSellPanel::Click_Offer() {
    if (thinking_ || sold_ || !isTradePanel) return;
    const InputField* field = tradeField.get();
    // A missing field reads as empty text, which Parse rejects, so it ends in the refusal below.
    const std::optional<float> offer = CarSellOffer::Parse(field ? field->text : std::string());
    if (!offer) {
        // The entry stays open with the text, so the player can mend it.
        Refuse("carSell_offerNotANumber");
        return;
    }
    // Set before the routine starts, so a second click cannot start another Think. Think clears it
    // on each of its ways out.
    thinking_ = true;
    StartCoroutine(Think(*offer));
}

Routine CarSellPanel::Think(float offer) {
    EventManager::AddStats.Invoke(kStatBargain);
    Show(tradePanel, false);
    Say(DialogueID::carPrice, true, Money(offer));
    co_await WaitForSeconds{0.5f};
    Say(DialogueID::think, false);
    co_await WaitForSeconds{static_cast<float>(Random::Range(1, 3))};

    // Skills and prices are read after the pause, so the verdict rests on their values at the time
    // of the answer.
    const float tolerance = CarSellOffer::TolerancePercent(!Locked(trade2Skill), !Locked(trade3Skill));
    const float price = CustomerPrice();
    // Fetched after the waits above and not used past the next one, because the customer may be
    // gone when a wait ends.
    Customer* talker = customer.get();
    switch (CarSellOffer::Judge(offer, AskingPrice(), price, tolerance)) {
        case CarSellOffer::Verdict::AboveAskingPrice:
            Say(DialogueID::upToStartPrice, false);
            if (talker) ++talker->bargainCount;
            co_await AngerLadder();
            break;
        case CarSellOffer::Verdict::AboveTolerance:
            Say(DialogueID::bargainPrice, false, Money(price));
            if (talker) ++talker->bargainCount;
            co_await WaitForSeconds{1};
            co_await AngerLadder();
            break;
        case CarSellOffer::Verdict::Accepted:
            EventManager::AddStats.Invoke(kStatSuccessBargain);
            Say(DialogueID::buyDone, false);
            co_await WaitForSeconds{1};
            // OnSellCar takes its price from here, so an accepted counter-offer of 10700 is paid
            // in full instead of the customer's 10000.
            currentTradePrice = offer;
            thinking_ = false;
            OnSellCar();
            co_return;
    }
    thinking_ = false;
}

// Expects Think to have counted the refusal already. With bargainMaxCount 3 the first refusal only
// asks for a lower price, the second adds the angry line, and the third ends the bargaining.
// Without a customer both numbers are 0, which ends it at once. The count lives on the customer,
// and Init does not reset it.
Routine CarSellPanel::AngerLadder() {
    const Customer* talker = customer.get();
    const int count = talker ? talker->bargainCount : 0;
    const int most = talker ? talker->bargainMaxCount : 0;
    if (count >= most) {
        Say(DialogueID::dontWantBargain, false);
        co_await WaitForSeconds{1};
        SayText(Money(CustomerPrice()) + " ?", false);
        // With this cleared, Back leaves the talk instead of returning to the main buttons.
        isTradePanel = false;
        OpenButtons();
        co_return;
    }
    if (count == most - 1) {
        Say(DialogueID::startAngry, false);
        co_await WaitForSeconds{0.5f};
    }
    Say(DialogueID::priceDown, false);
    Show(tradePanel, true);
    ShowTradeEntry();
}

void CarSellPanel::Click_Sell() {
    if (thinking_ || sold_) return;
    OnSellCar();
}

void CarSellPanel::OnSellCar() {
    if (sold_) return;
    Car* c = car.get();
    // The car may have left the sale while the talk ran; stopping here means no money is paid and
    // the customer is not told of a purchase.
    if (!c || !c->carSellableState || !c->carStates.isSelling) {
        Log::Warning("CarSellPanel: the car is no longer on sale; nothing is sold");
        Close();
        return;
    }
    // Set before the calls below, so a sale triggered again from within them does nothing. It
    // stays set until the next Init.
    sold_ = true;
    const float price = currentTradePrice;
    CashManager::AddCash(price);
    if (Customer* talker = customer.get()) talker->OnBuy();
    c->carSellableState->OnSell(price);
    Close();
    if (TimeSeams::AnalyticsEvent)
        TimeSeams::AnalyticsEvent("Car_sell_successfully");
    else
        MissingOnce("analytics");
    // An unset tutorial hook counts as no tutorial, so the ad is requested.
    if (TimeSeams::IsTutorial && TimeSeams::IsTutorial()) {
        Log::Info("======================== Tutorial Disbale Ads ======================");
    } else {
        CarSellSeams::sellCarInterstitialAd();
    }
}

void CarSellPanel::Click_DontSell() {
    if (thinking_ || sold_) return;
    // Refusing releases the customer through OnFree, whereas Back leaves through ExitTalking.
    if (Customer* talker = customer.get()) talker->OnFree();
    Close();
}

void CarSellPanel::Back() {
    if (thinking_ || sold_) return;
    // The first Back closes the offer entry, the next one leaves the talk.
    if (isTradePanel) {
        Click_OpenBargain(false);
        return;
    }
    if (Customer* talker = customer.get()) talker->ExitTalking();
    Close();
}

// Only raises the event; this class does not hide the panel itself.
void CarSellPanel::Close() { EventManager::UIEvents.ToGame.Invoke(); }

void CarSellPanel::Update() {
    Customer* talker = customer.get();
    // halfAngryTime sits on the customer, so the warning comes once per customer even if the panel
    // is reopened. With an angryTime of 60 it comes once currentAngryTime passes 30.
    if (!talker || talker->halfAngryTime) return;
    if (talker->currentAngryTime > talker->angryTime / 2) {
        talker->halfAngryTime = true;
        Say(DialogueID::igoing, false);
    }
}

void CarSellPanel::OnDisable() {
    // A talk cut short (the customer's patience ran out) leaves nothing half-done.
    thinking_ = false;
}
