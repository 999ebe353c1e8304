#pragma once
// The walk-in customer's object: a body the player's view can pick (a trigger capsule), a
// navigation agent, an animator with the bool "Move", the close-up camera of the talk (hidden)
// and the design values of <content>/trading/customer.json.

#include <string>

struct CustomerDesign {
    float angryTime = 120;  // patience at the car, seconds
    std::string angrySkill = "angry";
    float speed = 1.6f;
    float angularSpeed = 360;
    float bodyRadius = 0.3f;
    float bodyHeight = 1.8f;
    std::string color = "3A6EA5";

    template <class V>
    void Fields(V& v) {
        v("angryTime", angryTime);
        v("angrySkill", angrySkill);
        v("speed", speed);
        v("angularSpeed", angularSpeed);
        v("bodyRadius", bodyRadius);
        v("bodyHeight", bodyHeight);
        v("color", color);
    }
    // The shipped file; a broken or missing one is logged and gives the defaults above.
    static CustomerDesign LoadShipped();
};

namespace CustomerTemplate {
inline constexpr const char* kName = "Customer";
void Register(const CustomerDesign& design);
}  // namespace CustomerTemplate
