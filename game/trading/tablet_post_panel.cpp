/*
 * Edits a car's sale post: title, asking price and photos, and putting the car on sale or taking
 * it off. Init fills the page for one car, and UpdatePostSettings then shows the controls that fit
 * the car's state; it must run again after a sale starts or ends. Photos take a round trip:
 * SelectPhotoSlot remembers a slot and opens the picker, whose callback SelectPhoto stores the
 * choice and closes it. The car's own data holds the title and photos, so edits to them take
 * effect at once.
 */
#include "game/trading/tablet_post_panel.h"

#include <charconv>

#include "game/cars/car.h"
#include "game/cars/car_enums.h"
#include "game/frame/tq_helper.h"
#include "game/trading/get_photos_panel.h"
#include "game/trading/show_car_price.h"
#include "game/trading/tablet_price.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->SetActive(shown);
}

// Gives bare digits for an editable field: 12500 becomes "12500", with no grouping, decimals or
// exponent. A number too long for the buffer becomes "0".
std::string Plain(float v) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 0);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Takes a percentage. The text drops the fraction while the bar keeps it, so 75.9 shows "%75" with
// a fill of 0.759.
void Condition(const Ref<Text>& text, const Ref<Image>& bar, float value) {
    if (Text* t = text.get()) t->text = "%" + std::to_string(static_cast<int>(value));
    if (Image* b = bar.get()) b->fillAmount = value / 100.0f;
}

// The picker and the post's photos share the page, and one call switches both so that they are
// never set to show together.
void ShowPicker(const Ref<GameObject>& picker, const Ref<GameObject>& photos, bool picking) {
    Show(picker, picking);
    Show(photos, !picking);
}

}  // namespace

void Tablet_PostPanel::OnEnable() {
    if (GetPhotosPanel* picker = photoPanel.get())
        picker->selectPhoto = [this](const std::string& photo) { SelectPhoto(photo); };
}

void Tablet_PostPanel::OnDisable() {
    if (GetPhotosPanel* picker = photoPanel.get()) picker->selectPhoto = nullptr;
}

// Only the tutorial limits the price. The add button is shown while the typed price is under the
// buying price plus 10000: for a car bought at 50000, 59999 shows it, and 60000 or an unreadable
// price hides it. While the field is empty, or the car is on sale or away, the button is left as
// UpdatePostSettings set it.
void Tablet_PostPanel::Update() {
    if (!isTutorial) return;
    Car* c = car.get();
    InputField* field = postSellPriceField.get();
    if (!c || !field || field->text.empty() || c->carStates.isSelling || !c->carStates.inGarage) return;
    const TabletPrice price = TabletPrice::Read(field->text);
    Show(addPostButton, price.value && *price.value < c->carData.buyPrice + 10000);
}

// An empty text clears the message and isn't logged.
void Tablet_PostPanel::Say(const std::string& text) {
    if (Text* t = messageText.get()) t->text = text;
    if (!text.empty()) Log::Info("Tablet: " + text);
}

void Tablet_PostPanel::Init(Car* forCar) {
    car = forCar;
    Say("");
    if (Car* c = car.get()) {
        if (Text* t = brandText.get()) t->text = std::string(CarEnumName(c->carData.brand));
        if (Text* t = modelText.get()) t->text = c->carData.model;
        if (Text* t = yearText.get()) t->text = std::to_string(c->carData.year);
        if (Text* t = milText.get()) t->text = c->carData.GetMileage();
        if (Text* t = gearsText.get()) t->text = std::string(CarEnumName(c->carData.gearType));
        if (Text* t = buyPriceText.get()) t->text = TQHelper::GetFormatWithDollar(c->carData.buyPrice);
        if (Text* t = masrafPriceText.get()) t->text = TQHelper::GetFormatWithDollar(c->carData.expenseIncurred);
        Condition(damageText, damageFillAmount, c->carData.damageValue);
        Condition(paintText, paintFillAmount, c->carData.paintValue);
        Condition(dirtText, dirtyFillAmount, c->carData.dirtyValue);
        Condition(fuelText, fuelFillAmount, c->carData.fuelValue);
    }
    // Closes a picker left open for the car before. An unset photo panel becomes an empty Ref,
    // which Show ignores.
    ShowPicker(photoPanel ? Ref<GameObject>(photoPanel->gameObject()) : Ref<GameObject>(), postPhotos, false);
    Show(tutorialText, isTutorial);
    UpdateIcons();
    UpdatePostSettings();
    // The gauge starts at the stored price; UpdateSellPrice moves it as another price is typed.
    if (ShowCarPrice* gauge = showCarPrice.get(); gauge && car) gauge->Init(car->carData, car->carData.sellPrice);
}

