/*
 * Fills one slot of the sale site from a car's data and reports a click back to the site. Init
 * remembers the site and the car, so that a language change can run it again with the new words.
 * The listener lives only while the slot is enabled.
 */
#include "game/trading/tablet_car_slot.h"

#include <cstdlib>

#include "game/cars/car.h"
#include "game/frame/tq_helper.h"
#include "game/trading/tablet_car_sale_site.h"
#include "platform/core/localization.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

void Write(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

// "RRGGBB" (with or without "#"); white for anything else.
Color FromHex(std::string hex) {
    // "#FF8000" loses its sign and parses to 0xFF8000, giving red 1, green 128/255 (about 0.5) and
    // blue 0.
    if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
    if (hex.size() != 6) return Color::white();
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    // Parsing stops at the first character that isn't a hex digit, so "12G456" leaves end on the G
    // and gives white.
    if (*end != '\0') return Color::white();
    return {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1};
}

// A missing key leaves the text alone: the built-in English or the last translation stays.
void LocalizeInto(std::string& text, const char* key) {
    if (Localization::Has(key)) text = Localization::Get(key);
}

}  // namespace

void Tablet_CarSlot::OnEnable() {
    // Zero means no listener, which keeps a repeated enable from registering twice. The callback
    // holds a bare this, so OnDisable must remove it.
    if (!languageListener_) languageListener_ = Localization::AddLanguageChangedListener([this] {
        Localize();
        // The state text is composed inside Init, so new words reach the screen only by filling
        // the slot again.
        if (car) Init(manager, car.get());
    });
    Localize();
}

void Tablet_CarSlot::OnDisable() {
    Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

void Tablet_CarSlot::Localize() {
    LocalizeInto(onsale, "ui_tabletPanel_onsale");
    LocalizeInto(notgarage, "ui_tabletPanel_notgarage");
    LocalizeInto(notonsale, "ui_tabletPanel_notonsale");
}

void Tablet_CarSlot::Init(Tablet_CarSaleSite* site, Car* forCar) {
    manager = site;
    car = forCar;
    if (!forCar) return;
    CarData& d = forCar->carData;
    Write(carName, d.GetName());
    Write(carInfo, d.postName);
    Write(carYear, std::to_string(d.year));
    Write(carKM, d.GetMileage());
    if (Image* swatch = carColor.get()) swatch->color = FromHex(d.currentColorHex);
    if (Image* icon = carIcon.get()) icon->sprite = d.GetCarIcon();
    // Starts as the away colour, which the last branch leaves as it is. Being on sale is tested
    // first, so a car on sale shows its price even when it is also in the garage.
    Color bar = notInGarageColor;
    if (forCar->carStates.isSelling) {
        Write(carState, onsale + "\n" + TQHelper::GetFormatWithDollar(d.sellPrice));
        bar = onSaleColor;
    } else if (forCar->carStates.inGarage) {
        Write(carState, notonsale);
        bar = notOnSaleColor;
    } else {
        Write(carState, notgarage);
    }
    if (Image* b = stateBar.get()) b->color = bar;
}

void Tablet_CarSlot::Click_SellButton() {
    // Before the first Init there is no site to report to, and the click does nothing.
    if (manager) manager->SelectCar(*this);
}
