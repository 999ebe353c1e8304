/*
 * Runs the talk as coroutines started from click handlers. Init binds the car and its seller,
 * clears what the last talk left and starts the opening, which ends in OpenButtons, the point the
 * talk keeps coming back to. From there an offer goes through Click_Bargain and Think, a purchase
 * through BuyingCar, and an inspection through Click_RequestNo, Click_Expertise, Expertise,
 * GoBackToExpertise and OnBackExpertise. The Click_ handlers and Back check Busy, so one step ends
 * before another begins. Prices come from the record the seller shows now, so UpdateAllPanel must
 * run again when that record changes.
 */
#include "game/trading/car_buy_panel.h"

#include <set>

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/cars/car_states/car_buyable_state.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/time_seams.h"
#include "game/frame/tq_helper.h"
#include "game/store/steam_stats_id.h"
#include "game/trading/car_buy_offer.h"
#include "game/trading/car_buying_area.h"
#include "game/trading/car_damage_panel.h"
#include "game/trading/car_information_panel.h"
#include "game/trading/car_sell_offer.h"
#include "game/trading/expertise_manager.h"
#include "game/trading/expertise_raport.h"
#include "game/ui/dialogue_panel.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {

constexpr float kGoodPointChance = 0.8f;

// An unset or expired reference is skipped, so a panel wired without some of its objects still
// works.
void Show(const Ref<GameObject>& go, bool show) {
    if (GameObject* g = go.get()) g->SetActive(show);
}

std::string Money(float value) { return TQHelper::Color(TQHelper::Bold(TQHelper::GetFormatWithDollar(value)), "orange"); }

}  // namespace

bool CarBuyPanel::Locked(const Skill* skill) const { return !skill || skill->isLock; }

// Null unless the seller still has a car: without this check GetData would fall back to the
// claimed copy and show a record that belongs to no car.
const CarData* CarBuyPanel::ShownData() const {
    const CarBuyingArea* seller = customer.get();
    return seller && seller->data() ? &seller->GetData() : nullptr;
}

// The pointer form of any_cast gives null on a mismatch instead of throwing, so an argument that
// holds anything but exactly a Car* is ignored.
void CarBuyPanel::Init(const std::any& argument) {
    if (Car* const* offered = std::any_cast<Car*>(&argument)) Init(*offered);
}

void CarBuyPanel::Init(Car* offered) {
    CarBuyingArea* seller = CarBuyingArea::Of(offered);
    if (!offered || !seller || !seller->data()) {
        Log::Warning("CarBuyPanel: a talk without a car or its seller; back to the game");
        Close();
        return;
    }
    // Stopped before the flags are cleared: a coroutine left from the last talk could otherwise
    // speak into this one or change its flags.
    StopAllCoroutines();
    thinking_ = buying_ = isExpertise = expertise2 = openingDone_ = false;
    car = offered;
    customer = seller;
    // Needs customer, which is set just above, and fills price before the opening speaks it.
    UpdateAllPanel();
    customerCam = seller->cam;
    carCam = offered->carSettings ? offered->carSettings->cameras.buyCam : Ref<GameObject>();

    if (informationSlots.size() > 0) Show(informationSlots[0], Locked(tradeSkill));
    if (informationSlots.size() > 1) Show(informationSlots[1], Locked(showDamageSkill));
    if (DialoguePanel* talk = dialoguePanel.get()) talk->RemoveAllDialogue();
    Show(bargainPanel, false);
    Show(mainPanel, false);
    Show(expertisePanel, false);
    isOpenTradePanel = false;
    Show(specialIDPanel, seller->isSpecialIDBuy);
    if (Text* id = specialIDText.get()) id->text = offered->carData.specialID;
    // An empty feelState means the seller gave no hint, so the text is blanked rather than left
    // from the last seller.
    if (Text* hint = feelText.get()) hint->text = seller->feelState.empty() ? std::string()
                                                  : Localization::Get(seller->feelState == CarBuyingArea::kLooksHonest
                                                                          ? "carBuy_looksHonest"
                                                                          : "carBuy_looksLiar");

    if (CarDamagePanel* damage = damagePanel.get()) damage->Init(seller->GetData());
    Open();
    SetUIShow(true);
    OpenCarCam(false);
    // The highest unlocked skill wins, the same order as in CarBuyOffer::TolerancePercent: with
    // trade2Skill open the level is 2 even if trade1Skill is locked. One of the three states is
    // shown.
    const int level = !Locked(trade2Skill) ? 2 : !Locked(trade1Skill) ? 1 : 0;
    for (int i = 0; i < static_cast<int>(bargainStates.size()); ++i) Show(bargainStates[static_cast<std::size_t>(i)], i == level);
    StartCoroutine(AddFirstDialogue());
}

