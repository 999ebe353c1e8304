#pragma once
// The fuel panel: while the fill button is held, fuel flows into the car's tank, the needle
// follows it and the pump's meter counts the units and the bill.
//
// The bill is the price per unit times the units poured, whatever the frame rate, and is paid
// when the button is let go (or the filling stops): fuel flows only while it can still be paid
// for, and never past the tank's capacity.

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class Button;
class Car;
class GasStationArea;
class Image;
class Text;
class Transform;

class GasStationPanel : public UI_PanelBase {
public:
    Ref<GasStationArea> area;
    Ref<Car> car;
    float ltPrice = 1;   // the price of a unit of fuel while the panel is open
    float addValue = 1;  // units a second, the area's at opening
    bool addingGas = false;
    Ref<GameObject> fuelPanel;  // the fill button's panel, grown while held
    Ref<Button> fuelButton;
    Ref<GameObject> fuelNeedle;
    Ref<Image> fuelFill;  // the tank's level in the gauge, bottom up
    Ref<GameObject> infoPrice;  // the price skill's hint, while it is locked
    Ref<Text> meterTxt;         // units poured and the bill of this fill

    GasStationPanel() { id = State::GasStation; }

    void Init(GasStationArea* gasArea);
    void Init(const std::any& argument) override;
    void Back() override { Close(); }
    void Close() override;

    void AddGas();    // the button is pressed
    void UpAddGas();  // the button is let go
    void StopAddGas();

    // The units poured and their bill since the button was pressed.
    float poured() const { return poured_; }
    float bill() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Pour(float dt);
    void Settle();
    void TurnNeedle();
    void ShowMeter();

    float poured_ = 0;
    float startTank_ = 0;
    bool countedFull_ = false;
};
