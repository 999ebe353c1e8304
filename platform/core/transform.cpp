/*
 * Stores each transform's local values and derives its world values lazily. A change marks the
 * transform and everything below it stale, and the next read of a world value recomputes it,
 * refreshing stale ancestors on the way. World setters convert into the parent's space and store
 * only local values. Watched transforms are also put on one shared list as they go stale, which
 * TakeMoved hands over. Reparenting keeps both sides of the parent/child link in step, bumps the
 * shared hierarchy version and tells the engine about changes of root.
 */
#include "platform/core/transform.h"

#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"

namespace {
// fmod keeps the sign, so -90 stays -90 and then becomes 270.
float wrapDegrees(float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;  // 359.99998 reads as 0, as a person would expect
    return r;
}
}  // namespace

// The rightmost factor acts first, which gives the order z, x, y. ToEuler relies on this same
// order.
glm::quat Transform::FromEuler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // R = Ry * Rx * Rz; m[col][row]
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float r12 = m[2][1];
    float x, y, z;
    // Rounding can push the value just past 1, where asin would give NaN.
    const float sx = std::clamp(-r12, -1.0f, 1.0f);
    x = std::asin(sx);
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same axis and cannot be told apart,
        // so z is set to 0 and y carries the whole turn.
        z = 0.0f;
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

glm::quat Transform::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) x = glm::cross(glm::vec3(0, 0, 1), z);  // forward parallel to up
    // Reached when up and forward both lie along z, which makes the second cross product zero too.
    if (glm::length(x) < 1e-6f) x = glm::vec3(1, 0, 0);
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

void Transform::refreshWorld() const {
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                        glm::scale(glm::mat4(1.0f), localScale_);
    if (parent_) {
        // Recurses up through stale ancestors, so a transform that is fresh has only fresh ones
        // above it. markStale depends on that to stop early.
        const World& up = parent_->world();
        world_.matrix = up.matrix * m;
        world_.position = glm::vec3(up.matrix * glm::vec4(localPosition_, 1.0f));
        world_.rotation = glm::normalize(up.rotation * localRotation_);
        // Multiplied axis by axis, without regard to rotation; the matrix holds the exact
        // combination.
        world_.scale = up.scale * localScale_;
    } else {
        world_.matrix = m;
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    stale_ = false;
}

void Transform::markStale() {
    stale_ = true;
    // The slot check keeps a transform on the list once, however often it moves before the list is
    // taken.
    if (watchers_ > 0 && movedSlot_ < 0) listMoved();
    for (Transform* child : children_)
        if (!child->stale_) child->markStale();
}

Transform::~Transform() {
    // The entry is blanked, not erased, because erasing would shift the slots the other transforms
    // remember.
    if (movedSlot_ >= 0) moved_[static_cast<size_t>(movedSlot_)] = nullptr;
}

void Transform::listMoved() {
    movedSlot_ = static_cast<int>(moved_.size());
    moved_.push_back(this);
}

void Transform::Watch() {
    // A stale transform is listed only as it goes stale, which this one did unwatched.
    if (++watchers_ == 1 && movedSlot_ < 0) listMoved();
}

void Transform::TakeMoved(std::vector<Transform*>& out) {
    out.clear();
    out.swap(moved_);
    for (Transform* t : out)
        if (t) {
            t->movedSlot_ = -1;
            // Must be fresh again: moved() does nothing on a stale transform, so the next move
            // would go unlisted.
            t->world();
        }
}

void Transform::setPosition(const glm::vec3& p) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (12, 0, 0) is stored as local
    // (1, 0, 0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    moved();
}

glm::quat Transform::rotation() const { return world().rotation; }

void Transform::setRotation(const glm::quat& q) {
    // Undoes the parent's rotation, so that parent times local gives q again.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    moved();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Transform::lossyScale() const { return world().scale; }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    setRotation(LookRotation(dir, worldUp));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes; on the left it would turn
    // about the parent's.
    localRotation_ = glm::normalize(localRotation_ * FromEuler(eulerDegrees));
    moved();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->name() == head) {
            if (slash == std::string_view::npos) return c;
            // Siblings may share a name, so when "a/b" finds no b under the first a, the search
            // goes on to the next a.
            if (Transform* found = c->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    siblings.push_back(this);
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    orphan();
}

// The engine hears only of a change between root and non-root. SetParent detaches first, so a move
// from one parent to another reports twice: a root, then no longer one.
void Transform::setParentLink(Transform* parent) {
    const bool wasRoot = !parent_;
    parent_ = parent;
    if (wasRoot != !parent) Engine::Get().rootChanged(gameObject_, !parent);
}

// Leaves the old parent's child list alone, so leaveForGood can call it while walking that list.
void Transform::orphan() {
    setParentLink(nullptr);
    ++hierarchyVersion_;
    moved();
}

void Transform::leaveForGood() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
    for (Transform* child : children_) {
        // One put under it during the teardown stays, and becomes a root as any orphan does. One
        // that goes too is not listed as a root for the moment it has left.
        if (child->gameObject_->Object::isDestroying()) child->parent_ = nullptr;
        else child->orphan();
    }
    children_.clear();
    ++hierarchyVersion_;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return true;
    // IsChildOf is true for the transform itself as well, so this one test refuses both itself and
    // its descendants, either of which would close a loop.
    if (newParent && newParent->IsChildOf(this)) return false;
    // World values and the active state must be read before detaching, since they depend on the
    // old parent.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasActive = gameObject_->activeInHierarchy();
    detachFromParent();
    setParentLink(newParent);
    if (newParent) newParent->children_.push_back(this);
    ++hierarchyVersion_;
    // A transform that was a root had nothing to detach from, so it has not been marked yet.
    markStale();
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        const glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 gives local 0.5. On an axis where the parent's
        // scale is 0, the world value is kept to avoid dividing by zero.
        localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                                ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                                ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
        moved();
    }
    gameObject_->onParentChanged(wasActive);
    return true;
}
