#pragma once
// Components of one kind (or the engine's root objects) kept as they are made and freed, so that a
// frame never walks every object to find them. Order is the order they were added. A removed entry leaves a hole that the
// next read closes, so removal costs nothing even when a whole scene goes at once.

#include <cstddef>
#include <vector>

template <class T>
class ComponentRegistry {
public:
    // `slot` is the member the item keeps its place in (-1 while it is not listed).
    void Add(T* item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items_.size());
        items_.push_back(item);
        slots_.push_back(&slot);
    }
    void Remove(int& slot) {
        if (slot < 0) return;
        items_[static_cast<size_t>(slot)] = nullptr;
        ++holes_;
        slot = -1;
    }
    // Every listed item, in the order they were added.
    const std::vector<T*>& Items() {
        compact();
        return items_;
    }
    template <class Fn>
    void ForEach(Fn fn) {
        for (T* item : Items()) fn(item);
    }

private:
    void compact() {
        if (holes_ == 0) return;
        size_t kept = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            *slots_[i] = static_cast<int>(kept);
            items_[kept] = items_[i];
            slots_[kept++] = slots_[i];
        }
        items_.resize(kept);
        slots_.resize(kept);
        holes_ = 0;
    }
    std::vector<T*> items_;
    std::vector<int*> slots_;
    size_t holes_ = 0;
};