// Rereads the seller's record and takes both prices from it. A liar who claims 20000 gives a price
// of 20000 and an expertisePrice of 2000; once foundLie is set and the real record says 15000, the
// next call makes price 15000, and offers are judged against that.
void CarBuyPanel::UpdateAllPanel() {
    CarBuyingArea* seller = customer.get();
    if (!seller || !seller->data()) return;
    CarData& shown = seller->GetData();
    if (CarInformationPanel* info = infoPanel.get()) info->Init(shown);
    const bool inspected = seller->isHaveExpertiseRaport;
    Show(acceptForm, inspected);
    Show(acceptFormDesc, inspected);
    Show(notAcceptForm, !inspected);
    Show(notAcceptFormDesc, !inspected);
    price = shown.customerSellPrice;
    expertisePrice = price * kExpertiseShare;
}

// Picks a random line for the id and puts value in place of its first "{0}". An id without a line
// is passed over in silence, and the talk goes on.
void CarBuyPanel::Say(DialogueID id, bool player, const std::string& value) {
    const Dialogues& lines = dialogueContainer ? *dialogueContainer : Dialogues::Shipped();
    std::optional<std::string> line = lines.GetRandomDilaogueByID(id);
    if (!line) return;
    if (const std::size_t at = line->find("{0}"); at != std::string::npos) line->replace(at, 3, value);
    if (DialoguePanel* talk = dialoguePanel.get()) talk->AddDialogue(*line, player);
}

Routine CarBuyPanel::AddFirstDialogue() {
    co_await WaitForSeconds{1};
    Say(DialogueID::hi, true);
    co_await WaitForSeconds{0.3f};
    Say(DialogueID::hi, false);
    if (const CarData* shown = ShownData()) {
        const CarData::CarDataItem good = shown->GetGoodPart();
        // The seller boasts in at most 80 percent of talks, and only if the record it shows has a
        // good point. A liar therefore praises its claimed record.
        if (Random::value() < kGoodPointChance && good != CarData::CarDataItem::None) {
            co_await WaitForSeconds{0.3f};
            if (good == CarData::CarDataItem::Damage) {
                Say(DialogueID::hasLowDamage, false);
            } else if (good == CarData::CarDataItem::Mileage) {
                Say(DialogueID::hasLowMil, false);
            } else if (good == CarData::CarDataItem::Kit && car && !car->carData.currentKits.empty()) {
                const CarData::CarKit kit = TQHelper::GetRandomItemToList(car->carData.currentKits);
                Say(DialogueID::hasKit, false, TQHelper::GetLocalizeCarKit(CarEnumName(kit)));
            }
        }
    }
    co_await WaitForSeconds{0.7f};
    Say(DialogueID::carPrice, false, Money(price));
    const CarBuyingArea* seller = customer.get();
    // Tells the player in advance why the bargain button will be dim: OpenButtons applies the same
    // three conditions.
    if (!seller || !seller->IsTradable() || Locked(tradeSkill)) {
        co_await WaitForSeconds{0.7f};
        Say(DialogueID::dontWantBargain, false);
    }
    co_await WaitForSeconds{1};
    OpenButtons();
}

// Without a group of its own the button's CanvasGroup is looked up, so a button that has one is
// dimmed as well as blocked.
void CarBuyPanel::SetUsable(Button* button, CanvasGroup* group, bool usable) {
    if (button) button->interactable = usable;
    if (!group && button) group = button->GetComponent<CanvasGroup>();
    if (group) {
        group->alpha = usable ? 1.0f : kDisabledAlpha;
        group->interactable = usable;
    }
}

// Puts the talk back to its main choices and works out afresh which of them can be used, since
// cash, patience and the inspection may have changed since the last call. It also closes the
// bargain and number forms, so callers need not do that first.
void CarBuyPanel::OpenButtons() {
    openingDone_ = true;
    Show(mainPanel, true);
    Show(bargainPanel, false);
    Show(expertisePanel, false);
    isOpenTradePanel = false;
    const CarBuyingArea* seller = customer.get();
    const CarData* shown = ShownData();
    SetUsable(buyButton.get(), nullptr, shown && CashManager::CheckCash(shown->customerSellPrice));
    const bool inspected = seller && seller->isHaveExpertiseRaport;
    Show(requestExpertisePanel, !inspected);
    Show(openExpertiseRaportBttn, inspected);
    if (!inspected) {
        // Once the number is paid for, the inspection stays open to a player without cash, and its
        // price is hidden because nothing more is charged.
        const bool bought = seller && seller->isSpecialIDBuy;
        const bool usable = !Locked(showDamageSkill) && (bought || CashManager::CheckCash(expertisePrice));
        SetUsable(requestExpertiseButton.get(), nullptr, usable);
        if (Text* t = expertiseText.get()) {
            t->text = Money(expertisePrice);
            t->gameObject()->SetActive(!bought);
        }
        if (CanvasGroup* g = expertiseTextCanvas.get()) g->alpha = usable ? 1.0f : kDisabledAlpha;
    }
    SetUsable(openBargainButton.get(), nullptr, seller && seller->IsTradable() && !Locked(tradeSkill));
}

