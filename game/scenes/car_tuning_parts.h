#pragma once
// The tunable parts of a car model: a rim model of each kind on every wheel (only the chosen one
// shown), and a number plate at each end of the body.

#include <string>
#include <vector>

class GameObject;

struct CarTuningPartsShape {
    float bumperFace = 2;      // how far ahead of (and behind) the centre the bumpers end
    float plateHeight = 0.4f;  // above the wheel centres
};

// `tyres` are the wheels' tyre visuals (the rims turn with them); `rimModels` names the rims.
void AddCarTuningParts(GameObject& root, const std::vector<GameObject*>& tyres, const std::vector<std::string>& rimModels,
                       const CarTuningPartsShape& shape);
