/*
 * Keeps two car lists, the owned cars and those on sale, and recomputes the next customer visit
 * when a car goes on or off sale or a new day sets the cars up. Other code reaches it through the
 * event hub that OnEnable fills, while its own calls to neighbours go out through OfficeSeams.
 * Awake reads the level prices, which Load later needs to limit the saved levels. Load then
 * restores the fields, applies the upgrades and texts, and recreates the cars last.
 */
#include "game/business/office.h"

#include "game/store/steam_achievement_id.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "game/cars/car.h"
#include "game/cars/car_creator.h"
#include "game/cars/cars_data.h"
#include "game/frame/event_manager.h"
#include "game/frame/exp_data.h"
#include "game/frame/game_data.h"
#include "game/frame/pool_manager.h"
#include "game/frame/time_manager.h"
#include "game/frame/tq_helper.h"
#include "game/ui/ui_manager.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/widgets/text.h"

namespace {

// The "no visit" time: a first visit at this time or later is never chosen.
constexpr float kNoVisit = 100000;

// Seconds of real time after loading before a hired employee appears.
constexpr float kStaffShowDelay = 3.0f;

// Owned cars closer than this to a parking spot take it.
constexpr float kSpotTaken = 2.0f;

bool Holds(const std::vector<Ref<Car>>& list, const Car* car) {
    // The null test matters: an entry whose car has been destroyed also reads as null and would
    // otherwise match a null car.
    return car && std::any_of(list.begin(), list.end(), [car](const Ref<Car>& c) { return c.get() == car; });
}

// Drops the car, and any car destroyed meanwhile.
bool Drop(std::vector<Ref<Car>>& list, const Car* car) {
    const std::size_t before = list.size();
    std::erase_if(list, [car](const Ref<Car>& c) { return !c || c.get() == car; });
    // Also true when only destroyed cars were removed, so it does not prove that the given car was
    // in the list.
    return list.size() != before;
}

}  // namespace

void OfficeSeams::Reset() {
    handVisit.Reset();
    signLook.Reset();
    updateSign.Reset();
    towUpdateSlots.Reset();
    trashDailyUpdate.Reset();
    employeeStartDay.Reset();
    trashUpdateLanguage.Reset();
    showStaff.Reset();
    checkDragRace.Reset();
}

// Both failure paths return a fresh DesignData, because a parse that stops halfway may already
// have filled part of `design`.
Office::DesignData Office::DesignData::LoadShipped() {
    DesignData design;
    const auto file = Application::contentPath() / "business" / "office.json";
    const std::optional<std::string> text = Files::ReadAll(file);
    if (!text) {
        Log::Error("Office: cannot read " + file.string() + "; one office level, no tow lot");
        return DesignData{};
    }
    std::string error;
    if (!FromJsonText(*text, design, &error)) {
        Log::Error("Office: " + file.string() + " is not valid (" + error + "); one office level, no tow lot");
        return DesignData{};
    }
    if (design.officesPrices.empty()) design.officesPrices.push_back(0);  // the first building always exists
    return design;
}

// Has to run before Load: ClampLevels takes the highest levels from these price lists, and with
// the defaults a saved upgrade would be cut back.
void Office::Awake() {
    const DesignData design = DesignData::LoadShipped();
    officesPrices = design.officesPrices;
    towPrices = design.towPrices;
}

void Office::OnEnable() {
    auto& hub = EventManager::OfficeEvents;
    // Answers the question "which office?" for callers without a reference, such as OfficeDoor.
    // The entries below are commands, and all of them are removed again under the same key in
    // OnDisable.
    hub.Office.Add(this, [this] { return this; });
    hub.BuyCar.Add(this, [this](Car* car) { AddCarToAllCars(car); });
    hub.ToSellCar.Add(this, [this](Car* car) { AddCarToSellingCars(car); });
    hub.RemoveSellCar.Add(this, [this](Car* car) { RemoveCarToSellingCars(car); });
    hub.SellCar.Add(this, [this](Car* car) { SellCar(car); });
    hub.HireEmployee.Add(this, [this] { HireEmployee(); });
}

void Office::OnDisable() {
    auto& hub = EventManager::OfficeEvents;
    hub.Office.Remove(this);
    hub.BuyCar.Remove(this);
    hub.ToSellCar.Remove(this);
    hub.RemoveSellCar.Remove(this);
    hub.SellCar.Remove(this);
    hub.HireEmployee.Remove(this);
}

void Office::OnDestroy() {
    // The listener captures this office, so it must go before the object does; a language change
    // would otherwise call into a destroyed office.
    if (listening_) Localization::RemoveLanguageChangedListener(languageListener_);
    listening_ = false;
}

