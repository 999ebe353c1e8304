/*
 * Runs the tuning panel: it previews changes on the served car, takes payment and stores what was
 * bought. Init binds the bay and its car, then RestoreAll loads the stored settings into the
 * controls. For everything but kits, an Update method shows a choice on the car, a Pending method
 * compares it with the stored value, and a Buy method pays before it stores. Pay is the single
 * point where money leaves the player. Close drops unpaid previews and gives the car and the bay
 * back.
 */
#include "game/business/tuning_panel.h"

#include "game/store/steam_achievement_id.h"

#include <cctype>
#include <cmath>

#include "game/business/tuning_area.h"
#include "game/business/tuning_light_picker.h"
#include "game/business/tuning_slot.h"
#include "game/business/service_area_seams.h"
#include "game/cars/car.h"
#include "game/cars/car_number_plate.h"
#include "game/cars/car_tuning.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_seams.h"
#include "game/frame/tq_helper.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace {

// Slider differences up to 0.0001 count as no change, so float rounding alone does not offer a
// purchase.
constexpr float kSameSetting = 1e-4f;

void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.get()) text->text = s;
}

void Interactable(const Ref<Button>& b, bool on) {
    if (Button* button = b.get()) button->interactable = on;
}

// Callers pass the car's stored value as the fallback, so a missing slider reads as unchanged.
float SliderValue(const Ref<Slider>& s, float fallback) { return s ? s->value() : fallback; }

std::string Money(float price) { return TQHelper::GetFormatWithDollar(price); }

CarTuning* TuningOf(Car* car) { return car ? car->carTuning : nullptr; }

}  // namespace

CarData* TuningPanel::carData() const {
    Car* c = car.get();
    return c ? &c->carData : nullptr;
}

void TuningPanel::Init(const std::any& argument) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The
    // argument must hold exactly a TuningArea*; a null one inside it goes on to the other Init,
    // which refuses it.
    if (TuningArea* const* a = std::any_cast<TuningArea*>(&argument)) {
        Init(*a);
        return;
    }
    Log::Warning("TuningPanel: opened without a tuning bay");
    Close();
}

void TuningPanel::Init(TuningArea* tuningArea) {
    // Area and car are set before the check below because Close works from them: a refused opening
    // must still leave the bay and put the car back in its earlier state.
    area = tuningArea;
    Car* served = tuningArea ? tuningArea->currentCar.get() : nullptr;
    car = served;
    if (!served || !served->carTuning) {
        Log::Warning("TuningPanel: the bay serves no car that can be tuned; the panel does not open");
        Close();
        return;
    }
    SetText(suspensionPriceTxt, Money(tuningArea->GetSuspensionPrice()));
    SetText(lightPriceTxt, Money(tuningArea->GetLightPrice()));
    SetText(platePriceTxt, Money(tuningArea->GetPlatePrice()));
    for (TuningSlot* slot : AllSlots()) {
        // Gives each slot its way back to this panel, which handles the purchase in
        // BuyKitFromSlot.
        slot->tuningPanel = this;
        if (Text* name = slot->kitName.get()) name->text = TQHelper::GetLocalizeCarKit(CarEnumName(slot->kit));
    }
    Open();
    // Runs on every opening, so choices left from the previous car do not appear as pending
    // changes on this one.
    RestoreAll();
    SelectPanel(0);
}

// Gathers the three slot lists into one and leaves out empty references, so callers can use the
// pointers unchecked.
std::vector<TuningSlot*> TuningPanel::AllSlots() const {
    std::vector<TuningSlot*> out;
    for (const auto* list : {&wheelKits, &steerWheelKit, &otherKit})
        for (const Ref<TuningSlot>& s : *list)
            if (s) out.push_back(s.get());
    return out;
}

