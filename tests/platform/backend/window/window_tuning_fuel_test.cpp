// The tuning shop's and the fuel pump's panels drawn over the town: every tab of the tuning panel
// and the pump's panel readable, each text inside its own rect and clear of the others.

#include <string>

#include "game/business/gas_station_area.h"
#include "game/business/tuning_area.h"
#include "game/business/tuning_panel.h"
#include "game/cars/car.h"
#include "game/cars/car_load_controller.h"
#include "game/cars/cars_data.h"
#include "platform/core/templates.h"
#include "platform/widgets/ui_query.h"
#include "window_town_fixture.h"

namespace {

// An owned car standing on the area's car place, its master talked to.
Car* ServedCar(CarAreaBase& area) {
    const CarData& model = *CarsData::Shipped().cars.at(0);
    const Transform& place = area.carParent->transform();
    Car* car = Templates::Instantiate(model.carPrefab, place.position() + glm::vec3(0, 0.3f, 0), place.rotation())
                   ->GetComponent<Car>();
    CarData record = CarData::CreateBuyableData(model);
    record.fuelValue = 40;
    car->carLoadController->Load(std::move(record));
    Engine::Get().RunSeconds(1);
    area.InteractArea();
    Engine::Get().RunSeconds(0.5);
    return car;
}

}  // namespace

TEST_F(WindowTownTest, EveryTabOfTheTuningPanelIsReadable) {
    TuningArea* bay = FindObjectOfType<TuningArea>();
    ASSERT_NE(bay, nullptr);
    ASSERT_NE(ServedCar(*bay), nullptr);
    GameObject* panel = UIQuery::Find("GameCanvas/TuningPanel");
    ASSERT_TRUE(UIQuery::IsShown(panel));
    const char* tabs[] = {"kits", "suspension", "lights", "plate", "wheels"};
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tabs[tab]);
        panel->GetComponent<TuningPanel>()->SelectPanel(tab);
        CheckTexts(panel, std::string("tuning_") + tabs[tab], 7);
    }
}

TEST_F(WindowTownTest, TheFuelPanelIsReadable) {
    GasStationArea* pump = FindObjectOfType<GasStationArea>();
    ASSERT_NE(pump, nullptr);
    ASSERT_NE(ServedCar(*pump), nullptr);
    GameObject* panel = UIQuery::Find("GameCanvas/GasStationPanel");
    ASSERT_TRUE(UIQuery::IsShown(panel));
    CheckTexts(panel, "fuel", 4);
}
