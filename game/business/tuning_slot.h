#pragma once
// One kit in the tuning panel: its name, its buy button with the price, the add button of an
// owned wheel kit, and the panel shown when the kit cannot be fitted to this car.

#include "game/cars/car_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Text;
class TuningPanel;

class TuningSlot : public Component {
public:
    CarData::CarKit kit = CarData::CarKit::None;
    Ref<GameObject> notAddablePanel;
    Ref<GameObject> addButton;
    Ref<GameObject> buyButton;
    Ref<Text> buyButtonText;
    Ref<Text> kitName;
    Ref<GameObject> fittedLabel;  // shown where the buy button was, once the kit is on the car
    float price = 0;
    Ref<TuningPanel> tuningPanel;

    // The not-fittable panel by the flag (hiding the buy button when shown); the name always shows.
    void ShowNotAddPanel(bool on);
    // The buy button by the flag; shown, it keeps the price and shows it as money.
    void OpenBuyButton(bool on, float kitPrice);
    void SetAddButton(bool on);
    // The buy button: the panel pays the price and fits the kit, or nothing happens.
    void Buy();
};
