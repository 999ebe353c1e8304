#pragma once
// The tow lot beside the office: up to three parking places, unlocked one by one by the office's
// tow upgrade. From an owned car's radial menu the car is towed at once into a free place.
//
// While enabled it answers the hub's tow hooks and the office's slot seam.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class TowSlot;

class TowManager : public Component {
public:
    std::vector<Ref<TowSlot>> towSlots;  // in order

    // Shows slot i exactly when i <= highest (the highest unlocked index; -1: none).
    void UpdateSlots(int highest);
    // Per slot, in order: shown and empty.
    std::vector<bool> GetSlotState() const;
    // Puts an owned car into a free slot at once; false (logged, the car stays) otherwise.
    bool AddCar(Car* car, int slot);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int highest_ = -1;
};
