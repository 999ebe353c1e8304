#pragma once
// One lot of the auction: its room behind a door, the points its car stands at, the board that
// shows the last bid and bidder, the lamp, and the lot's prices drawn from the car's market value.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/color.h"

class Car;
class GameObject;
class Renderer;

enum class CarAuctionManager_PeopleType : int { None = 0, Mid = 1, Hard = 2, VeryHard = 3 };

class AuctionRoom : public Component {
public:
    using PeopleType = CarAuctionManager_PeopleType;

    Ref<Car> car;
    bool isWinPlayer = false;
    float buyPrice = 0;
    Ref<GameObject> carSpawnPoint, carShowPoint, carExitPoint;
    Ref<GameObject> door;
    std::string lastBidText, lastPlayerText;  // the room's board
    Ref<Renderer> auctionState;              // the lamp
    PeopleType peopleType = PeopleType::None;
    float startValue = 0, marketValue = 0, currentValue = 0;
    float veryHardValue = 0, hardValue = 0, midValue = 0;
    float aiLastBid = 0;  // the computer bidders' limit
    Ref<GameObject> rareEffects;
    bool isRareCar = false;

    // Draws the lot's prices from the car's market value; the limit follows the people type.
    void Setup(PeopleType type, Car* lot);
    // Zeroes the people type and the seven prices.
    void Reset();
    // Lights the lamp in `colour`, or puts it out.
    void Lamp(bool on, const Color& colour = Color(1, 1, 1));
};
