#pragma once
// The components of one game object, in the order they were added, read like a vector of owning
// pointers. Most objects have one component or none: a single one is kept in the object itself,
// so reaching it costs no trip to a separate block and a town of such objects allocates (and
// frees) no list for them. A second one moves the list out to a vector.

#include <cstddef>
#include <memory>
#include <vector>

class Component;

class ComponentList {
public:
    using Owned = std::unique_ptr<Component>;

    // The one kept in place is only used while the vector is empty.
    const Owned* begin() const { return spilled_.empty() ? &one_ : spilled_.data(); }
    const Owned* end() const { return begin() + size(); }
    Owned* begin() { return spilled_.empty() ? &one_ : spilled_.data(); }
    Owned* end() { return begin() + size(); }
    size_t size() const { return spilled_.empty() ? (one_ ? 1 : 0) : spilled_.size(); }
    bool empty() const { return size() == 0; }
    const Owned& operator[](size_t i) const { return begin()[i]; }
    Owned& operator[](size_t i) { return begin()[i]; }

    void push_back(Owned c) {
        if (spilled_.empty() && !one_) {
            one_ = std::move(c);
            return;
        }
        if (spilled_.empty()) spilled_.push_back(std::move(one_));
        spilled_.push_back(std::move(c));
    }
    // Drops (and frees) the entries of `c`.
    void erase(const Component* c) {
        if (spilled_.empty()) {
            if (one_.get() == c) one_.reset();
            return;
        }
        std::erase_if(spilled_, [c](const Owned& p) { return p.get() == c; });
    }

private:
    // Freed in order, first to last, as a vector's are.
    std::vector<Owned> spilled_;
    Owned one_;
};
