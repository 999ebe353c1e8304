/*
 * Runs parameter-driven states for the enabled animators from one after-update hook. Setters only
 * store values; the next Step reads them, enters at most one state whose conditions hold, advances
 * the clip and fires its events, then lets listeners place goals whose weights it cleared at the
 * start. Play and the first AddState enter a state at once, outside that order. Callbacks may
 * change the state or the table in the middle of a step, so the code works on copies around those
 * calls.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/animator_listener.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace {
std::vector<Animator*>& live() {
    static std::vector<Animator*> list;
    return list;
}

void StepAll() {
    const float dt = Time::deltaTime();
    // Copied because a callback run inside Step may enable or disable animators, which changes the
    // live list.
    const std::vector<Animator*> list = live();
    for (Animator* a : list)
        if (a->isActiveAndEnabled()) a->Step(dt);
}

const std::string kNoState;
}  // namespace

Animator::~Animator() { std::erase(live(), this); }

void Animator::Awake() {
    // One flag for the whole class: the first animator to wake adds the hook, which steps them
    // all; a second hook would advance each clip twice a frame.
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::Get().AddAfterUpdateHook(&StepAll, /*persistent=*/true);
    }
}

void Animator::OnEnable() {
    if (std::find(live().begin(), live().end(), this) == live().end()) live().push_back(this);
}

void Animator::OnDisable() { std::erase(live(), this); }

// ---- parameters ----

Animator::Parameter* Animator::set(std::string_view name, Kind kind) {
    auto it = parameters_.find(name);
    // The first setter to name a parameter creates it and fixes its kind; after SetBool, a
    // SetFloat of the same name is logged and changes nothing.
    if (it == parameters_.end()) it = parameters_.emplace(std::string(name), Parameter{kind, 0}).first;
    if (it->second.kind != kind) {
        Log::Warning("Animator on " + gameObject()->name() + ": parameter \"" + std::string(name) +
                     "\" is of another type; not changed");
        return nullptr;
    }
    return &it->second;
}

const Animator::Parameter* Animator::find(std::string_view name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? nullptr : &it->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = set(name, Kind::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = set(name, Kind::Int)) p->value = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = set(name, Kind::Float)) p->value = value;
}
void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = set(name, Kind::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = set(name, Kind::Trigger)) p->value = 0;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = find(name);
    return p && p->value != 0;
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = find(name);
    // Values are stored as float whatever the kind, so this rounds (2.5 gives 3), and integers
    // beyond 2^24 may come back changed: 16777217 reads as 16777216.
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = find(name);
    return p ? p->value : 0;
}

// ---- states ----

void Animator::AddState(AnimatorState state) {
    states_.push_back(std::move(state));
    if (current_ < 0) enter(0);
}

void Animator::Play(std::string_view name) {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return enter(static_cast<int>(i));
    Log::Warning("Animator on " + gameObject()->name() + ": no state \"" + std::string(name) + "\"");
}

// The pointer goes into the state table, so use it only until another state is added.
const AnimatorState* Animator::CurrentState() const { return current_ < 0 ? nullptr : &states_[current_]; }

const std::string& Animator::CurrentStateName() const { return current_ < 0 ? kNoState : states_[current_].name; }

std::vector<float> Animator::ClipLengths() const {
    std::vector<float> lengths;
    for (const AnimatorState& s : states_) lengths.push_back(s.length);
    return lengths;
}

float Animator::LongestClipLength() const {
    float longest = 0;
    for (const AnimatorState& s : states_) longest = std::max(longest, s.length);
    return longest;
}

