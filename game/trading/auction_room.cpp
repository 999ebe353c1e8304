/*
 * Draws a lot's starting price and the computer bidders' limit from the car's market value, and
 * switches the room's lamp. Setup must run before bidding, since the prices are read from the room
 * afterwards.
 */
#include "game/trading/auction_room.h"

#include "game/cars/car.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"

namespace {
// The value less (or plus) a uniform share of it, the share in percent.
float Less(float value, float lowPercent, float highPercent) {
    // A negative share raises the value: from 10000, shares of 22 to 28 give 7800 to 7200, while
    // -15 to -5 give 11500 to 10500.
    return value - value * Random::Range(lowPercent, highPercent) / 100.0f;
}
}  // namespace

void AuctionRoom::Setup(PeopleType type, Car* lot) {
    car = lot;
    peopleType = type;
    const float m = lot ? lot->carData.marketValue : 0;
    marketValue = m;
    startValue = currentValue = Less(m, 22, 28);
    midValue = Less(m, 10, 14);
    hardValue = Less(m, -3, 3);
    veryHardValue = Less(m, -15, -5);
    switch (type) {
        case PeopleType::Mid: aiLastBid = midValue; break;
        case PeopleType::Hard: aiLastBid = hardValue; break;
        case PeopleType::VeryHard: aiLastBid = veryHardValue; break;
        default: aiLastBid = 0; break;
    }
}

// Leaves the car, the win flag and buyPrice alone.
void AuctionRoom::Reset() {
    peopleType = PeopleType::None;
    startValue = marketValue = currentValue = 0;
    veryHardValue = hardValue = midValue = aiLastBid = 0;
}

void AuctionRoom::Lamp(bool on, const Color& colour) {
    Renderer* lamp = auctionState.get();
    if (!lamp) return;
    lamp->gameObject()->SetActive(on);
    if (on) lamp->material().setColor(colour);
}