void Office::SetParkingSpots(const std::vector<const TownLayout::Point*>& points) {
    // Replaces the earlier spots. Null points are skipped, so an index here can differ from the
    // index in `points`.
    parkingSpots.clear();
    for (const TownLayout::Point* p : points)
        if (p) parkingSpots.push_back({p->position, p->rotationY});
}

bool Office::Owns(const Car* car) const { return Holds(allCars, car); }
bool Office::OnSale(const Car* car) const { return Holds(sellingCars, car); }

int Office::MaxOfficeLevel() const {
    // The longest of the three lists decides, and the extra 1 keeps the result at 0 or more even
    // when all are empty. Three prices and two buildings give level 2.
    const std::size_t levels = std::max({officesPrices.size(), officesPoint.size(), officesUpgrades.size(),
                                         std::size_t{1}});
    return static_cast<int>(levels) - 1;
}

// An empty price list gives -1, the same value towSlotID has when there is no tow lot.
int Office::MaxTowLevel() const { return static_cast<int>(towPrices.size()) - 1; }

void Office::AddCarToAllCars(Car* car) {
    // The duplicate test also protects the experience reward: announcing the same owned car twice
    // pays it once.
    if (!car || Owns(car)) return;
    allCars.push_back(car);
    EventManager::SkillEvents.AddExp.Invoke(ExpData_ExpType::buyCar);
}

void Office::AddCarToSellingCars(Car* car) {
    if (!car || OnSale(car)) return;
    sellingCars.push_back(car);
    UpdateSellCar();
}

void Office::RemoveCarToSellingCars(Car* car) {
    if (!OnSale(car)) return;
    Drop(sellingCars, car);
    UpdateSellCar();
}

// Takes the car out of both lists but leaves the object alive, unlike RemoveCarForDragRace, which
// destroys it.
void Office::SellCar(Car* car) {
    Drop(allCars, car);
    Drop(sellingCars, car);
    UpdateSellCar();
}

// Finds the car whose first listed visit is earliest and hands it to the customer manager. With
// first visits at 300, 120 and 120 the second car is chosen, since the strict comparison keeps the
// earlier entry on a tie.
void Office::UpdateSellCar() {
    Car* chosen = nullptr;
    float best = kNoVisit;
    for (const Ref<Car>& ref : sellingCars) {
        Car* car = ref.get();
        // An empty visit list must be skipped here because front() on it is undefined.
        if (!car || !car->carSellableState || car->carSellableState->customerTimes.empty()) continue;
        const float come = car->carSellableState->customerTimes.front().comeTime;
        if (come < best) {
            chosen = car;
            best = come;
        }
    }
    nextVisitCar = chosen;
    // Without a chosen car the old nextVisitTime stays, so nextVisitCar is what tells whether a
    // visit is pending.
    if (chosen) nextVisitTime = best;
    OfficeSeams::handVisit(chosen ? chosen->carSellableState.get() : nullptr, best);
}

void Office::UpdateDailyCars() {
    // A copy: a daily set-up may sell or remove a car.
    const std::vector<Ref<Car>> cars = allCars;
    for (const Ref<Car>& ref : cars)
        if (Car* car = ref.get(); car && car->carSetupController) car->carSetupController->SetupDailyCar();
    // One recount after the whole loop is enough, and it has to follow it because the set-up can
    // change which cars are on sale.
    UpdateSellCar();
}

void Office::RemoveCarForDragRace(Car* car) {
    if (!car) return;
    Drop(allCars, car);
    Drop(sellingCars, car);
    car->DestroyCar();
}

void Office::HireEmployee() {
    EventManager::SetAchievement.Invoke(SteamAchievementID::hireEmployee);
    // Hides both figures. The new employee is shown by the next DailyStep, which looks at
    // haveEmployee.
    OfficeSeams::showStaff(false, false);
    haveEmployee = 1;
}

void Office::SetOpen(bool value) {
    isOpen = value;
    UpdateOfficeStateText();
}

// Activates the one building whose index equals the level; a level outside the list switches them
// all off. The office transform moves only when that level has a point, as the two lists may
// differ in length.
void Office::SetOfficeUpgrade(int level) {
    subOfficeIndex = level;
    for (std::size_t i = 0; i < officesUpgrades.size(); ++i)
        if (GameObject* building = officesUpgrades[i].get()) building->SetActive(static_cast<int>(i) == level);
    if (level >= 0 && level < static_cast<int>(officesPoint.size()) && office && officesPoint[level])
        office->setPosition(officesPoint[level]->position());
}

void Office::SetTowUpgrade(int level) {
    OfficeSeams::towUpdateSlots(level);
}

void Office::AddTowUpgrade(int level) {
    // Load assigns towSlotID first and therefore calls SetTowUpgrade directly; going through this
    // method it would stop here and the tow lot would not hear of the level.
    if (level == towSlotID) return;
    towSlotID = level;
    SetTowUpgrade(level);
}

