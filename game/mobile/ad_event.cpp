/*
 * Publishes the listeners as an immutable vector behind an atomic shared pointer, which writers
 * replace and readers hold on to while they use it.
 */
#include "game/mobile/ad_event.h"

void AdEvent::Add(const void* owner, std::string name, std::function<void()> fn) {
    std::shared_ptr<const List> old = list_.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>(*old);
        // Copied, not moved: a failed exchange reloads old and goes round again, and needs name
        // and fn intact.
        copy->push_back({owner, name, fn});
        next = std::move(copy);
    } while (!list_.compare_exchange_weak(old, next));
}

void AdEvent::Remove(const void* owner, const std::string& name) {
    std::shared_ptr<const List> old = list_.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>(*old);
        for (auto it = copy->rbegin(); it != copy->rend(); ++it) {
            if (it->owner == owner && it->name == name) {
                // A reverse iterator's base() lies one element further on, hence the next: for the
                // last of three entries it.base() is end, and next(it).base() is index 2.
                copy->erase(std::next(it).base());
                break;
            }
        }
        next = std::move(copy);
    } while (!list_.compare_exchange_weak(old, next));
}

void AdEvent::Raise() const {
    // Holding the snapshot lets a listener add or remove during the raise; the change counts from
    // the next raise.
    const std::shared_ptr<const List> snapshot = list_.load();
    for (const Listener& l : *snapshot)
        if (l.fn) l.fn();
}

std::size_t AdEvent::count() const { return list_.load()->size(); }

void AdEvent::Clear() { list_.store(std::make_shared<const List>()); }
