/*
 * Previews colours and polish on the booth's car and charges for what is bought. Init takes the
 * booth and its car, fills the widgets from the car's record and opens the panel. The selected
 * colour and the sliders are compared with that record to decide which buttons work, and each
 * purchase tests change and cash again before paying. Close, or OnDisable when the panel is hidden
 * some other way, takes unpaid previews off the car, returns it from Paint to Idle and ends the
 * booth's service.
 */
#include "game/business/paint_panel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "game/business/color_slot.h"
#include "game/business/paint_area.h"
#include "game/business/service_area_seams.h"
#include "game/cars/car.h"
#include "game/cars/car_paint_manager.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_seams.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/color_picker.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace {

// This and the two helpers below skip an empty reference, so a widget that is not set is simply
// left out.
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

void Interactable(const Ref<Button>& button, bool on) {
    if (Button* b = button.get()) b->interactable = on;
}

void Write(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for most negative values,
    // which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The car's own colour as six hex digits (the factory colour when it was never repainted).
std::string CarHex(const Car& car) {
    const std::string& hex = car.carData.currentColorHex.empty() ? car.carData.factoryColorHex : car.carData.currentColorHex;
    // Upper case and six digits make the text comparison in ColorChanged work: a stored "ff8800ff"
    // becomes "FF8800", without its alpha. A shorter string is kept whole.
    return Upper(hex.substr(0, 6));
}

void Report(const char* event) {
    if (TimeSeams::AnalyticsEvent)
        TimeSeams::AnalyticsEvent(event);
    else
        ServiceAreaSeams::LogMissingOnce("analytics.paint", "PaintPanel: no analytics yet; paint jobs are not reported");
}

}  // namespace

void PaintPanel::OnEnable() {
    // The listener captures this panel, so its id is kept for OnDisable to remove it; 0 means none
    // is registered.
    if (ColorPicker* picker = colorPicker.get())
        pickerListener_ = picker->onColorChanged.AddListener([this](Color c) { UpdateColorPalette(c); });
}

void PaintPanel::OnDisable() {
    if (ColorPicker* picker = colorPicker.get(); picker && pickerListener_) picker->onColorChanged.RemoveListener(pickerListener_);
    pickerListener_ = 0;
    // Hidden by any road (another panel, the scene going): nothing unpaid stays on the car.
    if (car && !closing_) {
        if (Car* c = car.get(); c->carPaint) c->carPaint->RestoreAll();
        // A state that something else has given the car in the meantime is left alone.
        if (car->CurrentStateID() == CarStateBase::ID::Paint) car->SetCarState(CarStateBase::ID::Idle);
        if (PaintArea* a = area.get()) a->ExitArea();
        car.reset();
    }
}

void PaintPanel::Init(const std::any& argument) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing. The type must
    // match exactly, as the booth pointer sent by StartArea does; a null booth passes here and is
    // refused by the other Init.
    if (PaintArea* const* a = std::any_cast<PaintArea*>(&argument)) {
        Init(*a);
        return;
    }
    Log::Warning("PaintPanel: opened without a paint booth");
    Close();
}

void PaintPanel::Init(PaintArea* booth) {
    // Stored before the check, so that Close can still end the booth's service when there is no
    // car.
    area = booth;
    Car* served = booth ? booth->currentCar.get() : nullptr;
    car = served;
    if (!booth || !served) {
        Log::Warning("PaintPanel: the booth serves no car; the panel does not open");
        Close();
        return;
    }
    Write(paintAllCarPriceText, TQHelper::Bold(TQHelper::GetFormatWithDollar(booth->GetPriceAllCar())));
    Write(polishCarPriceText, TQHelper::Bold(TQHelper::GetFormatWithDollar(booth->GetPricePolish())));
    for (std::size_t i = 0; i < colorSlots.size(); ++i)
        if (ColorSlot* slot = colorSlots[i].get()) {
            if (i < booth->colors.size())
                slot->Init(this, booth->colors[i]);
            else
                slot->gameObject()->SetActive(false);
        }
    RestoreAll();
    SelectPanel(0);
    if (!informationSlots.empty()) Show(informationSlots[0], booth->PriceSkillLocked());
    Open();
}

