#pragma once
// The full-screen view of an owned car: its information card and damage diagram. Opened by the
// interface manager for UIEvents.OpenCarInfoPanel.

#include <any>

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class Car;
class CarDamagePanel;
class CarInformationPanel;

class CarPanel : public UI_PanelBase {
public:
    CarPanel() { id = State::CarInfo; }

    Ref<CarInformationPanel> carInformationPanel;
    Ref<CarDamagePanel> carDamagePanel;

    void Init(const std::any& argument) override;  // a Car*
    void Init(Car* car);
    void Back() override { Close(); }
    void Close() override;
};
