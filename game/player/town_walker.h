#pragma once
// A passer-by: walks the navigation mesh from one of the town's spots to another, pauses there a
// little, and goes on. A walker that cannot get anywhere (no path, or no headway for a while)
// picks another spot rather than standing still; with no spots at all it just stands.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class NavMeshAgent;

class TownWalker : public Component {
public:
    static constexpr float kStuckSeconds = 4;      // this long with less than kStuckDistance of headway
    static constexpr float kStuckDistance = 0.5f;
    static constexpr int kPicksPerFrame = 4;       // spots tried in one frame before waiting for the next

    std::vector<Ref<GameObject>> spots;
    float pauseMin = 2, pauseMax = 6;  // seconds at a spot

    int target() const { return target_; }
    int arrivals() const { return arrivals_; }
    int repicks() const { return repicks_; }

protected:
    void Start() override;
    void Update() override;

private:
    void PickNext();

    Ref<NavMeshAgent> agent_;
    int target_ = -1;
    int arrivals_ = 0;
    int repicks_ = 0;
    float pause_ = 0;
    float sinceProgress_ = 0;
    float bestLeft_ = 0;
};
