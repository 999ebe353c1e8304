#pragma once
// The town's bus stops, in the order of the travel panel's buttons; each stop's id is its place
// here.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class FastTravelObj;

class TravelManager : public Component {
public:
    std::vector<Ref<FastTravelObj>> points;

    // The stop at that place, or null when there is none (or it is gone).
    FastTravelObj* Point(int index) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