// Brings the controls and the car back to the stored settings. The selected light, plate design
// and wheel must be reloaded before the panel refreshes at the end, since those compare the
// selections with the record to set the buttons.
void TuningPanel::RestoreAll() {
    CarData* data = carData();
    if (!data) return;
    if (Slider* s = frontSuspension.get()) s->setValue(data->frontSuspension, false);
    if (Slider* s = rearSuspension.get()) s->setValue(data->rearSuspension, false);
    if (CarTuning* tuning = TuningOf(car.get())) {
        tuning->RestoreAll();
        selectedFrontLight = tuning->StoredFrontLight();
    }
    plateTypeID = data->plateType;
    if (InputField* field = plateField.get()) field->text = data->plateNumber;
    if (TuningLightPicker* picker = headLightPicker.get()) picker->SetColor(selectedFrontLight);
    selectedWheel = data->wheelModelType;
    UpdateKitsPanel();
    UpdateLightPanel();
    UpdatePlatePanel();
    UpdateSuspensionPanel();
    UpdateWheelModelPanel();
}

void TuningPanel::SelectPanel(int tab) {
    // An index without a tab leaves the current tab, lights and cameras as they are.
    if (tab < 0 || tab >= static_cast<int>(panels.size())) return;
    currentTab = tab;
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (GameObject* p = panels[i].get()) p->SetActive(static_cast<int>(i) == tab);
    // Both calls run on every switch, so leaving a tab also undoes its effect: going from tab 2 to
    // tab 3 passes false for the low lights and true for the plate view.
    if (Car* c = car.get(); c && c->dvkController) c->dvkController->OpenLowLightForTuning(tab == kLightTab);
    if (TuningArea* a = area.get()) a->OpenPlateState(tab == kPlateTab);
}

// ---- kits ----

bool TuningPanel::CanBuyKit(CarKit kit) const {
    const CarData* data = carData();
    const TuningArea* a = area.get();
    // This tests only that the kit has a price index. If the bay's price list is shorter than that
    // index, GetKitPrice gives -1 and Pay turns the purchase down.
    if (!data || !a || TuningArea::KitPriceIndex(kit) < 0 || data->CheckHaveKit(kit)) return false;
    // Wheel kits fit every car; the others only a model that can take them.
    return CarTuning::WheelTypeOf(kit) >= 0 || data->AddableKitForTuning(kit);
}

void TuningPanel::UpdateKitsPanel() {
    const CarData* data = carData();
    const TuningArea* a = area.get();
    if (!data || !a) return;
    // A wheel slot is in one of three states: not owned shows the buy button, owned but not
    // mounted enables the add button, and owned and mounted shows the fitted label.
    for (std::size_t i = 0; i < wheelKits.size(); ++i) {
        TuningSlot* slot = wheelKits[i].get();
        if (!slot) continue;
        slot->ShowNotAddPanel(false);
        const bool owned = data->CheckHaveKit(slot->kit);
        slot->OpenBuyButton(!owned, a->GetKitPrice(slot->kit));
        // Only a kit the car owns can be put on, and the one on it needs no adding.
        const bool onCar = owned && data->currentWheelType == CarTuning::WheelTypeOf(slot->kit);
        slot->SetAddButton(owned && !onCar);
        if (GameObject* label = slot->fittedLabel.get()) label->SetActive(onCar);
    }
    for (const auto* list : {&steerWheelKit, &otherKit})
        for (const Ref<TuningSlot>& s : *list) {
            TuningSlot* slot = s.get();
            if (!slot) continue;
            // These kits have no separate mounting step: buying one fits it, so the add button
            // stays off.
            slot->SetAddButton(false);
            const bool fittable = data->AddableKitForTuning(slot->kit);
            slot->ShowNotAddPanel(!fittable);
            // For a kit the model cannot take, the buy button is not touched; the panel switched
            // on above marks the slot instead.
            if (fittable) slot->OpenBuyButton(!data->CheckHaveKit(slot->kit), a->GetKitPrice(slot->kit));
            if (GameObject* label = slot->fittedLabel.get()) label->SetActive(fittable && data->CheckHaveKit(slot->kit));
        }
}

