#pragma once
// The black-market dealer's panel: the tablet and the hammer, each bought once. An item the
// player owns shows "already have" and its button is unusable; one the player cannot pay does
// nothing when pressed.

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class BlackMarketMan;
class Button;
class Text;

class BlackMarketPanel : public UI_PanelBase {
public:
    Ref<Text> tabletPriceText, hammerPriceText;
    Ref<Button> tabletBttn, hammerBttn;
    float tabletPrice = 1500;
    float hammerPrice = 500;
    Ref<BlackMarketMan> man;

    BlackMarketPanel() { id = State::BlackMarket; }

    void Init(BlackMarketMan* dealer);
    void Init(const std::any& argument) override;
    // 0 the tablet, 1 the hammer; any other index does nothing.
    void UnLock(int item);
    void Back() override { Close(); }
    void Close() override;

protected:
    void OnEnable() override;

private:
    void Refresh();
};
