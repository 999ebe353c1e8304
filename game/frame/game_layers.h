#pragma once
// Physics layers the game's pieces agree on.
//
// The player's interaction ray takes everything but the player's own body and the car-trigger
// layer: volumes that only tell which car stands where (a car's own trigger, a service bay's)
// must not hide the doors and bodies inside them.

struct GameLayers {
    static constexpr int kCleaning = 7;     // dirt colliders the sponge looks for
    static constexpr int kInteract = 8;     // a car's doors and its radial-menu trigger
    static constexpr int kCarTrigger = 9;   // car and bay volumes; the interaction ray passes them
    static constexpr int kPlayerBody = 3;   // the walking player's own colliders (data/player)
    static constexpr int kTabletScreen = 10;  // the held tablet's screen: the pointing hand's ray only,
                                              // it collides with nothing
};
