#include "platform/physics/character_body.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace {
// Rays start this far above the feet, so a floor the capsule sinks into a little is still met.
constexpr float kProbeLift = 0.1f;
// Rising faster than this after a jump still counts as leaving the ground.
constexpr float kRisingSpeed = 0.05f;
// Ledges lower than this are left to the capsule's round bottom.
constexpr float kMinStep = 0.02f;
constexpr float kSkin = 0.02f;
}  // namespace

Rigidbody* CharacterBody::rigidbody() const { return body_.get(); }
CapsuleCollider* CharacterBody::capsule() const { return capsule_.get(); }

void CharacterBody::Awake() {
    GameObject* go = gameObject();
    CapsuleCollider* c = go->GetComponent<CapsuleCollider>();
    if (!c) c = go->AddComponent<CapsuleCollider>();
    capsule_ = c;
    Rigidbody* b = go->GetComponent<Rigidbody>();
    if (!b) b = go->AddComponent<Rigidbody>();
    body_ = b;
    b->setFreezeRotation(true);
    applyShape();
}

void CharacterBody::OnEnable() {
    // After the world's own step hook, so the probe sees this step's poses.
    PhysicsWorld::EnsureHooks();
    Ref<CharacterBody> self(this);
    stepHook_ = Engine::Get().AddFixedStepHook([self](float) {
        if (CharacterBody* b = self.get(); b && b->isActiveAndEnabled()) b->afterStep();
    });
}

// A body placed on the ground stands on it from the first frame, before any physics step.
void CharacterBody::Start() { ProbeGround(); }

void CharacterBody::OnDisable() {
    if (stepHook_) Engine::Get().RemoveHook(stepHook_);
    stepHook_ = 0;
    grounded_ = false;
    rising_ = false;
    groundCollider_.reset();
}

void CharacterBody::FixedUpdate() { applyShape(); }

void CharacterBody::applyShape() {
    if (CapsuleCollider* c = capsule_.get()) {
        const float r = std::max(radius, 0.01f);
        const float h = std::max(height, 2 * r);
        // Only what differs is written: a write makes the physics world read every collider again.
        const auto set = [](auto& field, const auto& value) {
            if (!(field.get() == value)) field = value;
        };
        set(c->radius, r);
        set(c->height, h);
        set(c->center, glm::vec3(0, h * 0.5f, 0));
        set(c->direction, CapsuleCollider::Direction::Y);
        set(c->friction, 0.0f);
        set(c->bounciness, 0.0f);
    }
    if (Rigidbody* b = body_.get(); b && mass != appliedMass_) {
        b->setMass(mass);
        appliedMass_ = mass;
    }
}

void CharacterBody::SetVelocity(const glm::vec3& v) {
    wanted_ = v;
    asked_ = true;
    if (Rigidbody* b = body_.get()) b->setVelocity(v);
}

glm::vec3 CharacterBody::velocity() const {
    Rigidbody* b = body_.get();
    return b ? b->velocity() : glm::vec3(0.0f);
}

void CharacterBody::Jump(const glm::vec3& force, ForceMode mode) {
    Rigidbody* b = body_.get();
    if (!b || b->isKinematic()) return;
    b->AddForce(force, mode);
    rising_ = true;
    grounded_ = false;
}

void CharacterBody::SetLocked(bool locked) {
    Rigidbody* b = body_.get();
    if (!b) return;
    if (locked) rising_ = false;
    b->setIsKinematic(locked);
}

bool CharacterBody::locked() const {
    Rigidbody* b = body_.get();
    return b && b->isKinematic();
}

void CharacterBody::Teleport(const glm::vec3& position, const glm::quat& rotation) {
    transform().SetPositionAndRotation(position, rotation);
    if (Rigidbody* b = body_.get()) {
        b->setVelocity(glm::vec3(0.0f));
        b->setAngularVelocity(glm::vec3(0.0f));
    }
    rising_ = false;
    ProbeGround();
}

float CharacterBody::minGroundNormalY() const {
    return std::cos(glm::radians(std::clamp(maxSlopeAngle, 0.0f, 89.9f)));
}

bool CharacterBody::cast(const glm::vec3& from, const glm::vec3& to, RaycastHit& hit) const {
    Rigidbody* b = body_.get();
    // Triggers are no ground; the body's own capsule is left out.
    const btCollisionObject* self = b ? b->bulletBody() : nullptr;
    return PhysicsWorld::Get().Cast(from, to, groundLayers, false, &hit, self);
}