void CarBuyPanel::Click_OpenBargainPanel(bool open) {
    if (Busy()) return;
    const CarBuyingArea* seller = customer.get();
    // Only opening is checked. Closing must work even after the seller's patience has run out, or
    // the player could not leave the form.
    if (open && (Locked(tradeSkill) || !seller || !seller->IsTradable())) return;
    isOpenTradePanel = open;
    Show(bargainPanel, open);
    if (open) {
        if (InputField* field = tradeField.get()) field->text.clear();
        if (Text* info = tradeInfoText.get()) info->text.clear();
        SetUsable(offerButton.get(), nullptr, true);
        if (InputField* field = tradeField.get()) field->interactable = true;
        Show(mainPanel, false);
    } else {
        OpenButtons();
    }
}

// Turns away what is not worth asking: empty text, no number, more than the price, more than the
// player's cash. None of these reaches Think, so none costs the seller's patience.
void CarBuyPanel::Click_Bargain() {
    if (Busy() || !isOpenTradePanel) return;
    const InputField* field = tradeField.get();
    const std::string text = field ? field->text : std::string();
    if (text.empty()) return;
    const std::optional<float> offer = CarSellOffer::Parse(text);
    Text* info = tradeInfoText.get();
    if (!offer) {
        if (info) info->text = Localization::Get("carBuy_offerNotANumber");
        return;
    }
    // With a tolerance of 0 a lower offer is judged TooLow, which is ignored here on purpose:
    // whether it is too low is for the seller to say in Think.
    if (CarBuyOffer::Judge(*offer, price, 0) == CarBuyOffer::Verdict::AboveAskingPrice) {
        if (info) info->text = Localization::Get("carBuy_offerAbovePrice");
        return;
    }
    if (!CashManager::CheckCash(*offer)) {
        if (info) info->text = Localization::Get("carBuy_offerNoMoney");
        return;
    }
    currentTradePrice = *offer;
    if (InputField* f = tradeField.get()) f->interactable = false;
    SetUsable(offerButton.get(), nullptr, false);
    // Set before the coroutine starts, so a second click cannot send another offer while this one
    // is being considered.
    thinking_ = true;
    StartCoroutine(Think(*offer));
}

// Answers one offer after a pause. It ends in one of three ways: a purchase at the offered price,
// the main buttons when patience is used up, or the form unlocked for another try. Each of them
// clears thinking_, without which the panel would stay blocked.
Routine CarBuyPanel::Think(float offer) {
    EventManager::AddStats.Invoke(SteamStatsID::bargain_count);
    Say(DialogueID::bargainPrice, true, Money(offer));
    co_await WaitForSeconds{0.5f};
    Say(DialogueID::think, false);
    co_await WaitForSeconds{static_cast<float>(Random::Range(1, 3))};
    // The skills are read at the moment of the answer. With a price of 10000 and only trade1Skill
    // open the tolerance is 10 percent, so 9000 is accepted and 8900 refused.
    const float tolerance = CarBuyOffer::TolerancePercent(!Locked(trade1Skill), !Locked(trade2Skill));
    if (CarBuyOffer::Judge(offer, price, tolerance) == CarBuyOffer::Verdict::Accepted) {
        thinking_ = false;
        StartCoroutine(BuyingCar(offer));
        co_return;
    }
    Say(DialogueID::negativeBargain, false);
    CarBuyingArea* seller = customer.get();
    if (seller) ++seller->bargainCount;
    const int count = seller ? seller->bargainCount : 0;
    const int most = seller ? seller->bargainMaxCount : 0;
    // With a bargainMaxCount of 3, the first two refusals allow another offer and the third ends
    // the bargaining. Without a seller both numbers are 0, which ends it too.
    if (count >= most) {
        Say(DialogueID::dontWantBargain, false);
        thinking_ = false;
        OpenButtons();
        co_return;
    }
    // One refusal is left. The warning is given only to a player with trade2Skill; others get no
    // notice.
    if (count == most - 1 && !Locked(trade2Skill)) Say(DialogueID::startAngry, false);
    co_await WaitForSeconds{0.5f};
    if (InputField* f = tradeField.get()) f->interactable = true;
    SetUsable(offerButton.get(), nullptr, true);
    thinking_ = false;
}

