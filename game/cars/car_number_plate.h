#pragma once
// A number plate: its text and its design (the plate's colour scheme, one per plate type).

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Renderer;

class CarNumberPlate : public Component {
public:
    Ref<Renderer> renderer;
    std::vector<::Color> mats;  // one plate colour per design, design-time
    std::string text;           // what the plate reads
    int shownType = 0;

    void UpdatePlate(const std::string& plate) { text = plate; }
    // A design the plate has no colour for keeps the one it shows.
    void UpdatePlateType(int design);
};
