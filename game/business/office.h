#pragma once
// The dealership's hub: every car the player owns and the ones on sale, which car on sale gets the
// next customer, the office's upgrade and tow-lot levels, its sign and its one employee. Saves and
// restores all of it with the owned cars, and reacts to the day cycle.
//
// The upgrade buildings, the sign, the tow lot, the trash, the employee, the homeless man, the
// customer manager and the drag-race hand-over come with their own code; until then the office
// reaches them through OfficeSeams, each of which does nothing (and logs once) while unset.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/business/office_save_data.h"
#include "game/frame/i_saveable.h"
#include "game/frame/i_time_control.h"
#include "game/scenes/town_layout.h"
#include "platform/core/component.h"
#include "platform/core/localization.h"
#include "platform/core/ref.h"
#include "platform/core/seam.h"

class Car;
class CarSellableState;
class OfficeSign;
struct Color;
class GameObject;
class Text;
class Transform;

// Calls of the office into its neighbours (customers, sign, tow lot, trash, staff, the race
// hand-over), which fill them. Tests reset them.
struct OfficeSeams {
    // The customer manager: the sellable state of the car whose visit comes first and that visit's
    // time, or null (and the time to be left as it was) when no car on sale has a visit.
    static inline Seam<void(CarSellableState*, float)> handVisit{"OfficeSeams::handVisit"};
    static inline Seam<void(bool night)> signLook{"OfficeSeams::signLook"};  // the sign's day or night look
    // The sign shows the committed name and layout.
    static inline Seam<void()> updateSign{"OfficeSeams::updateSign"};
    // The tow lot: highest unlocked slot.
    static inline Seam<void(int)> towUpdateSlots{"OfficeSeams::towUpdateSlots"};
    static inline Seam<void()> trashDailyUpdate{"OfficeSeams::trashDailyUpdate"};
    static inline Seam<void()> employeeStartDay{"OfficeSeams::employeeStartDay"};
    // The trash notice's two texts (fewer than three pieces left, three or more) in the language.
    static inline Seam<void(const std::string& dirty, const std::string& soDirty)> trashUpdateLanguage{
        "OfficeSeams::trashUpdateLanguage"};
    // Which of the employee and the homeless man stands in the town (both hidden while hiring).
    static inline Seam<void(bool employee, bool homeless)> showStaff{"OfficeSeams::showStaff"};
    // The race hand-over read at the end of loading.
    static inline Seam<void()> checkDragRace{"OfficeSeams::checkDragRace"};

    static void Reset();
};

class Office : public Component, public SavedManager<"Office">, public ITimeControl {
public:
    using OfficeSaveData = Office_OfficeSaveData;

    // Design-time values of data/business/office.json: one price per level; their counts are the
    // numbers of office and tow-lot levels that exist.
    struct DesignData {
        std::vector<float> officesPrices{0};
        std::vector<float> towPrices;

        template <class V>
        void Fields(V& v) {
            v("officesPrices", officesPrices);
            v("towPrices", towPrices);
        }
        // The shipped file; a broken or missing one is logged and gives one office level, no tow lot.
        static DesignData LoadShipped();
    };

    // A place where an owned car stands when its saved place is unknown.
    struct ParkingSpot {
        glm::vec3 position{0.0f};
        float rotationY = 0;  // degrees
    };

    OfficeSaveData data;
    bool isOpen = false;
    std::string officeName = "torvane";
    Ref<Transform> office;
    int subOfficeIndex = 0;
    std::vector<Ref<Transform>> officesPoint;
    std::vector<Ref<GameObject>> officesUpgrades;
    std::vector<float> officesPrices{0};
    std::vector<Ref<Car>> allCars;
    std::vector<Ref<Car>> sellingCars;
    Ref<GameObject> restoreObjs;  // the trash of the tutorial's first step, one child a pile
    Ref<Text> officeStateText;
    bool readyToPay = false;
    float letterSpace = 0.6f;
    float letterSize = 0.8f;
    float letterSizeMultiplier = 100;
    std::string letterColorHEX = "FFFFFF";
    float tempLetterSpace = 0;
    float tmpLetterSize = 0;
    std::string tempColor;
    std::string tempOfficeName;
    int towSlotID = -1;
    std::vector<float> towPrices;
    int haveEmployee = 0;
    std::vector<ParkingSpot> parkingSpots;
    std::string officeLanguage = "Office is {0}";
    std::string openLanguage = "Open";
    std::string closeLanguage = "Close";
    std::string dirty = "Office is filthy";
    std::string soDirty = "Office is so dirty";

    // The visit last chosen (UpdateSellCar): the car and its first visit's time; none while no car
    // on sale has a visit.
    Ref<Car> nextVisitCar;
    float nextVisitTime = 0;

    void AddCarToAllCars(Car* car);
    void AddCarToSellingCars(Car* car);
    void RemoveCarToSellingCars(Car* car);
    void SellCar(Car* car);
    void UpdateSellCar();
    void UpdateDailyCars();
    void RemoveCarForDragRace(Car* car);
    void HireEmployee();
    void SetOpen(bool value);
    void SetOfficeUpgrade(int level);
    void SetTowUpgrade(int level);
    void AddTowUpgrade(int level);
    void Localize();
    void UpdateOfficeStateText();

    // The sign (office_sign_edit.cpp): the unpaid edit, its payment and the redraw.
    static constexpr float kSignPrice = 10;
    Ref<OfficeSign> signPanel;
    void StartSignEdit();  // the edit starts from the committed sign
    void UpdateName(const std::string& name);
    void UpdateSize(float size);
    void UpdateSpace(float space);
    void UpdateColor(const Color& color);
    bool PayForSign();  // false (nothing changes) without 10 in cash or without an edit
    void RestoreSign();
    void UpdateSign();

    // The town's parking points, in file order.
    void SetParkingSpots(const std::vector<const TownLayout::Point*>& points);

    bool Owns(const Car* car) const;
    bool OnSale(const Car* car) const;
    // The highest office level and tow-lot level that exist (a saved level is kept within them).
    int MaxOfficeLevel() const;
    int MaxTowLevel() const;

    // ISaveable
    void Save(GameData& gameData) override;
    void Load(GameData& gameData) override;

    // ITimeControl
    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return true; }
    bool CheckSleep() const override { return false; }
    bool InitMe() const override { return true; }
    void TimeControl(const TimeManager_DayInfo& info) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateLoadCars();
    void DailyStep();
    void ClampLevels();
    // Where a car without a saved place stands: the first parking spot no owned car is near.
    bool FreeParkingSpot(const std::vector<bool>& taken, ParkingSpot& spot) const;
    // Marks the parking spots a car standing there is near.
    void MarkSpotsTaken(const glm::vec3& carPosition, std::vector<bool>& taken) const;

    Localization::ListenerId languageListener_{};
    bool listening_ = false;
};
