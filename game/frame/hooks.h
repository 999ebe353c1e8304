#pragma once
// Hooks of the event hub. A hook is an ordered list of subscribers, each filed under the object
// that subscribed it, so a provider withdraws exactly its own handler when it is disabled.
//
//   Action<Args...>  raised with Invoke(args...): every subscriber is called, in subscription order.
//   Lookup<R>        called with Invoke(): the last subscriber answers (the provider enabled last);
//                    unset, it answers R{} (nullptr for the managers).
//
// Raising works on a snapshot of the list: a subscriber removed during the raise is skipped, one
// added during the raise is first called on the next raise. Main thread only.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class Signature>
class HookList {
public:
    // Returns the subscription's id (0 when fn is empty: nothing is added).
    int Add(const void* owner, std::function<Signature> fn) {
        if (!fn) return 0;
        auto slot = std::make_shared<Slot>();
        slot->id = nextId_++;
        slot->owner = owner;
        slot->fn = std::move(fn);
        slots_.push_back(std::move(slot));
        return slots_.back()->id;
    }

    // Every handler `owner` subscribed to this hook; removing again removes nothing.
    void Remove(const void* owner) {
        EraseIf([owner](const Slot& s) { return s.owner == owner; });
    }
    void RemoveId(int id) {
        EraseIf([id](const Slot& s) { return s.id == id; });
    }
    void Clear() {
        EraseIf([](const Slot&) { return true; });
    }

    bool isSet() const { return !slots_.empty(); }
    int subscriberCount() const { return static_cast<int>(slots_.size()); }

protected:
    struct Slot {
        int id = 0;
        const void* owner = nullptr;
        std::function<Signature> fn;
        bool removed = false;  // read by a raise that took its snapshot before the removal
    };

    std::vector<std::shared_ptr<Slot>> slots_;

private:
    template <class Pred>
    void EraseIf(Pred pred) {
        // Slots are shared with running raises, so a handler may remove itself while it runs.
        std::erase_if(slots_, [&](const std::shared_ptr<Slot>& s) {
            if (!pred(*s)) return false;
            s->removed = true;
            return true;
        });
    }

    int nextId_ = 1;
};

template <class... Args>
class Action : public HookList<void(Args...)> {
public:
    // With no subscriber this does nothing.
    void Invoke(Args... args) const {
        if (this->slots_.empty()) return;
        const auto snapshot = this->slots_;
        for (const auto& slot : snapshot)
            if (!slot->removed) slot->fn(args...);
    }
};

template <class R>
class Lookup : public HookList<R()> {
public:
    R Invoke() const {
        if (this->slots_.empty()) return R{};
        const auto last = this->slots_.back();  // kept alive should the provider withdraw while answering
        return last->fn();
    }
};