// Sets the widgets from the car's record and makes no call to carPaint itself. It needs car and
// area set first, since the updates at its end read both.
void PaintPanel::RestoreAll() {
    Car* c = car.get();
    if (!c) return;
    if (Slider* s = smoothesSlider.get()) s->setValue(c->carData.smoothes, false);
    if (Slider* s = metallicSlider.get()) s->setValue(c->carData.metallic, false);
    const Color own = TQHelper::GetColorByHex(CarHex(*c));
    if (ColorSlot* slot = defColorSlot.get()) slot->Init(this, own);
    if (ColorSlot* slot = factorySlot.get()) slot->Init(this, TQHelper::GetColorByHex(c->carData.factoryColorHex));
    // The selection starts as the car's own colour, so the colour tab begins with nothing to buy
    // or restore.
    selectedPaintColor = own;
    if (ColorPicker* picker = colorPicker.get()) picker->setColor(own, false);
    UpdatePaintPanel();
    UpdateParts();
    UpdatePolishPanel();
}

void PaintPanel::SelectPanel(int index) {
    for (std::size_t i = 0; i < panels.size(); ++i) Show(panels[i], static_cast<int>(i) == index);
    if (index == 1) {
        // The parts tab takes a previewed colour off the car, as parts are repainted in the colour
        // the car really has.
        if (Car* c = car.get(); c && c->carPaint) c->carPaint->RestorePaint();
        UpdateParts();
    }
}

void PaintPanel::SelectColor(const Color& colour, bool movePicker) {
    // Alpha is forced to 1, whatever the picker or the button gives.
    selectedPaintColor = {colour.r, colour.g, colour.b, 1};
    if (Car* c = car.get(); c && c->carPaint) c->carPaint->UpdateTempColor(selectedPaintColor);
    // False when the change came from the picker, which already shows the colour.
    if (movePicker)
        if (ColorPicker* picker = colorPicker.get()) picker->setColor(selectedPaintColor, false);
    UpdatePaintPanel();
}

bool PaintPanel::ColorChanged() const {
    const Car* c = car.get();
    // Compared as hex text, so a difference too small to change a digit does not count.
    return c && TQHelper::GetHexByColor(selectedPaintColor) != CarHex(*c);
}

void PaintPanel::UpdatePaintPanel() {
    PaintArea* booth = area.get();
    const bool changed = ColorChanged();
    Interactable(paintCarRestoreBttn, changed);
    // Restoring needs a change alone; buying needs the booth and enough cash as well.
    Interactable(paintCarBttn, changed && booth && CashManager::CheckCash(booth->GetPriceAllCar()));
}

void PaintPanel::UpdateParts() {
    Car* c = car.get();
    PaintArea* booth = area.get();
    if (!c || !booth) return;
    const auto& painted = c->carData.paintedParts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        GameObject* row = parts[i].get();
        if (!row) continue;
        // Row i belongs to entry i of the car's list; an empty entry, or a row past the end of the
        // list, is hidden.
        const bool shown = i < painted.size() && painted[i];
        row->SetActive(shown);
        if (!shown) continue;
        const auto& children = row->transform().children();
        if (children.size() > 1)
            if (Text* text = children[1]->gameObject()->GetComponent<Text>())
                text->text = TQHelper::GetLocalize("carPart_" + Lower(CarEnumName(painted[i]->id)));
    }
    // The price scales with the car's paintValue: a value of 3 at the lower rate of 125 makes 375.
    // Zero shows the "nothing to paint" object and disables the button.
    partPrice = c->carData.paintValue * booth->GetPriceOnePart();
    const bool anything = partPrice != 0;
    Show(noPaintablePartsObj, !anything);
    Interactable(paintPartsBttn, anything && CashManager::CheckCash(partPrice));
    Write(paintPartsPriceText, TQHelper::Bold(TQHelper::GetFormatWithDollar(partPrice)));
}

void PaintPanel::UpdateMetallicSliders() {
    const Slider* smooth = smoothesSlider.get();
    const Slider* metal = metallicSlider.get();
    if (Car* c = car.get(); c && c->carPaint && smooth && metal) c->carPaint->UpdatePolish(smooth->value(), metal->value());
    UpdatePolishPanel();
}

bool PaintPanel::PolishChanged() const {
    const Car* c = car.get();
    const Slider* smooth = smoothesSlider.get();
    const Slider* metal = metallicSlider.get();
    if (!c || !smooth || !metal) return false;
    // Compared exactly, so a slider moved back almost to its old place still counts as changed.
    return smooth->value() != c->carData.smoothes || metal->value() != c->carData.metallic;
}

