#pragma once
// One car in the tablet's sale site: its name, post title, year, mileage, colour, first photo and
// whether it is on sale (with its asking price), waiting in the garage, or away from the lot.

#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class Image;
class Tablet_CarSaleSite;
class Text;

class Tablet_CarSlot : public Component {
public:
    Ref<Car> car;
    Tablet_CarSaleSite* manager = nullptr;
    Ref<Text> carName, carInfo, carYear, carKM, carState;
    Ref<Image> carColor, carIcon, stateBar;
    Color onSaleColor{0.2f, 0.75f, 0.3f, 1}, notOnSaleColor{0.95f, 0.7f, 0.1f, 1}, notInGarageColor{0.8f, 0.2f, 0.2f, 1};
    std::string onsale = "On sale", notgarage = "Not at the dealership", notonsale = "Not on sale";

    void Init(Tablet_CarSaleSite* site, Car* forCar);
    void Click_SellButton();
    void Localize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int languageListener_ = 0;
};
