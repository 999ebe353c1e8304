/*
 * Lists the office's cars in a fixed row of slots and leads from a slot to the post editor. Each
 * time the page is shown, UpdateCars takes a fresh copy of the list and SetCategory lays it out;
 * changing category reuses that copy. A slot hands itself to SelectCar, which opens the editor
 * page for its car.
 */
#include "game/trading/tablet_car_sale_site.h"

#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/trading/tablet_car_slot.h"
#include "game/trading/tablet_post_panel.h"
#include "game/ui/panel_opener.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/widgets/text.h"

namespace {

// Without a translation the fallback name is used, so a count of 3 reads "On sale (3)".
void Label(const Ref<Text>& text, const char* key, const char* fallback, int count) {
    Text* t = text.get();
    if (!t) return;
    const std::string name = Localization::Has(key) ? Localization::Get(key) : fallback;
    t->text = name + " (" + std::to_string(count) + ")";
}

}  // namespace

void Tablet_CarSaleSite::OnEnable() { UpdateCars(); }

void Tablet_CarSaleSite::UpdateCars() {
    allCar.clear();
    if (const Office* office = EventManager::OfficeEvents.Office.Invoke()) {
        for (const Ref<Car>& car : office->allCars)
            if (car) allCar.push_back(car);
    } else {
        // Static, so the warning is logged once per run however often the page is opened without
        // an office.
        static bool told = false;
        if (!told) Log::Warning("Tablet_CarSaleSite: no office yet; the site lists no cars");
        told = true;
    }
    // Every refresh goes back to showing all cars, whatever category was chosen before.
    SetCategory(0);
}

void Tablet_CarSaleSite::SetCategory(int c) {
    category = c;
    for (const Ref<Tablet_CarSlot>& slot : carSlots)
        if (slot) slot->gameObject()->SetActive(false);
    // The two counts cover every car, while listed covers the slot positions used. With five cars,
    // two of them selling, category 1 fills two slots and the labels still read 5, 2 and 3. An
    // unknown category lists nothing but counts the same.
    int onSale = 0, notOnSale = 0;
    std::size_t listed = 0;
    for (const Ref<Car>& ref : allCar) {
        Car* car = ref.get();
        if (!car) continue;
        const bool selling = car->carStates.isSelling;
        (selling ? onSale : notOnSale) += 1;
        if (c == 1 && !selling) continue;
        if (c == 2 && selling) continue;
        if (c != 0 && c != 1 && c != 2) continue;
        if (listed >= carSlots.size()) continue;  // counted, but there is no slot left
        if (Tablet_CarSlot* slot = carSlots[listed].get()) {
            // Shown before Init, so that the slot's OnEnable can load its translated words before
            // Init writes them.
            slot->gameObject()->SetActive(true);
            slot->Init(this, car);
        }
        ++listed;
    }
    if (GameObject* none = noHaveCarText.get()) none->SetActive(listed == 0);
    Label(leftAllCars, "tablet_allCarText", "All cars", onSale + notOnSale);
    Label(leftSalesCar, "tablet_salesCarText", "On sale", onSale);
    Label(leftNotSalesCar, "tablet_notSalesCarText", "Not on sale", notOnSale);
}

void Tablet_CarSaleSite::SelectCar(Tablet_CarSlot& slot) {
    selectCar = slot.car;
    // The page is opened before the panel is filled, so what the panel does on being shown comes
    // before Init.
    if (PanelOpener* pages = panelOpener.get()) pages->OpenPanel(kPostPage);
    if (Tablet_PostPanel* post = postPanel.get()) post->Init(selectCar.get());
}