// Pays price as UpdateAllPanel last set it, not an earlier offer.
void CarBuyPanel::Click_Buy() {
    if (Busy() || !CashManager::CheckCash(price)) return;
    StartCoroutine(BuyingCar(price));
}

// Both ways of buying meet here. buying_ stays set through the pause and, on success, through
// Close, so no second payment can start; OnDisable or the next Init clears it. A refused payment
// clears it at once and brings the buttons back.
Routine CarBuyPanel::BuyingCar(float atPrice) {
    buying_ = true;
    Say(DialogueID::buyDone, false);
    if (InputField* f = tradeField.get()) f->interactable = false;
    SetUsable(offerButton.get(), nullptr, false);
    Show(mainPanel, false);
    Show(bargainPanel, false);
    co_await WaitForSeconds{0.5f};
    // Looked up after the wait, since the car or seller may have gone in the meantime.
    Car* c = car.get();
    CarBuyingArea* seller = customer.get();
    // The money is checked again by the car at the moment of payment.
    if (!c || !c->carBuyableState || c->CurrentStateID() != CarStateBase::ID::Buyable ||
        !c->carBuyableState->OnBuy(atPrice)) {
        Log::Warning("CarBuyPanel: the purchase did not go through; nothing was paid");
        buying_ = false;
        OpenButtons();
        co_return;
    }
    // A lie the inspection has brought to light is no scam: the player then bought at the real
    // record's price.
    const bool scammed = seller && seller->isLiar && !seller->foundLie;
    if (seller) seller->isTalking = false;
    if (scammed) {
        EventManager::AddStats.Invoke(SteamStatsID::expertise_scam);
        Log::Info(TQHelper::Color(TQHelper::Bold("SCAM!"), "red"));
    }
    TimeSeams::AnalyticsEvent("Car_Buy_successfully");
    Close();
}

void CarBuyPanel::BuySpecialID() {
    Show(specialIDPanel, true);
    if (CarBuyingArea* seller = customer.get()) seller->isSpecialIDBuy = true;
}

void CarBuyPanel::Click_RequestNo() {
    if (Busy() || Locked(showDamageSkill)) return;
    CarBuyingArea* seller = customer.get();
    if (!seller) return;
    // The number is charged once per seller. isSpecialIDBuy lives on the seller, so a player who
    // backs out of the form, or talks again to the same seller, gets it without paying twice.
    if (!seller->isSpecialIDBuy) {
        if (!CashManager::CheckCash(expertisePrice)) return;
        CashManager::AddCash(-expertisePrice);
        BuySpecialID();
    }
    Show(mainPanel, false);
    SetUsable(requestExpertiseButton.get(), nullptr, false);
    Show(specialIDPanel, true);
    Show(expertisePanel, true);
    if (InputField* field = specialField.get()) field->text.clear();
}

void CarBuyPanel::Click_Expertise() {
    if (Busy()) return;
    const Car* c = car.get();
    const InputField* field = specialField.get();
    // The text must match character for character. An empty number is refused first, as an empty
    // field would otherwise match it.
    if (!c || !field || c->carData.specialID.empty() || field->text != c->carData.specialID) return;
    StartCoroutine(Expertise());
}

// isExpertise keeps Busy true from here until OnBackExpertise, so Back does nothing while the car
// is being inspected; GoBackToExpertise is the way out.
Routine CarBuyPanel::Expertise() {
    isExpertise = true;
    Show(expertisePanel, false);
    EventManager::AddStats.Invoke(SteamStatsID::expertise_car);
    SetUIShow(false);
    ExpertiseManager* manager = FindObjectOfType<ExpertiseManager>(true);
    if (manager)
        manager->SetExpertise(this, car.get());
    else
        Log::Warning("CarBuyPanel: no inspection area in the scene; the report is shown where the car stands");
    co_await WaitForSeconds{3};
    CarBuyingArea* seller = customer.get();
    ExpertiseRaport* report = expertiseRaport.get();
    if (report && seller && seller->data()) {
        report->gameObject()->SetActive(true);
        // The report gets the real record and the claimed one side by side. For an honest seller
        // the second is a plain copy of the first.
        report->Init(*seller->data(), seller->newData);
    }
}