void TuningPanel::SelectWheelKits(int slot) {
    static constexpr CarKit kWheelKits[] = {CarKit::DefaultKit, CarKit::RacingKit, CarKit::DriftKit};
    CarData* data = carData();
    CarTuning* tuning = TuningOf(car.get());
    // The bound of 2 matches the three entries of kWheelKits, so both must change together.
    if (slot < 0 || slot > 2 || !data || !tuning) return;
    const CarKit kit = kWheelKits[slot];
    // No money is taken on this path, so ownership has to be checked here; otherwise mounting
    // would give the kit away.
    if (!data->CheckHaveKit(kit)) {
        Log::Warning("TuningPanel: the car does not own the " + std::string(CarEnumName(kit)) + "; buy it first");
        return;
    }
    tuning->BuyAndUseKit(kit);
    PlayEffect();
    UpdateKitsPanel();
}

void TuningPanel::BuyKitFromSlot(TuningSlot& slot) {
    const TuningArea* a = area.get();
    // The slot's button may be out of date, so the conditions are tested again at the click. Each
    // refusal redraws the slots to match the present state.
    if (!a || !CanBuyKit(slot.kit)) {
        UpdateKitsPanel();
        return;
    }
    // The price of now, not the one the slot showed when the panel opened.
    if (!Pay(a->GetKitPrice(slot.kit), /*modified=*/true)) {
        UpdateKitsPanel();
        return;
    }
    // Reached only after Pay has succeeded, because BuyKit itself takes no money.
    BuyKit(slot.kit);
}

void TuningPanel::BuyKit(CarKit kit) {
    PlayEffect();
    CarTuning* tuning = TuningOf(car.get());
    // A kit without a price index is neither counted as a service nor fitted.
    if (tuning && TuningArea::KitPriceIndex(kit) >= 0) {
        if (TuningArea* a = area.get()) a->BuyTuning();
        tuning->BuyKit(kit);
    }
    UpdateKitsPanel();
}

// ---- payment and effect ----

bool TuningPanel::Pay(float price, bool modified) {
    Car* c = car.get();
    // isfinite comes first because NaN would pass the test for a negative price. The negative test
    // turns away the -1 that the bay returns for things not for sale.
    if (!c || !std::isfinite(price) || price < 0 || !CashManager::CheckCash(price)) return false;
    // Both totals are raised only after every check has passed, so a refused payment leaves the
    // record unchanged. A modification counts in both: a 96 wheel kit adds 96 to the expenses and
    // 96 to the modifications.
    c->carData.expenseIncurred += price;
    if (modified) c->carData.modifiedIncurred += price;
    // A price of 0 is a valid purchase that moves no cash, such as a plate at 100 per cent
    // discount: 30 - 30 = 0.
    if (price > 0) CashManager::AddCash(-price);
    return true;
}

void TuningPanel::PlayEffect() {
    if (Car* c = car.get()) {
        // A little swell of the car that got something new.
        Transform& t = c->transform();
        // A second purchase can interrupt a running swell. Stopping it and resetting the scale to
        // 1 keeps the car from staying enlarged or growing from a half-finished size.
        Tweens::Kill(c->gameObject());
        t.setLocalScale(glm::vec3(1.0f));
        // The car grows by 5 per cent in 0.15 seconds, and the completion callback shrinks it back
        // in 0.1, so the whole effect lasts a quarter of a second.
        Tweens::Scale(t, glm::vec3(1.05f), 0.15f).OnComplete([&t] { Tweens::Scale(t, glm::vec3(1.0f), 0.1f); });
    }
    TuningArea* a = area.get();
    AudioSource* sound = a ? a->kitSound.get() : nullptr;
    if (!sound) return;
    sound->pitch = Random::Range(0.8f, 1.2f);
    sound->Play();
}

void TuningPanel::Analytics(const char* eventName) { TimeSeams::AnalyticsEvent(eventName); }

// ---- suspension ----

bool TuningPanel::SuspensionPending() const {
    const CarData* data = carData();
    if (!data) return false;
    // One moved slider is enough. With 0.30 stored and the slider at 0.35, the difference of 0.05
    // is above kSameSetting and the change is pending.
    return std::fabs(SliderValue(frontSuspension, data->frontSuspension) - data->frontSuspension) > kSameSetting ||
           std::fabs(SliderValue(rearSuspension, data->rearSuspension) - data->rearSuspension) > kSameSetting;
}

