#pragma once
// The house purchase panel: the price and a buy button. Closing it (also by going back) leaves
// the street view of the house and returns to play; a purchase the player cannot pay keeps it open.

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class MyHouse;
class Text;

class BuyHousePanel : public UI_PanelBase {
public:
    Ref<MyHouse> myHouse;
    Ref<Text> priceText;

    BuyHousePanel() { id = State::BuyHouse; }

    void Init(const std::any& argument) override;
    void Click_Buy();
    void Back() override { Close(); }
    void Close() override;
};