void Office::Localize() {
    const auto read = [](const char* key, std::string& into) {
        // A key missing from the language leaves the current text in place instead of blanking it.
        if (Localization::Has(key)) into = Localization::Get(key);
    };
    read("office_is_open", officeLanguage);
    read("open", openLanguage);
    read("close", closeLanguage);
    read("office_dirty", dirty);
    read("office_so_dirty", soDirty);
    // Sent after all the reads so the trash gets the new wording; the state line below is rebuilt
    // for the same reason.
    OfficeSeams::trashUpdateLanguage(dirty, soDirty);
    UpdateOfficeStateText();
}

void Office::UpdateOfficeStateText() {
    if (!officeStateText) return;
    const std::string word = TQHelper::Color(TQHelper::Bold(isOpen ? openLanguage : closeLanguage),
                                             isOpen ? "green" : "red");
    std::string line = officeLanguage;
    // Only the first {0} is replaced. "Office is {0}" becomes "Office is " plus a bold green
    // "Open"; a translation without the placeholder is shown as it is, without the state.
    if (const std::size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, word);
    officeStateText->text = line;
}

// Before day 2 nothing happens here, not even the sign change. InitMe runs the same daily work as
// Day but takes the sign's look from the clock: 21 gives the night look, 9 the day look.
void Office::TimeControl(const TimeManager_DayInfo& info) {
    using Kind = TimeManager_DayInfo::InfoType;
    if (info.totalDay < 2) return;  // the first day of a game
    switch (info.infoType) {
    case Kind::InitMe:
        OfficeSeams::signLook(info.clock >= 20);
        UpdateDailyCars();
        DailyStep();
        break;
    case Kind::Day:
        UpdateDailyCars();
        OfficeSeams::signLook(false);
        DailyStep();
        break;
    case Kind::Night:
        OfficeSeams::signLook(true);
        break;
    default: break;
    }
}

void Office::DailyStep() {
    OfficeSeams::trashDailyUpdate();
    if (haveEmployee == 1) {
        // The employee is made visible before being told to start the day.
        OfficeSeams::showStaff(true, false);
        OfficeSeams::employeeStartDay();
    }
}

void Office::Save(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("Office Saving");
    OfficeSaveData record;
    record.officeName = officeName;
    record.subOfficeIndex = subOfficeIndex;
    record.letterSpace = letterSpace;
    record.letterSize = letterSize;
    record.letterSizeMultiplier = letterSizeMultiplier;
    record.letterColorID = letterColorHEX;
    record.towSlotID = towSlotID;
    record.haveEmployee = haveEmployee;
    // Destroyed cars are dropped first because the loop below dereferences each entry without a
    // test.
    std::erase_if(allCars, [](const Ref<Car>& c) { return !c; });
    record.carsData.reserve(allCars.size());
    for (const Ref<Car>& car : allCars) record.carsData.push_back(car->GetSaveData());
    WriteOfficeRecord(record, gameData.officeData);
    Log::Info(TQHelper::Color("Office Saving Done", "green"));
}

// Brings saved levels into the range that exists. With three office levels a saved 7 becomes 2;
// with no tow prices any saved tow level becomes -1.
void Office::ClampLevels() {
    const int office = std::clamp(subOfficeIndex, 0, MaxOfficeLevel());
    if (office != subOfficeIndex) {
        Log::Warning("Office: saved office level " + std::to_string(subOfficeIndex) + " does not exist; using " +
                     std::to_string(office));
        subOfficeIndex = office;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const int tow = std::clamp(towSlotID, -1, std::max(-1, MaxTowLevel()));
    if (tow != towSlotID) {
        Log::Warning("Office: saved tow level " + std::to_string(towSlotID) + " does not exist; using " +
                     std::to_string(tow));
        towSlotID = tow;
    }
}

void Office::Load(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("Office Loading");
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) time->RegisterOnDay(this);
    if (UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke()) officeStateText = ui->miniPanels.officeStateText;

    // Starts from defaults, so a null or malformed record gives a new office rather than the
    // values of an earlier load.
    data = OfficeSaveData{};
    if (gameData.officeData.is_object())
        FromJson(gameData.officeData, data);
    else if (!gameData.officeData.is_null())
        Log::Error("Office: the saved office is not a record; a new office is used");
    officeName = data.officeName;
    subOfficeIndex = data.subOfficeIndex;
    letterSpace = data.letterSpace;
    letterSize = data.letterSize;
    letterSizeMultiplier = data.letterSizeMultiplier;
    letterColorHEX = data.letterColorID;
    towSlotID = data.towSlotID;
    haveEmployee = data.haveEmployee;
    // Must come before the upgrades are applied, since SetOfficeUpgrade would show no building at
    // all for a level that does not exist.
    ClampLevels();

    SetOfficeUpgrade(subOfficeIndex);
    SetTowUpgrade(towSlotID);
    OfficeSeams::updateSign();
    Localize();
    // Load may run again on the same office; the flag keeps it to one listener, and OnDestroy has
    // just one id to remove.
    if (!listening_) {
        languageListener_ = Localization::AddLanguageChangedListener([this] { Localize(); });
        listening_ = true;
    }

    // Relies on `data` filled above, whose carsData it reads, and on parkingSpots being set
    // already if cars without a place are to find one.
    CreateLoadCars();

    if (haveEmployee != 0) {
        // Real seconds: a pause (time scale 0) right after loading does not hold the employee back.
        Tweens::DelayedCall(kStaffShowDelay, [] { OfficeSeams::showStaff(true, false); })
            .SetUpdate(true)
            .SetTarget(this);
    } else {
        OfficeSeams::showStaff(false, true);
    }
}