// Serves two cases. With expertise2 set the player was rereading an old report, and only the panel
// comes back. Otherwise a first inspection ends, and the seller's flags are set before the return
// so that UpdateAllPanel then reads the real record.
void CarBuyPanel::GoBackToExpertise() {
    ExpertiseRaport* report = expertiseRaport.get();
    if (!expertise2) {
        if (!isExpertise) return;
        if (report) report->gameObject()->SetActive(false);
        if (CarBuyingArea* seller = customer.get()) {
            // Set for honest sellers too, where it changes nothing, as GetData already gives the
            // real record.
            seller->foundLie = true;
            seller->isHaveExpertiseRaport = true;
        }
        ExpertiseManager* manager = FindObjectOfType<ExpertiseManager>(true);
        if (manager)
            manager->GoBack();
        else
            OnBackExpertise();
        return;
    }
    SetUIShow(true);
    if (report) report->gameObject()->SetActive(false);
    expertise2 = false;
    OpenButtons();
}

// Clearing the flag first makes a second call do nothing, so the verdict is not spoken twice.
void CarBuyPanel::OnBackExpertise() {
    if (!isExpertise) return;
    isExpertise = false;
    SetUIShow(true);
    UpdateAllPanel();
    if (CarDamagePanel* damage = damagePanel.get())
        if (const CarData* shown = ShownData()) damage->Init(*shown);
    const ExpertiseRaport* report = expertiseRaport.get();
    StartCoroutine(ExpertiseBackDialogue(!report || report->IsResultOK));
}

Routine CarBuyPanel::ExpertiseBackDialogue(bool clean) {
    thinking_ = true;  // the verdict is spoken before anything else can be done
    Say(DialogueID::lookExpertise, true);
    co_await WaitForSeconds{0.5f};
    Say(clean ? DialogueID::expertiseOK : DialogueID::foundLie, true);
    co_await WaitForSeconds{0.5f};
    if (!clean) {
        Say(DialogueID::apologize, false);
        co_await WaitForSeconds{0.5f};
        // The price is now the real one, because foundLie was set before this dialogue started.
        if (const CarData* shown = ShownData()) Say(DialogueID::newBuyPrice, false, Money(shown->customerSellPrice));
        co_await WaitForSeconds{0.5f};
    }
    thinking_ = false;
    OpenButtons();
}

void CarBuyPanel::Click_LookExpertise() {
    if (Busy()) return;
    CarBuyingArea* seller = customer.get();
    ExpertiseRaport* report = expertiseRaport.get();
    if (!seller || !seller->isHaveExpertiseRaport || !report || !seller->data()) return;
    SetUIShow(false);
    report->gameObject()->SetActive(true);
    report->Init(*seller->data(), seller->newData);
    // Busy stays false while rereading, so Back works and is sent to GoBackToExpertise by this
    // flag.
    expertise2 = true;
}

void CarBuyPanel::Click_CarCam() {
    if (Busy()) return;
    OpenCarCam(true);
}

// Switches between the car's camera and the seller's. Init calls it too, and openingDone_ keeps
// the main buttons from appearing there before the opening has ended.
void CarBuyPanel::OpenCarCam(bool on) {
    Show(carCam, on);
    Show(customerCam, !on);
    Show(rightInformaation, on);
    isCarCam = on;
    if (on)
        Show(mainPanel, false);
    else if (openingDone_)
        OpenButtons();
}

// Leaves one layer per press, innermost first: car camera, bargain form, reread report, number
// form, and at last the talk itself.
void CarBuyPanel::Back() {
    if (Busy()) return;
    if (isCarCam) {
        OpenCarCam(false);
        return;
    }
    if (isOpenTradePanel) {
        Click_OpenBargainPanel(false);
        return;
    }
    if (expertise2) {
        GoBackToExpertise();
        return;
    }
    if (GameObject* panel = expertisePanel.get(); panel && panel->activeSelf()) {
        OpenButtons();
        return;
    }
    // Ends the talk on the car's side only while it is still for sale; after that state has
    // changed there is no talk to end.
    if (Car* c = car.get(); c && c->carBuyableState && c->CurrentStateID() == CarStateBase::ID::Buyable)
        c->carBuyableState->EndTalkSeller();
    Close();
}

void CarBuyPanel::Close() {
    Show(carCam, false);
    Show(customerCam, false);
    EventManager::UIEvents.ToGame.Invoke();
}

void CarBuyPanel::SetUIShow(bool show) { Show(body, show); }

// A talk cut off in the middle of a wait would otherwise leave the panel locked. isExpertise is
// left to Init.
void CarBuyPanel::OnDisable() {
    thinking_ = false;
    buying_ = false;
}