bool CharacterBody::castDown(const glm::vec3& from, float length, RaycastHit& hit) const {
    return cast(from, from - glm::vec3(0, length, 0), hit);
}

void CharacterBody::ProbeGround() {
    const glm::vec3 feet = transform().position();
    const float r = std::max(radius, 0.01f) * 0.7f;
    const std::array<glm::vec3, 5> offsets = {glm::vec3(0, 0, 0), glm::vec3(r, 0, 0), glm::vec3(-r, 0, 0),
                                              glm::vec3(0, 0, r), glm::vec3(0, 0, -r)};
    const float length = kProbeLift + std::max(groundProbeDistance, 0.0f);
    const float minNormal = minGroundNormalY();
    bool found = false;
    RaycastHit best;
    for (const glm::vec3& o : offsets) {
        RaycastHit hit;
        if (!castDown(feet + o + glm::vec3(0, kProbeLift, 0), length, hit)) continue;
        if (hit.normal.y < minNormal) continue;
        // The centre ray wins when it meets ground; otherwise the highest ground under the capsule.
        if (!found || hit.point.y > best.point.y + 1e-4f) best = hit;
        found = true;
        if (&o == &offsets[0]) break;
    }
    grounded_ = found && !rising_;
    if (found) {
        groundCollider_ = best.collider;
        groundPoint_ = best.point;
        groundNormal_ = best.normal;
    } else {
        groundCollider_.reset();
    }
}

void CharacterBody::afterStep() {
    Rigidbody* b = body_.get();
    if (!b) return;
    if (rising_ && (b->isKinematic() || b->velocity().y <= kRisingSpeed)) rising_ = false;
    if (!b->isKinematic()) b->WakeUp();  // a resting walker must notice the floor going away
    ProbeGround();
    if (grounded_ && !b->isKinematic()) {
        if (asked_) {
            stepUp();
        } else {
            // Nobody walks it: it stands, as a frictionless capsule would not (pushed out of a
            // wall, it would slide on for ever).
            const glm::vec3 v = b->velocity();
            b->setVelocity(glm::vec3(0, v.y, 0));
        }
    }
    wanted_ = glm::vec3(0.0f);  // asked for again each step
    asked_ = false;
}

// A low ledge in the way: look along the wanted motion at the feet and at step height, then
// down onto the ledge, and lift the body by the ledge's height.
void CharacterBody::stepUp() {
    if (!(stepOffset > kMinStep)) return;
    Rigidbody* b = body_.get();
    // What the walker asked for: the solver has already taken away what the ledge blocked.
    const glm::vec3 v = wanted_;
    glm::vec3 flat(v.x, 0, v.z);
    const float speed = glm::length(flat);
    if (speed < 0.05f) return;
    const glm::vec3 dir = flat / speed;
    const glm::vec3 feet = transform().position();
    const float r = std::max(radius, 0.01f);
    const float reach = r + std::max(speed * static_cast<float>(Time::kFixedStep), 0.05f) + kSkin;
    const float minNormal = minGroundNormalY();

    RaycastHit low;
    const glm::vec3 lowFrom = feet + glm::vec3(0, kMinStep, 0);
    if (!cast(lowFrom, lowFrom + dir * reach, low) || low.normal.y >= minNormal) return;
    RaycastHit high;
    const glm::vec3 highFrom = feet + glm::vec3(0, stepOffset + kSkin, 0);
    if (cast(highFrom, highFrom + dir * reach, high)) return;  // a wall, not a step
    RaycastHit top;
    const glm::vec3 over = highFrom + dir * (low.distance + kSkin * 2);
    if (!castDown(over, stepOffset + kSkin, top) || top.normal.y < minNormal) return;
    const float rise = top.point.y - feet.y;
    if (rise < kMinStep || rise > stepOffset) return;
    RaycastHit head;
    const glm::vec3 crown = feet + glm::vec3(0, std::max(height, 2 * r), 0);
    if (cast(crown, crown + glm::vec3(0, rise + kSkin, 0), head)) return;
    transform().setPosition(feet + glm::vec3(0, rise + kSkin, 0));
    b->setVelocity(glm::vec3(v.x, std::max(b->velocity().y, 0.0f), v.z));
}