bool Animator::holds(const AnimatorState& state) const {
    if (state.conditions.empty()) return false;
    using M = AnimatorCondition::Mode;
    for (const AnimatorCondition& c : state.conditions) {
        const Parameter* p = find(c.parameter);
        // An unset parameter counts as 0, so IfNot, or Less with threshold 1, holds before
        // anything sets it.
        const float v = p ? p->value : 0;
        bool ok = false;
        switch (c.mode) {
            case M::If: ok = v != 0; break;
            case M::IfNot: ok = v == 0; break;
            case M::Greater: ok = v > c.threshold; break;
            case M::Less: ok = v < c.threshold; break;
            case M::Equals: ok = v == c.threshold; break;
            case M::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::enter(int index) {
    // State and time change before the callbacks, so they see the new state at time 0; if one
    // plays another state, the rest of this list still runs.
    current_ = index;
    stateTime_ = 0;
    // Copied: an entry callback may add states or play another one.
    const std::vector<std::function<void(Animator&)>> calls = states_[index].onEnter;
    for (const auto& call : calls)
        if (call) call(*this);
}

void Animator::playClip(float dt) {
    if (current_ < 0 || dt <= 0) return;
    const int playing = current_;
    const AnimatorState& s = states_[playing];
    const float length = std::max(s.length, 0.0f);
    const float before = stateTime_;
    float after = before + dt;
    // Events between the two times, each loop over again when the clip wraps.
    std::vector<std::function<void(Animator&)>> due;
    // With length 1, before 0.9 and dt 0.2, events in (0.9, 1.0] fire, then a looping clip wraps
    // to 0.1 and events up to 0.1 follow.
    for (const AnimatorEvent& e : s.events)
        if (e.time > before && e.time <= std::min(after, length)) due.push_back(e.call);
    if (s.loop && length > 0 && after >= length) {
        after = std::fmod(after, length);
        for (const AnimatorEvent& e : s.events)
            if (e.time <= after) due.push_back(e.call);
    }
    stateTime_ = after;
    // Copied before the calls, since a callback that adds a state can move the table and leave s
    // dangling.
    const std::string next = !s.loop && after >= length ? s.next : std::string();
    // Events still due are dropped once a callback has moved to another state.
    for (const auto& call : due)
        if (call && current_ == playing) call(*this);
    if (!next.empty() && current_ == playing) Play(next);
}

void Animator::Step(float dt) {
    const float scaled = dt * (std::isfinite(speed) ? speed : 0);
    for (IKGoal& g : goals_) g.positionWeight = g.rotationWeight = 0;
    for (IKHint& h : hints_) h.weight = 0;
    lookAt_.weight = 0;

    // The first match in table order wins; the others wait for the next step, when they are tested
    // against the new state.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const AnimatorState& s = states_[i];
        const bool byTrigger = std::any_of(s.conditions.begin(), s.conditions.end(), [&](const AnimatorCondition& c) {
            const Parameter* p = find(c.parameter);
            return p && p->kind == Kind::Trigger;
        });
        // The state playing now is skipped unless a trigger asks for it; a bool that stays true
        // would otherwise restart it each step.
        if (static_cast<int>(i) == current_ && !byTrigger) continue;
        if (!s.from.empty() && std::find(s.from.begin(), s.from.end(), CurrentStateName()) == s.from.end()) continue;
        if (!holds(s)) continue;
        // Triggers are cleared before entering, so one that an entry callback sets again survives
        // for a later step.
        for (const AnimatorCondition& c : s.conditions) {
            auto it = parameters_.find(c.parameter);
            if (it != parameters_.end() && it->second.kind == Kind::Trigger) it->second.value = 0;
        }
        enter(static_cast<int>(i));
        break;
    }
    playClip(scaled);

    // A listener that is not also a Component fails the cast and is not called.
    for (AnimatorListener* l : gameObject()->GetComponents<AnimatorListener>())
        if (auto* c = dynamic_cast<Component*>(l); c && c->isActiveAndEnabled()) l->OnAnimatorIK(*this);
}

// ---- inverse kinematics ----

void Animator::SetIKPosition(AnimatorIKGoal goal, const glm::vec3& world) { goals_[static_cast<int>(goal)].position = world; }
void Animator::SetIKRotation(AnimatorIKGoal goal, const glm::quat& world) { goals_[static_cast<int>(goal)].rotation = world; }
void Animator::SetIKPositionWeight(AnimatorIKGoal goal, float weight) {
    goals_[static_cast<int>(goal)].positionWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AnimatorIKGoal goal, float weight) {
    goals_[static_cast<int>(goal)].rotationWeight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetIKHintPosition(AnimatorIKHint hint, const glm::vec3& world) { hints_[static_cast<int>(hint)].position = world; }
void Animator::SetIKHintPositionWeight(AnimatorIKHint hint, float weight) {
    hints_[static_cast<int>(hint)].weight = std::clamp(weight, 0.0f, 1.0f);
}
void Animator::SetLookAtPosition(const glm::vec3& world) { lookAt_.position = world; }
void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
    auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    lookAt_.weight = unit(weight);
    lookAt_.body = unit(body);
    lookAt_.head = unit(head);
    lookAt_.eyes = unit(eyes);
    lookAt_.clamp = unit(clamp);
}
