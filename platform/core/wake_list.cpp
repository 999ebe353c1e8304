/*
 * Keeps weak entries for resting components and turns their phase work back on when the owner
 * calls Wake. Waking does not unlist anyone; entries leave through Remove or once their component
 * is gone.
 */
#include "platform/core/wake_list.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"

void WakeList::Add(Component* c, unsigned char phases) {
    // Those freed since go first, so the list stays as long as its living listeners.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.component; }),
                   entries_.end());
    for (Entry& e : entries_)
        if (e.component.get() == c) {
            e.phases = phases;
            return;
        }
    entries_.push_back({Ref<Component>(c), phases});
}

void WakeList::Remove(const Component* c) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [c](const Entry& e) { return !e.component || e.component.get() == c; }),
                   entries_.end());
}

void WakeList::Wake() const {
    // Walks entries_ itself, so the list must not change during the loop.
    for (const Entry& e : entries_) {
        Component* c = e.component.get();
        if (!c) continue;
        // Tries bits 1, 2 and 4: phases 5 wakes 1 and 4.
        for (unsigned char bit = 1; bit <= 4; bit = static_cast<unsigned char>(bit << 1))
            if (e.phases & bit) Engine::Get().setPhaseWork(c, bit, true);
    }
}
