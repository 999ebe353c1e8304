#pragma once
// Drivers' names for the race screens: the player's store profile name, and random names for
// the computer's drivers.

#include <string>

class NameContainer {
public:
    NameContainer() = delete;
    // The store's name for the player; "Player" while no store answers.
    static std::string PlayerName();
    static std::string GetRandomName();
};
