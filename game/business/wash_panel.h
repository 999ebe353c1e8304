#pragma once
// The wash's panel: the price by the skills and the pay button while the car waits, the progress
// in percent and a bar while it is washed. It closes by itself once the car is clean; closing it
// (also by going back) leaves a running wash running and returns to play.

#include <vector>

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class Car;
class Text;
class WashArea;

class WashPanel : public UI_PanelBase {
public:
    Ref<Car> car;
    Ref<WashArea> washArea;
    Ref<GameObject> repairButton;       // the pay button, before washing
    Ref<GameObject> totalRepairButton;  // while washing
    Ref<Text> totalWashText, washPriceText;
    Ref<GameObject> bar;  // its vertical scale shows the progress
    Ref<GameObject> carisDirty, carClearing;
    std::vector<Ref<GameObject>> informationSlots;  // [0] speed skill locked, [1] price skill locked

    WashPanel() {
        id = State::Wash;
        showCursor = true;
        inputType = InputType::GameUI;
    }

    void Init(WashArea* area);
    void Init(const std::any& argument) override;
    void ClickWash();
    void Back() override { Close(); }
    void Close() override;

protected:
    void Update() override;

private:
    void ShowWashing(bool washing);
};
