#pragma once
// The tablet's car-sale site: the dealership's cars by category (0 all, 1 on sale, 2 not on sale)
// in a fixed number of slots, and the way into a car's sale post. Cars past the last slot are not
// listed; the labels still count them.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class GameObject;
class PanelOpener;
class Tablet_CarSlot;
class Tablet_PostPanel;
class Text;

class Tablet_CarSaleSite : public Component {
public:
    static constexpr int kPostPage = 1;  // the post editor among the tablet's pages

    std::vector<Ref<Car>> allCar;
    std::vector<Ref<Tablet_CarSlot>> carSlots;
    Ref<Car> selectCar;
    Ref<Tablet_PostPanel> postPanel;
    Ref<PanelOpener> panelOpener;
    Ref<GameObject> noHaveCarText;
    Ref<Text> leftAllCars, leftSalesCar, leftNotSalesCar;
    int category = 0;

    void UpdateCars();
    void SetCategory(int c);
    void SelectCar(Tablet_CarSlot& slot);

protected:
    void OnEnable() override;
};
