#pragma once
// The base of a car's small companions (set-up, loading, input, radial menu), and the hooks of the
// systems those companions call that come later (driving manager and cameras, private sellers,
// customers, collision damage). An unset hook logs once and does nothing.

#include <functional>
#include <set>
#include <string>

#include "game/frame/event_manager.h"
#include "platform/core/log.h"

class Car;
class Customer;
class GameObject;
struct Collision;

// Values of the tax and tutorial enums the car raises; those enums are defined with their managers.
inline constexpr auto kTaxTypeCar = static_cast<TaxManager_TaxType>(1);
inline constexpr auto kTutorialBuyCar = static_cast<TutorialManager_TutorialID>(4);
inline constexpr auto kTutorialToSell = static_cast<TutorialManager_TutorialID>(5);
inline constexpr auto kTutorialOnSell = static_cast<TutorialManager_TutorialID>(8);

class CarBaseHelper {
public:
    explicit CarBaseHelper(Car* car) : car(car) {}
    virtual ~CarBaseHelper() = default;
    Car* car;
};

// A car camera as the driving manager hands it out.
struct CarCam {
    GameObject* cam = nullptr;
    bool inside = false;  // a camera inside the car shows the dashboard and hides the driver's head
};

struct CarSeams {
    // The driving manager: the driven car, its cameras.
    static inline std::function<void(Car*)> registerCar;
    static inline std::function<void(Car*)> deRegisterCar;
    static inline std::function<CarCam(Car*)> startCam;
    static inline std::function<CarCam(Car*)> nextCam;
    // The private seller standing at a car.
    static inline std::function<void(Car*)> initSeller;
    static inline std::function<void(Car*, bool talking)> sellerTalking;
    static inline std::function<bool(Car*)> sellerDestroyAfterTalking;
    // A customer on the way to a car is sent home.
    static inline std::function<void(Customer*)> freeCustomer;
    // The damage step for a hit that the vehicle controller reported while the player drives.
    static inline std::function<void(Car*, const Collision&)> collisionDamage;

    static void Missing(const std::string& what) {
        static std::set<std::string> told;
        if (told.insert(what).second) Log::Warning("Car: no " + what + " yet; skipped");
    }
    static void Reset() {
        registerCar = deRegisterCar = nullptr;
        startCam = nextCam = nullptr;
        initSeller = nullptr;
        sellerTalking = nullptr;
        sellerDestroyAfterTalking = nullptr;
        freeCustomer = nullptr;
        collisionDamage = nullptr;
    }
};
