/*
 * Holds one process-wide list of callbacks, each tied to an owner pointer that serves only as a
 * key and is never dereferenced.
 */
#include "platform/core/app_focus.h"

#include <utility>
#include <vector>

namespace {

struct Listener {
    const void* owner;
    std::function<void(bool)> fn;
};

std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

}  // namespace

void AppFocus::Add(const void* owner, std::function<void(bool foreground)> listener) {
    Listeners().push_back({owner, std::move(listener)});
}

void AppFocus::Remove(const void* owner) {
    // An owner may have several listeners; all of them go, and an unknown owner changes nothing.
    std::erase_if(Listeners(), [owner](const Listener& l) { return l.owner == owner; });
}

void AppFocus::Notify(bool foreground) {
    // A copy: a listener may remove itself (or another) while it runs.
    const std::vector<Listener> listeners = Listeners();
    for (const Listener& l : listeners) l.fn(foreground);
}

void AppFocus::Reset() { Listeners().clear(); }