// Shows the slider positions on the car without payment. The refresh that follows compares the
// sliders with the record, so the record must keep the paid setting until BuySuspensions stores a
// new one.
void TuningPanel::OnSuspensionChanged() {
    CarData* data = carData();
    if (!data) return;
    if (CarTuning* tuning = TuningOf(car.get()))
        tuning->UpdateSuspension(SliderValue(frontSuspension, data->frontSuspension),
                                 SliderValue(rearSuspension, data->rearSuspension));
    UpdateSuspensionPanel();
}

void TuningPanel::UpdateSuspensionPanel() {
    const TuningArea* a = area.get();
    const bool pending = SuspensionPending();
    Interactable(suspensionRestoreBttn, pending);
    // Restoring needs only a pending change, while buying also needs a bay and enough cash.
    Interactable(suspensionBuyBttn, pending && a && CashManager::CheckCash(a->GetSuspensionPrice()));
}

void TuningPanel::BuySuspensions() {
    CarData* data = carData();
    TuningArea* a = area.get();
    CarTuning* tuning = TuningOf(car.get());
    // Pay stands last in the chain: the && stops at the first failed condition, so money is taken
    // only when the setting can be stored.
    if (data && a && tuning && SuspensionPending() && Pay(a->GetSuspensionPrice(), false)) {
        tuning->SetSuspension(SliderValue(frontSuspension, data->frontSuspension),
                              SliderValue(rearSuspension, data->rearSuspension));
        // The record holds the setting as stored (clamped); the sliders show it.
        if (Slider* s = frontSuspension.get()) s->setValue(data->frontSuspension, false);
        if (Slider* s = rearSuspension.get()) s->setValue(data->rearSuspension, false);
        PlayEffect();
        a->UpdateAchievement();
        Analytics("Buy_Suspensions_successfully");
    }
    // The three panels are refreshed whether or not the purchase went through, since their buy
    // buttons depend on the cash, which may just have dropped.
    UpdateLightPanel();
    UpdatePlatePanel();
    UpdateSuspensionPanel();
}

void TuningPanel::RestoreSuspension() {
    CarData* data = carData();
    if (!data) return;
    if (Slider* s = frontSuspension.get()) s->setValue(data->frontSuspension, false);
    if (Slider* s = rearSuspension.get()) s->setValue(data->rearSuspension, false);
    // Moving the sliders back is not enough; this call puts the stored height back on the car and
    // disables the buttons.
    OnSuspensionChanged();
}

// ---- wheel model ----

void TuningPanel::UpdateWheelModel(int index) {
    // Set before the refresh below, which compares it with the record's wheel model.
    selectedWheel = index;
    if (CarTuning* tuning = TuningOf(car.get())) tuning->UpdateWheelModel(index);
    UpdateWheelModelPanel();
}

void TuningPanel::UpdateWheelModelPanel() {
    const CarData* data = carData();
    const TuningArea* a = area.get();
    const bool pending = data && a && selectedWheel != data->wheelModelType;
    // The price is looked up only for a pending choice, so a missing price is not logged while
    // nothing is selected. A model without a price gives -1, which leaves the price text blank and
    // the buy button off, though restoring stays possible.
    const float price = pending ? a->GetWheelPrice(selectedWheel) : 0;
    SetText(wheelPriceTxt, pending && price >= 0 ? Money(price) : std::string());
    Interactable(wheelRestoreBttn, pending);
    Interactable(wheelBuyBttn, pending && price >= 0 && CashManager::CheckCash(price));
}

void TuningPanel::BuyWheelModel() {
    CarData* data = carData();
    TuningArea* a = area.get();
    CarTuning* tuning = TuningOf(car.get());
    if (data && a && tuning && selectedWheel != data->wheelModelType) {
        const float price = a->GetWheelPrice(selectedWheel);
        if (price >= 0 && Pay(price, true)) {
            tuning->SetWheelModel(selectedWheel);
            PlayEffect();
            a->UpdateAchievement();
            Analytics("Buy_WheelModel_successfully");
        }
    }
    // Runs after a refusal too. It shows the selected model again and works out the buttons anew:
    // after a purchase the selection matches the record, after a refusal it is still pending.
    UpdateWheelModel(selectedWheel);
}