void Office::MarkSpotsTaken(const glm::vec3& carPosition, std::vector<bool>& taken) const {
    // `taken` must be as long as parkingSpots, index for index. A car 1.5 units from a spot blocks
    // it, one exactly 2 away does not, and a car between close spots can block several.
    for (std::size_t i = 0; i < parkingSpots.size(); ++i)
        if (glm::length(carPosition - parkingSpots[i].position) < kSpotTaken) taken[i] = true;
}

// Picks the first free spot in list order; when it returns false, `spot` is left unchanged.
bool Office::FreeParkingSpot(const std::vector<bool>& taken, ParkingSpot& spot) const {
    for (std::size_t i = 0; i < parkingSpots.size(); ++i) {
        if (!taken[i]) {
            spot = parkingSpots[i];
            return true;
        }
    }
    return false;
}

// Turns each saved record into car data, then a place, then a car object that loads the data. A
// record that fails at any step is logged and skipped, so one bad car does not cost the player the
// others.
void Office::CreateLoadCars() {
    Log::Info("Loading My Cars");
    const CarCreator* creator = CarsData::Shipped().carCreator;
    // Kept up to date as cars arrive rather than searched for each car: a lot of hundreds of cars
    // would otherwise cost cars times cars.
    std::unordered_set<const Car*> owned;
    std::vector<bool> spotTaken(parkingSpots.size(), false);
    // Cars already in the list count too: their spots are marked so that restored cars are not put
    // on top of them.
    for (const Ref<Car>& c : allCars) {
        if (!c) continue;
        owned.insert(c.get());
        MarkSpotsTaken(c->transform().position(), spotTaken);
    }
    allCars.reserve(allCars.size() + data.carsData.size());
    for (const CarSaveDatabase::CarSaveDatas& record : data.carsData) {
        std::optional<CarData> loaded;
        // Without a creator `loaded` stays empty, and every record takes the skip below.
        if (creator) loaded = creator->GetLoadData(record);
        if (!loaded) {
            Log::Info("office car data bulamadi-oyunu patlatmaz");
            continue;
        }
        glm::vec3 position = record.pos;
        glm::quat rotation(glm::radians(record.rot));
        // A car saved without a place (an old or damaged save) goes to a free parking spot.
        ParkingSpot spot;
        // Only an exact zero position counts as no place. Such a car takes the spot's position and
        // heading; if all spots are taken it stays at the origin with its saved rotation.
        if (position == glm::vec3(0.0f) && FreeParkingSpot(spotTaken, spot)) {
            position = spot.position;
            rotation = glm::quat(glm::radians(glm::vec3(0, spot.rotationY, 0)));
        }
        Car* car = nullptr;
        // The pool is preferred; without one the prefab is instantiated directly, and `car` stays
        // null if that fails.
        if (PoolManager::Instance) {
            car = PoolManager::Instance->GetCar(*loaded, position, rotation);
        } else if (GameObject* go = Templates::Instantiate(loaded->carPrefab, position, rotation)) {
            car = go->GetComponent<Car>();
        }
        if (!car || !car->carLoadController) {
            Log::Info("office car üretemedi-oyunu patlatmaz");
            continue;
        }
        // The set refuses a car that is already owned, so it is not listed twice even if the same
        // object comes back.
        if (owned.insert(car).second) allCars.push_back(car);  // no experience for a restored car
        car->carLoadController->Load(std::move(*loaded));
        // Uses the car's own position after loading, not the requested one, and marks it at once
        // so the next car without a place gets a different spot.
        MarkSpotsTaken(car->transform().position(), spotTaken);
    }
    Log::Info("Loading my cars! is done");
    Log::Info("Office loading done");
    Log::Info("Check Drag Race Car");
    // Comes last so that the hand-over finds the restored cars already in allCars.
    OfficeSeams::checkDragRace();
}
