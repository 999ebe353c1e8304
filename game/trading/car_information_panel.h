#pragma once
// The information card of one car record: name, year, mileage, gear, colours, condition bars,
// prices, the photo button and the kit badges. Without the car-damage skill the condition of a
// car the player has not bought shows "?".

#include <vector>

#include "game/cars/car_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Button;
class GameObject;
class Image;
class Skill;
class Text;

class CarInformationPanel : public Component {
public:
    static constexpr float kBarSeconds = 0.3f;  // each bar fills in turn

    struct CarInventoryItem {
        CarData::CarKit kit = CarData::CarKit::None;
        Ref<GameObject> kitSlot;
    };

    const CarData* data = nullptr;  // the record shown; valid while it is shown
    Ref<Text> carNameText, yearText, mileageText, gearTypeText;
    Ref<Text> mileageInfo;  // not written here
    Ref<GameObject> iconPanel;
    Ref<Button> iconButton;  // the photo button on iconPanel
    Ref<Image> carIcon;
    Ref<GameObject> buyPricePanel;
    Ref<Text> buyPriceText, buyPriceInfoText;
    Ref<GameObject> sellPricePanel;
    Ref<Text> sellPriceText;
    Ref<GameObject> expenseIncurredPanel;
    Ref<Text> expenseIncurredText;
    Ref<Text> damageText, paintText, dirtText, fuelText;
    Ref<Image> damageFillAmount, paintFillAmount, dirtyFillAmount, fuelFillAmount;
    Ref<Image> currentColor, factoryColor;
    Ref<GameObject> mainPanel;  // not written here
    std::vector<CarInventoryItem> items;
    Skill* showCarDamageSkill = nullptr;  // none counts as locked

    void Init(CarData& record);
    void InitAuction(CarData& record);

private:
    void Fill(CarData& record, bool auction);
    void FillBars(const CarData& record);
};