void TuningPanel::RestoreWheel() {
    CarData* data = carData();
    if (!data) return;
    // Going through UpdateWheelModel resets the selection, the car and the buttons together.
    UpdateWheelModel(data->wheelModelType);
}

// ---- headlight ----

bool TuningPanel::LightPending() const {
    const CarTuning* tuning = TuningOf(car.get());
    if (!tuning || !carData()) return false;
    // Comparing hex text ignores colour differences too small to change it, so tiny float
    // differences do not count as a new colour.
    return TQHelper::GetHexByColor(selectedFrontLight) != TQHelper::GetHexByColor(tuning->StoredFrontLight());
}

void TuningPanel::UpdateLightColor(const ::Color& colour) {
    // A colour arriving while the panel is hidden must not repaint the car or replace the
    // selection.
    if (!gameObject()->activeInHierarchy()) return;
    selectedFrontLight = colour;
    if (CarTuning* tuning = TuningOf(car.get())) tuning->UpdateFrontLight(colour);
    UpdateLightPanel();
}

void TuningPanel::UpdateLightPanel() {
    const TuningArea* a = area.get();
    const bool pending = LightPending();
    Interactable(lightRestoreBttn, pending);
    Interactable(lightBuyBttn, pending && a && CashManager::CheckCash(a->GetLightPrice()));
}

void TuningPanel::BuyLight() {
    TuningArea* a = area.get();
    CarTuning* tuning = TuningOf(car.get());
    // As with the suspension, Pay comes last, so a colour equal to the stored one costs nothing.
    if (a && tuning && LightPending() && Pay(a->GetLightPrice(), false)) {
        tuning->SetFrontLight(selectedFrontLight);
        a->UpdateAchievement();
        Analytics("Buy_Light_successfully");
    }
    UpdateLightPanel();
    UpdatePlatePanel();
    UpdateSuspensionPanel();
}

void TuningPanel::RestoreLight() {
    CarTuning* tuning = TuningOf(car.get());
    if (!tuning) return;
    tuning->RestoreFrontLight();
    // The selection is read back from the tuning so that LightPending turns false. The picker's
    // SetColor raises no event, so this does not come round again through UpdateLightColor.
    selectedFrontLight = tuning->StoredFrontLight();
    if (TuningLightPicker* picker = headLightPicker.get()) picker->SetColor(selectedFrontLight);
    UpdateLightPanel();
}

// ---- number plate ----

bool TuningPanel::ValidPlate(const std::string& text) {
    // The empty test must come first, since front and back are undefined on an empty string. "AB
    // 123" passes, while "AB 12345" is refused because it has 8 characters.
    if (text.empty() || text.size() > kPlateLength || text.front() == ' ' || text.back() == ' ') return false;
    // The unsigned type matters: isupper and isdigit are undefined for negative values, which a
    // plain char can hold for bytes above 127.
    for (unsigned char ch : text)
        if (!(std::isupper(ch) || std::isdigit(ch) || ch == ' ')) return false;
    return true;
}

bool TuningPanel::PlatePending() const {
    const CarData* data = carData();
    const InputField* field = plateField.get();
    if (!data) return false;
    // Without an input field the stored number stands in, so only a changed design can be pending.
    const std::string text = field ? field->text : data->plateNumber;
    return text != data->plateNumber || plateTypeID != data->plateType;
}

void TuningPanel::UpdatePlateNumber(const std::string& text) {
    // Plates are written in capitals; what the player types is shown so.
    std::string upper = text;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (InputField* field = plateField.get(); field && field->text != upper) field->text = upper;
    // The text is previewed even when it does not make a valid plate, so a half-typed number can
    // be seen; validity only limits buying. The number goes to the car and to the bay's preview
    // plate, which must show the same.
    if (CarTuning* tuning = TuningOf(car.get())) tuning->UpdatePlateNumber(upper);
    if (TuningArea* a = area.get())
        if (GameObject* preview = a->plate.get())
            if (auto* plate = preview->GetComponent<CarNumberPlate>()) plate->UpdatePlate(upper);
    UpdatePlatePanel();
}