void Tablet_PostPanel::UpdatePostSettings() {
    Car* c = car.get();
    InputField* price = postSellPriceField.get();
    InputField* title = postNameField.get();
    if (price) price->text = c ? Plain(c->carData.sellPrice) : "";
    if (title) title->text = c ? c->carData.postName : "";
    // Everything is hidden and locked first, and each state below turns on only what it needs, so
    // nothing is left over from the previous state or car. With no car it all stays hidden.
    for (auto* o : {&addPostButton, &removePostBttn, &sellPricePanel, &namePanel, &parkText}) Show(*o, false);
    if (price) price->interactable = false;
    if (title) title->interactable = false;
    if (!c) return;
    // On sale, the price and title are shown but stay locked; the post has to be removed before
    // they can be edited.
    if (c->carStates.isSelling) {
        Show(removePostBttn, true);
        Show(sellPricePanel, true);
        Show(namePanel, true);
    } else if (!c->carStates.inGarage) {
        Show(parkText, true);  // park the car at the dealership first
    } else {
        Show(sellPricePanel, true);
        Show(namePanel, true);
        Show(addPostButton, true);
        if (price) price->interactable = true;
        if (title) title->interactable = true;
    }
}

// A title is written to the car as it is typed, but not while the car is on sale.
void Tablet_PostPanel::UpdatePostName(const std::string& text) {
    if (Car* c = car.get(); c && !c->carStates.isSelling) c->carData.postName = text;
}

// Returns true only once the car has accepted the sale. An unreadable price, a car away from the
// dealership and a refused sale each leave a message; a missing car or empty price returns
// silently.
bool Tablet_PostPanel::AddPostButton() {
    Car* c = car.get();
    InputField* field = postSellPriceField.get();
    if (!c || !field || field->text.empty()) return false;
    const TabletPrice price = TabletPrice::Read(field->text);
    if (!price.value) {
        Say(price.problem);
        return false;
    }
    if (!c->carStates.inGarage) {
        Say("Park the car at the dealership first.");
        // The car may have left since the page was filled, so the controls are brought in line
        // with where it is now.
        UpdatePostSettings();
        return false;
    }
    if (!c->carSellableState || !c->carSellableState->ToSell(*price.value)) {
        Say("The car could not be put on sale.");
        return false;
    }
    Say("");
    // Reads the car again after the sale, which swaps the add button for the remove button and
    // locks the fields.
    UpdatePostSettings();
    return true;
}

void Tablet_PostPanel::RemovePostButton() {
    Car* c = car.get();
    if (!c || !c->carStates.isSelling || !c->carSellableState) return;
    c->carSellableState->UnSell();
    UpdatePostSettings();
}

// Moves only the gauge and stores no price; that waits for AddPostButton. An empty or unreadable
// text leaves the gauge at the last good price.
void Tablet_PostPanel::UpdateSellPrice(const std::string& text) {
    Car* c = car.get();
    ShowCarPrice* gauge = showCarPrice.get();
    if (!c || !gauge || text.empty()) return;
    if (const TabletPrice price = TabletPrice::Read(text); price.value) gauge->Init(c->carData, *price.value);
}

void Tablet_PostPanel::UpdateIcons() {
    const Car* c = car.get();
    for (std::size_t i = 0; i < carIcons.size(); ++i) {
        Image* icon = carIcons[i].get();
        if (!icon) continue;
        // Slots past the car's last photo show the add picture. With two photos and five slots, 0
        // and 1 show photos and 2 to 4 invite a new one.
        const bool has = c && i < c->carData.icons.size();
        icon->sprite = has ? c->carData.icons[i] : addPhotoIcon;
    }
}

void Tablet_PostPanel::SelectPhotoSlot(int index) {
    Log::Info("left");
    if (index < 0) return;
    // Kept until the picker answers, because its callback brings only the photo and not the slot.
    _selectedPhotoIndex = index;
    ShowPicker(photoPanel ? Ref<GameObject>(photoPanel->gameObject()) : Ref<GameObject>(), postPhotos, true);
}

void Tablet_PostPanel::RemovePhotoSlot(int index) {
    Log::Info("right");
    Car* c = car.get();
    if (!c || index < 0 || index >= static_cast<int>(c->carData.icons.size())) return;
    // Later photos move down one place, so removing index 0 of three leaves the old 1 and 2 at 0
    // and 1. Both the car's and this page's icons are refreshed afterwards.
    c->carData.icons.erase(c->carData.icons.begin() + index);
    c->carData.UpdateIcons();
    UpdateIcons();
}

void Tablet_PostPanel::SelectPhoto(const std::string& photo) {
    if (Car* c = car.get(); c && !photo.empty()) {
        auto& icons = c->carData.icons;
        const auto i = static_cast<std::size_t>(_selectedPhotoIndex);
        // An occupied slot is replaced and a free one appends, so photos stay without gaps: with
        // two photos, choosing slot 4 puts the new one at index 2. A negative index becomes a huge
        // unsigned number and appends as well.
        if (i < icons.size()) icons[i] = photo;
        else icons.push_back(photo);
        c->carData.UpdateIcons();
    }
    UpdateIcons();
    // Reached even when the photo is empty or the car is gone, so the picker closes on any answer.
    BackToPostPanel();
}

void Tablet_PostPanel::BackToPostPanel() {
    ShowPicker(photoPanel ? Ref<GameObject>(photoPanel->gameObject()) : Ref<GameObject>(), postPhotos, false);
}
