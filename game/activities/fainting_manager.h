#pragma once
// Passing out: the player is taken off the street, a faint camera looks on from one of the
// wake-up spots for 8 s, and the player wakes there fully drunk. A faint while one runs is
// ignored.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform_ref.h"
#include "platform/core/routine.h"

class Transform;

class FaintingManager : public Component {
public:
    static constexpr float kFaintSeconds = 8;

    std::vector<TransformRef> points;  // wake-up spots
    Ref<GameObject> player;
    Ref<GameObject> faintCam;
    bool isFainting = false;

    void Faint();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine FaintRoutine();
};