void PaintPanel::UpdatePolishPanel() {
    const PaintArea* booth = area.get();
    const bool changed = PolishChanged();
    Interactable(polishRestoreBttn, changed);
    Interactable(polishBttn, changed && booth && CashManager::CheckCash(booth->GetPricePolish()));
}

void PaintPanel::ClickPaint() {
    Car* c = car.get();
    PaintArea* booth = area.get();
    // Tested again here, so the click does not depend on the button's state being up to date.
    if (c && booth && ColorChanged()) {
        // Read once, so the amount tested, recorded as the car's expense and paid is the same.
        const float price = booth->GetPriceAllCar();
        if (CashManager::CheckCash(price)) {
            c->carData.expenseIncurred += price;
            CashManager::AddCash(-price);
            const std::string hex = TQHelper::GetHexByColor(selectedPaintColor);
            if (c->carPaint)
                c->carPaint->PaintAllCar(hex);
            else
                c->carData.currentColorHex = hex;
            booth->Paint(selectedPaintColor);
            // The slot for the car's present colour must follow the purchase, or it would still
            // offer the old one.
            if (ColorSlot* slot = defColorSlot.get()) slot->Init(this, selectedPaintColor);
            Report("Car_painted_successfully");
        }
    }
    UpdatePaintPanel();
}

void PaintPanel::ClickPaintParts() {
    Car* c = car.get();
    PaintArea* booth = area.get();
    if (!c || !booth) return;
    // Counts the price afresh, since the damage or the price skill may have changed since the last
    // redraw.
    UpdateParts();
    const float price = partPrice;
    // A price of zero means no part needs paint, and nothing is sprayed or reported.
    if (price <= 0 || !CashManager::CheckCash(price)) return;
    c->carData.expenseIncurred += price;
    CashManager::AddCash(-price);
    if (c->carPaint) c->carPaint->PaintParts();
    booth->PaintParts();
    // Run again after the repaint, so that the rows, price and button follow the car's new record.
    UpdateParts();
    Report("CarParts_painted_successfully");
}

void PaintPanel::ClickPolish() {
    Car* c = car.get();
    PaintArea* booth = area.get();
    const Slider* smooth = smoothesSlider.get();
    const Slider* metal = metallicSlider.get();
    if (c && booth && smooth && metal && PolishChanged()) {
        const float price = booth->GetPricePolish();
        if (CashManager::CheckCash(price)) {
            c->carData.expenseIncurred += price;
            CashManager::AddCash(-price);
            if (c->carPaint)
                c->carPaint->SetPolish(smooth->value(), metal->value());
            else
                c->carData.SetPolishData({smooth->value(), metal->value()});
            // The polish has no spray, so the finished service is counted here; for the two paint
            // jobs the booth's Paint does it.
            booth->UpdateAchievement();
            Report("Car_polish_successfully");
        }
    }
    UpdatePolishPanel();
}

void PaintPanel::RestorePaint() {
    Car* c = car.get();
    if (!c) return;
    if (c->carPaint) c->carPaint->RestorePaint();
    // The selection goes back together with the car; otherwise the panel would still see a change
    // to buy.
    selectedPaintColor = TQHelper::GetColorByHex(CarHex(*c));
    if (ColorPicker* picker = colorPicker.get()) picker->setColor(selectedPaintColor, false);
    UpdatePaintPanel();
}

void PaintPanel::RestorePolish() {
    Car* c = car.get();
    if (!c) return;
    if (c->carPaint) c->carPaint->RestorePolish();
    if (Slider* s = smoothesSlider.get()) s->setValue(c->carData.smoothes, false);
    if (Slider* s = metallicSlider.get()) s->setValue(c->carData.metallic, false);
    UpdatePolishPanel();
}

void PaintPanel::Close() {
    // Set before anything else, so that if a call below hides the panel, OnDisable does not repeat
    // the clean-up.
    closing_ = true;
    if (Car* c = car.get()) {
        if (c->carPaint) c->carPaint->RestoreAll();
        if (c->CurrentStateID() == CarStateBase::ID::Paint) c->SetCarState(CarStateBase::ID::Idle);
    }
    // Let go before the booth and the interface are told, so that neither finds the panel still
    // holding the car.
    car.reset();
    // Runs without a car too, which is how a refused Init releases the booth.
    if (PaintArea* booth = area.get()) booth->ExitArea();
    EventManager::UIEvents.ToGame.Invoke();
    closing_ = false;
}
