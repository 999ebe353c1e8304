#pragma once
// The street race's entry panel: both cars, the stake and the map. Race takes the stake (the car
// leaves the player's lists, or the money is paid), saves the game and loads the map's scene; it
// cannot be called back. Closing the panel drops the prepared race.

#include "game/ui/ui_panel_base.h"
#include "platform/core/ref.h"

class Button;
class CanvasGroup;
class CarInformationPanel;
class DragRaceStreetRacerController;
class Image;
class Text;

class DragRaceSelectPanel : public UI_PanelBase {
public:
    static constexpr float kEnterSeconds = 3;
    static constexpr float kEnteringAlpha = 0.6f;

    Ref<CarInformationPanel> myCarInfo, aiCarInfo;
    Ref<Text> betText, mapText;
    Ref<Image> mapIcon;
    Ref<Button> raceBttn;
    bool isSetuping = false;
    Ref<DragRaceStreetRacerController> area;
    Ref<CanvasGroup> canvasGroup;

    DragRaceSelectPanel() { id = State::DragRaceData; }

    void Init(const std::any& argument) override;
    void Init(DragRaceStreetRacerController* racer);
    void Race();
    void Back() override;
    void Close() override;

private:
    Routine Entering();
};
