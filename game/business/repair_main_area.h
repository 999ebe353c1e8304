#pragma once
// The repair bays together: the hub's RepairMainArea look-up, and the car's radial menu asking
// which bays are free (GetEmptyRepairArea) and sending a car straight into one
// (AddCarToRepairArea).

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class RepairArea;

class RepairMainArea : public Component {
public:
    std::vector<Ref<RepairArea>> repairAreas;

    // Puts the car on the bay's car place. A bay that does not exist or is not free takes
    // nothing (logged): two cars in one bay would stand inside each other.
    void AddCarToRepairArea(Car* car, int index);
    // One entry per bay, in order: true when it is free.
    std::vector<bool> GetEmptyAreas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
