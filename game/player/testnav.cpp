/*
 * Adds up frame time and, once it reaches `rate`, stores one sampled point, or the origin when
 * sampling fails.
 */
#include "game/player/testnav.h"

#include <glm/glm.hpp>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_mesh.h"

void testnav::Update() {
    tmpRate += Time::deltaTime();
    if (tmpRate < rate) return;
    tmpRate = 0;
    const glm::vec3 here = transform().position();
    const glm::vec3 probe = here + glm::vec3(Random::Ambient().Range(-range, range), 0, Random::Ambient().Range(-range, range));
    NavMeshHit hit;
    pointList.push_back(NavMesh::SamplePosition(probe, hit, range) ? hit.position : glm::vec3(0.0f));
    // The 21st point empties the whole list, which then fills from zero again.
    if (pointList.size() > kMaxPoints) pointList.clear();
}
