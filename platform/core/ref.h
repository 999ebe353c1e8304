#pragma once
// A weak, checked handle to an engine object. It reads as empty once the object is destroyed,
// so game code never holds a dangling pointer to something another system removed.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "platform/core/life_table.h"

class Object;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (!object) return;
        life_ = object->lifeToken();
        if (life_.slot) ptr_ = object;  // an object already freed gives an empty handle
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()) {
        if (ptr_) life_ = other.life_;
    }

    T* get() const { return (ptr_ && life_.aliveFilled()) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) {
            std::fputs("Ref: use of an empty or destroyed object\n", stderr);
            std::abort();
        }
        return p;
    }
    T& operator*() const { return *operator->(); }
    void reset() {
        ptr_ = nullptr;
        life_ = {};
    }

    // Two handles are equal when they name the same live object (or are both empty).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;  // set only with a real slot in life_
    LifeTable::Ticket life_;
};
