#pragma once
// Objects shown only while the player is near: about once a second, each item's object is shown
// exactly when its straight-line distance to the player is at most its minDistance.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class OpenerByDistance : public Component {
public:
    struct Item {
        Ref<GameObject> obj;
        float minDistance = 0;
    };

    std::vector<Item> items;
    Ref<GameObject> player;  // when empty, the hub's walking body
    float timer = 0;
    float maxTimer = 1;
    float dis = 0;  // the last distance measured

    // One check now, whatever the timer.
    void Check();

protected:
    void LateUpdate() override;
};
