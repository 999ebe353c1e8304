#pragma once
// The tuning bay's panel, one tab per kind of work: kits (0), suspension (1), headlight colour
// (2), number plate (3) and wheel model (4). Every change but the kits is previewed on the car
// and taken back unless paid for; what is paid goes into the car's record.
//
// A purchase is paid only once it is sure to take effect: the car is still served, the price is
// known, the change is pending (a kit not owned yet and fittable, a plate that reads as one) and
// the player can pay. A wheel kit is fitted from the add button only once the car owns it.

#include <string>
#include <vector>

#include "game/cars/car_data.h"
#include "game/ui/ui_panel_base.h"
#include "platform/core/color.h"
#include "platform/core/ref.h"

class Button;
class Car;
class InputField;
class Slider;
class Text;
class TuningArea;
class TuningLightPicker;
class TuningSlot;

class TuningPanel : public UI_PanelBase {
public:
    using CarKit = CarData::CarKit;
    static constexpr int kLightTab = 2;
    static constexpr int kPlateTab = 3;
    static constexpr int kPlateTypes = 14;
    static constexpr std::size_t kPlateLength = 7;

    Ref<Car> car;
    Ref<TuningArea> area;
    std::vector<Ref<GameObject>> panels;  // the tabs
    std::vector<Ref<TuningSlot>> wheelKits, steerWheelKit, otherKit;
    Ref<Slider> frontSuspension, rearSuspension;
    Ref<Button> suspensionRestoreBttn, suspensionBuyBttn;
    Ref<Text> suspensionPriceTxt;
    Ref<TuningLightPicker> headLightPicker;
    ::Color selectedFrontLight = ::Color::white();
    Ref<Button> lightRestoreBttn, lightBuyBttn;
    Ref<Text> lightPriceTxt;
    Ref<InputField> plateField;
    int plateTypeID = 0;
    Ref<Text> plateTypeTxt;
    Ref<Button> plateRestoreBttn, plateBuyBttn;
    Ref<Text> platePriceTxt;
    int selectedWheel = 0;
    Ref<Button> wheelRestoreBttn, wheelBuyBttn;
    Ref<Text> wheelPriceTxt;
    int currentTab = 0;

    TuningPanel() { id = State::Tuning; }

    // The car's record, or nullptr when no car is served.
    CarData* carData() const;

    void Init(TuningArea* tuningArea);
    void Init(const std::any& argument) override;
    void Back() override { Close(); }
    void Close() override;

    void RestoreAll();
    void SelectPanel(int tab);

    void UpdateKitsPanel();
    void SelectWheelKits(int slot);
    // TuningSlot::Buy: pays the slot's price and fits the kit, when it can be bought.
    void BuyKitFromSlot(TuningSlot& slot);
    // After the payment: fits the kit (a wheel kit also becomes the car's wheel type).
    void BuyKit(CarKit kit);
    // A kit the car could be sold now: not owned, fittable to the model, with a price.
    bool CanBuyKit(CarKit kit) const;

    void OnSuspensionChanged();
    void BuySuspensions();
    void RestoreSuspension();
    bool SuspensionPending() const;

    void UpdateWheelModel(int index);
    void BuyWheelModel();
    void RestoreWheel();

    void UpdateLightColor(const ::Color& colour);
    void BuyLight();
    void RestoreLight();
    bool LightPending() const;

    void UpdatePlateNumber(const std::string& text);
    void UpdatePlateType(int design);
    void NextPlateType(int step);
    void BuyPlate();
    void RestorePlate();
    bool PlatePending() const;
    // A plate the shop makes: 1 to 7 letters A-Z, digits and inner spaces.
    static bool ValidPlate(const std::string& text);

    void UpdateSuspensionPanel();
    void UpdateLightPanel();
    void UpdatePlatePanel();
    void UpdateWheelModelPanel();

protected:
    void Update() override;

private:
    // Takes `price` for the served car (its expenses, and its modifications when `modified`);
    // false, with nothing taken, when there is no car, no valid price or too little money.
    bool Pay(float price, bool modified);
    void PlayEffect();
    void Analytics(const char* eventName);
    std::vector<TuningSlot*> AllSlots() const;
};