void TuningPanel::UpdatePlateType(int design) {
    // The design stays between 0 and kPlateTypes - 1; anything else keeps the present one.
    if (design < 0 || design >= kPlateTypes) return;
    plateTypeID = design;
    if (CarTuning* tuning = TuningOf(car.get())) tuning->UpdatePlateType(design);
    if (TuningArea* a = area.get())
        if (GameObject* preview = a->plate.get())
            if (auto* plate = preview->GetComponent<CarNumberPlate>()) plate->UpdatePlateType(design);
    UpdatePlatePanel();
}

// The remainder of a negative number is negative in C++, so kPlateTypes is added before the second
// remainder. From design 0, a step of -1 gives (-1 + 14) % 14 = 13, and from 13 a step of 1 gives
// 0.
void TuningPanel::NextPlateType(int step) { UpdatePlateType(((plateTypeID + step) % kPlateTypes + kPlateTypes) % kPlateTypes); }

void TuningPanel::UpdatePlatePanel() {
    const TuningArea* a = area.get();
    const InputField* field = plateField.get();
    const bool pending = PlatePending();
    const bool valid = !field || ValidPlate(field->text);
    // Designs count from 0 inside but are shown from 1, so design 0 reads "1 / 14".
    SetText(plateTypeTxt, std::to_string(plateTypeID + 1) + " / " + std::to_string(kPlateTypes));
    Interactable(plateRestoreBttn, pending);
    Interactable(plateBuyBttn, pending && valid && a && CashManager::CheckCash(a->GetPlatePrice()));
}

void TuningPanel::BuyPlate() {
    TuningArea* a = area.get();
    CarTuning* tuning = TuningOf(car.get());
    const InputField* field = plateField.get();
    const std::string text = field ? field->text : std::string();
    // The text is checked again here instead of relying on the button's state, and Pay is reached
    // only for a plate that can be made and differs from the stored one.
    if (a && tuning && field && PlatePending() && ValidPlate(text) && Pay(a->GetPlatePrice(), false)) {
        // One payment covers both number and design, so both are stored even when only one of them
        // changed.
        tuning->SetPlateNumber(text);
        tuning->SetPlateType(plateTypeID);
        PlayEffect();
        EventManager::SetAchievement.Invoke(SteamAchievementID::changePlateNumber);
        a->UpdateAchievement();
        Analytics("Buy_Plate_successfully");
    }
    UpdateLightPanel();
    UpdatePlatePanel();
    UpdateSuspensionPanel();
}

void TuningPanel::RestorePlate() {
    CarData* data = carData();
    CarTuning* tuning = TuningOf(car.get());
    if (!data) return;
    // Design and text are both reset before the refreshes below; otherwise the first refresh would
    // still find the old design pending.
    plateTypeID = data->plateType;
    if (InputField* field = plateField.get()) field->text = data->plateNumber;
    if (tuning) {
        tuning->RestorePlateNumber();
        tuning->RestorePlateType();
    }
    // The tuning calls above restore only the car. These two also bring the bay's preview plate
    // back and refresh the buttons.
    UpdatePlateNumber(data->plateNumber);
    UpdatePlateType(data->plateType);
}

// ---- frame and closing ----

void TuningPanel::Update() {
    // The car went (sold, destroyed) while the panel was open: there is nothing left to tune.
    if (!car) Close();
}

// Ends the visit, also when Init refused to open or the car has gone. In the latter case the car's
// steps are skipped, but the bay is still released and the game still gets its event.
void TuningPanel::Close() {
    if (Car* c = car.get()) {
        if (c->dvkController) c->dvkController->OpenLowLightForTuning(false);
        // Puts the stored settings back, so unpaid previews vanish while paid changes, already
        // stored, stay.
        if (c->carTuning) c->carTuning->RestoreAll();
        const TuningArea* a = area.get();
        // returnState was recorded when the car came in, so a car on sale goes back on sale;
        // without a bay it becomes Idle.
        c->SetCarState(a ? a->returnState : CarStateBase::ID::Idle);
    }
    if (TuningArea* a = area.get()) {
        a->OpenPlateState(false);
        a->ExitArea();
    }
    // Released only after the car's steps above, which need it.
    car.reset();
    EventManager::UIEvents.ToGame.Invoke();
}
