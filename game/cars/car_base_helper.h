#pragma once
// The base of a car's small companions (set-up, loading, input, radial menu), and the seams of the
// systems the car calls that come later (driving manager and cameras, private sellers, customers,
// damage, dirt, tuning, doors and steering wheel). An unset seam logs once and does nothing.

#include "game/frame/event_manager.h"
#include "game/player/tutorial_id.h"
#include "platform/core/seam.h"

class Car;
class CarSettings;
class Customer;
class GameObject;
struct Collision;

// Values of the tax and tutorial enums the car raises; those enums are defined with their managers.
inline constexpr auto kTaxTypeCar = static_cast<TaxManager_TaxType>(1);
inline constexpr auto kTutorialBuyCar = TutorialManager_TutorialID::BuyCar;
inline constexpr auto kTutorialToSell = TutorialManager_TutorialID::ToSell;
inline constexpr auto kTutorialOnSell = TutorialManager_TutorialID::OnSell;

class CarBaseHelper {
public:
    explicit CarBaseHelper(Car* car) : car(car) {}
    virtual ~CarBaseHelper() = default;
    Car* car;
};

// A car camera as the driving manager hands it out (game/player/car_cam.h); its isOutCam says
// whether it looks from outside (an inside one shows the dashboard and hides the driver's head).
class CarCam;

struct CarSeams {
    // The driving manager: the driven car, its cameras.
    static inline Seam<void(Car*)> registerCar{"CarSeams::registerCar"};
    static inline Seam<void(Car*)> deRegisterCar{"CarSeams::deRegisterCar"};
    static inline Seam<CarCam*(Car*)> startCam{"CarSeams::startCam"};
    static inline Seam<CarCam*(Car*)> nextCam{"CarSeams::nextCam"};
    // The private seller standing at a car.
    static inline Seam<void(Car*)> initSeller{"CarSeams::initSeller"};
    static inline Seam<void(Car*, bool talking)> sellerTalking{"CarSeams::sellerTalking"};
    static inline Seam<bool(Car*)> sellerDestroyAfterTalking{"CarSeams::sellerDestroyAfterTalking"};
    // A customer on the way to a car is sent home.
    static inline Seam<void(Customer*)> freeCustomer{"CarSeams::freeCustomer"};
    // The damage step for a hit that the vehicle controller reported while the player drives.
    static inline Seam<void(Car*, const Collision&)> collisionDamage{"CarSeams::collisionDamage"};

    // The part managers: body parts first (before the car's settings), then dirt, paint, damage
    // and tuning, each with the car.
    static inline Seam<void(Car*)> initBodyParts{"CarSeams::initBodyParts"};
    static inline Seam<void(Car*)> initPartManagers{"CarSeams::initPartManagers"};
    // Dirt, paint, damage and tuning apply the car's record.
    static inline Seam<void(Car*)> loadPartManagers{"CarSeams::loadPartManagers"};
    // The dirt manager: its colliders on (an owned car can be cleaned), and a day's dirt added.
    static inline Seam<void(Car*)> dirtCollidersOn{"CarSeams::dirtCollidersOn"};
    static inline Seam<void(Car*)> addDailyDirt{"CarSeams::addDailyDirt"};
    // The tuning's step when the player gets into the car.
    static inline Seam<void(Car*)> tuningEnterCar{"CarSeams::tuningEnterCar"};
    // The driving code: the enter and thief doors and the car trigger (marked as a car's trigger),
    // and the steering-wheel hands with the driver and the controller.
    static inline Seam<void(CarSettings*)> initDoors{"CarSeams::initDoors"};
    static inline Seam<void(CarSettings*)> initSteerWheel{"CarSeams::initSteerWheel"};

    static void Reset() {
        for (auto* seam : {&registerCar, &deRegisterCar, &initSeller, &dirtCollidersOn, &addDailyDirt,
                           &tuningEnterCar, &initBodyParts, &initPartManagers, &loadPartManagers})
            seam->Reset();
        startCam.Reset();
        nextCam.Reset();
        sellerTalking.Reset();
        sellerDestroyAfterTalking.Reset();
        freeCustomer.Reset();
        collisionDamage.Reset();
        initDoors.Reset();
        initSteerWheel.Reset();
    }
};
