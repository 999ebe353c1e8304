#pragma once
// The homeless man's panel: some change for him, or hiring him as the dealership's employee for
// the weekly wage shown. Closing it (also by going back) returns to play.

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class Text;

class HomelessPanel : public UI_PanelBase {
public:
    int employeeStartCash = 500;  // the hiring price, and the weekly wage shown
    Ref<Text> wageText;

    HomelessPanel() { id = State::Homeless; }

    // A few coins (5 to 29) when the player has them.
    void GiveMoney();
    // False (nothing taken) when the player cannot pay, someone is hired already or there is no
    // office to take him on.
    bool Hire();
    void Back() override { Close(); }
    void Close() override;

protected:
    void OnEnable() override;
};
