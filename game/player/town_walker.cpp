/*
 * Alternates between walking and pausing, driven by pause_: while it is above zero Update only
 * counts it down, and its end picks the next spot. While walking, an arrival starts a pause, and a
 * lost path or too little headway picks again at once.
 */
#include "game/player/town_walker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_mesh_agent.h"

void TownWalker::Start() {
    agent_ = GetComponent<NavMeshAgent>();
    PickNext();
}

// A spot other than the last one when there is a choice; a spot that cannot be reached is passed
// over for another in the same frame.
void TownWalker::PickNext() {
    NavMeshAgent* agent = agent_.get();
    const int count = static_cast<int>(spots.size());
    if (!agent || count == 0) {
        target_ = -1;
        return;
    }
    for (int tries = 0; tries < kPicksPerFrame; ++tries) {
        int next = Random::Ambient().Range(0, count);
        // With three spots and the last one at index 2, drawing 2 again gives (2 + 1) % 3 = 0.
        // Failed tries also set target_, so the next try moves off them too.
        if (count > 1 && next == target_) next = (next + 1) % count;
        GameObject* spot = spots[static_cast<size_t>(next)].get();
        target_ = next;
        if (spot && agent->SetDestination(spot->transform().position())) {
            sinceProgress_ = 0;
            bestLeft_ = agent->remainingDistance();
            return;
        }
    }
    // Nothing reachable now: try again after a pause.
    agent->ResetPath();
    pause_ = pauseMin;
}

void TownWalker::Update() {
    NavMeshAgent* agent = agent_.get();
    if (!agent || spots.empty()) return;
    const float dt = Time::deltaTime();
    if (pause_ > 0) {
        pause_ -= dt;
        if (pause_ <= 0) PickNext();
        return;
    }
    if (agent->reached()) {
        ++arrivals_;
        pause_ = Random::Ambient().Range(pauseMin, std::max(pauseMin, pauseMax));
        agent->ResetPath();
        return;
    }
    if (!agent->hasPath()) {
        ++repicks_;
        PickNext();
        return;
    }
    const float left = agent->remainingDistance();
    // Headway is measured from the best distance so far: from 10, only a value below 9.5 resets
    // the timer, so jitter does not count.
    if (left < bestLeft_ - kStuckDistance) {
        bestLeft_ = left;
        sinceProgress_ = 0;
    } else if ((sinceProgress_ += dt) > kStuckSeconds) {
        ++repicks_;
        PickNext();
    }
}
