#pragma once
// Components resting until something they read changes. A component with no work while, say, its
// car's body sleeps leaves a phase (Component::SetPhaseWork) and puts itself on the list of
// whatever can change what it reads; the owner of that list calls Wake when it does, and the
// listed components take those phases' calls again from the phase's next run.

#include <vector>

#include "platform/core/ref.h"

class Component;

class WakeList {
public:
    // Listed once: adding again only sets its phases (Component's phase bits).
    void Add(Component* c, unsigned char phases);
    void Remove(const Component* c);
    void Wake() const;
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        Ref<Component> component;
        unsigned char phases = 0;
    };
    std::vector<Entry> entries_;
};
