#pragma once
// The game as a script's `state FILE` writes it: one JSON object whose top-level values come
// from contributors, in the order they were added. Each piece of the game that has state worth
// checking adds one (app/state_contributors.cpp holds the game's); a contributor answers null
// when its part is not loaded.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

class StateSnapshot {
public:
    using Json = nlohmann::ordered_json;
    using Contributor = std::function<Json()>;

    // A key added again replaces its contributor in place.
    static void Add(const std::string& key, Contributor contributor);
    static Json Take();

    // Floats as written: 0.7f as 0.7, not 0.699999988; a NaN or infinity as null.
    static Json Number(float value);
    static Json Vector(float x, float y, float z);

private:
    static void ensureGameContributors();
    static void addGameContributors();  // app/state_contributors.cpp
    static void addTownLifeContributors();  // app/state_town_life.cpp
    static void addStoreContributors();  // app/state_store.cpp
    static void addTutorialContributors();  // app/state_tutorial.cpp
    static void addPhoneContributors();  // app/state_phone.cpp
};
