/*
 * Turns a hard enough hit into a one-time swap of the prop for its broken model. A collision
 * supplies the point and relative speed to Break, which other code can also call directly.
 */
#include "game/player/breakable.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"

void Breakable::OnCollisionEnter(const Collision& collision) {
    const glm::vec3 point = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    Break(point, glm::length(collision.relativeVelocity));
}

bool Breakable::Break(glm::vec3 point, float speed) {
    // Written as a negated comparison so that a speed that is not a number is refused too.
    if (_broken || !(speed >= _breakForce)) return false;
    // Set before anything is spawned, so further contacts cannot break the prop again before it is
    // destroyed.
    _broken = true;
    if (!_replacement.empty()) {
        if (GameObject* broken = Templates::Instantiate(_replacement, transform().position(), transform().rotation())) {
            const float force = speed * _collisionMultiplier;
            for (Rigidbody* piece : broken->GetComponentsInChildren<Rigidbody>()) {
                // An explosion: away from the point, weaker with distance, nothing past the radius.
                const glm::vec3 away = piece->transform().position() - point;
                const float distance = glm::length(away);
                if (distance > kExplosionRadius) continue;
                // A piece lying on the point itself has no direction, so it goes straight up.
                const glm::vec3 direction = distance > 1e-4f ? away / distance : glm::vec3(0, 1, 0);
                // A blow of speed 4 with multiplier 100 gives a piece at distance 0.5 a push of
                // 400 * 0.75 = 300.
                piece->AddForce(direction * force * (1 - distance / kExplosionRadius));
            }
        }
    }
    Destroy(gameObject());
    return true;
}
