#pragma once
// The paint booth's panel, in three tabs: the whole car in a new colour (colour buttons and a
// colour picker), the parts whose paint is damaged, and the polish (smoothness and metallic
// sliders). Every choice is previewed on the car; only a paid choice stays. Closing the panel
// (also by going back) shows the car as its record is again and lets it go.

#include <vector>

#include "game/ui/ui_panel_base.h"
#include "platform/core/color.h"
#include "platform/core/ref.h"

class Button;
class Car;
class ColorPicker;
class ColorSlot;
class PaintArea;
class Slider;
class Text;

class PaintPanel : public UI_PanelBase {
public:
    Ref<Car> car;
    Ref<PaintArea> area;
    std::vector<Ref<GameObject>> panels;  // tabs: 0 colour (opens first), 1 damaged parts, 2 polish
    std::vector<Ref<GameObject>> informationSlots;  // [0] shown while the price skill is locked
    Ref<ColorSlot> defColorSlot, factorySlot;       // the car's colour now and from the factory
    std::vector<Ref<ColorSlot>> colorSlots;          // the booth's colours
    Ref<Text> paintAllCarPriceText;
    Ref<Button> paintCarRestoreBttn, paintCarBttn;
    Color selectedPaintColor = Color::white();
    Ref<ColorPicker> colorPicker;
    std::vector<Ref<GameObject>> parts;  // rows; child 1 a text
    Ref<Text> paintPartsPriceText;
    Ref<GameObject> noPaintablePartsObj;
    Ref<Button> paintPartsBttn;
    Ref<Text> polishCarPriceText;
    Ref<Slider> smoothesSlider, metallicSlider;
    Ref<Button> polishBttn, polishRestoreBttn;
    float partPrice = 0;

    PaintPanel() { id = State::Paint; }

    void Init(PaintArea* area);
    void Init(const std::any& argument) override;
    void SelectPanel(int index);
    // A colour button's click (`movePicker`) or the picker's change: previewed on the car.
    void SelectColor(const Color& colour, bool movePicker);
    void UpdateColorPalette(const Color& colour) { SelectColor(colour, false); }
    void UpdatePaintPanel();
    void UpdateParts();
    void UpdateMetallicSliders();
    void UpdatePolishPanel();
    void ClickPaint();
    void ClickPaintParts();
    void ClickPolish();
    void RestorePaint();
    void RestorePolish();
    void RestoreAll();
    // The selected colour is not the car's own (compared as six-digit RGB hex).
    bool ColorChanged() const;
    bool PolishChanged() const;
    void Back() override { Close(); }
    void Close() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int pickerListener_ = 0;
    bool closing_ = false;
};
