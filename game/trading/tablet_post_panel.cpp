#include "game/trading/tablet_post_panel.h"

#include <charconv>

#include "game/cars/car.h"
#include "game/cars/car_enums.h"
#include "game/trading/tablet_price.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->SetActive(shown);
}

std::string Plain(float v) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 0);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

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
    }
    UpdatePostSettings();
}

void Tablet_PostPanel::UpdatePostSettings() {
    Car* c = car.get();
    InputField* price = postSellPriceField.get();
    InputField* title = postNameField.get();
    if (price) price->text = c ? Plain(c->carData.sellPrice) : "";
    if (title) title->text = c ? c->carData.postName : "";
    for (auto* o : {&addPostButton, &removePostBttn, &sellPricePanel, &namePanel, &parkText}) Show(*o, false);
    if (price) price->interactable = false;
    if (title) title->interactable = false;
    if (!c) return;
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

void Tablet_PostPanel::UpdatePostName(const std::string& text) {
    if (Car* c = car.get(); c && !c->carStates.isSelling) c->carData.postName = text;
}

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
        UpdatePostSettings();
        return false;
    }
    if (!c->carSellableState || !c->carSellableState->ToSell(*price.value)) {
        Say("The car could not be put on sale.");
        return false;
    }
    Say("");
    UpdatePostSettings();
    return true;
}

void Tablet_PostPanel::RemovePostButton() {
    Car* c = car.get();
    if (!c || !c->carStates.isSelling || !c->carSellableState) return;
    c->carSellableState->UnSell();
    UpdatePostSettings();
}
