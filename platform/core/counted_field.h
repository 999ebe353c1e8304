#pragma once
// A public field that counts its writes: it reads like the plain value, and every assignment
// (the same value too) bumps the shared counter of its kind. A system that must notice fields
// changed at any time (the physics world, for collider shapes) then looks at them only when the
// counter moved, instead of reading every one of them every step.
//
// Counter is a type with a `static inline std::uint64_t writes`. Parts of a value cannot be
// written through the field (`size.x = 1` does not compile): assign the whole value; read
// them through get().

#include <cstdint>

template <class T, class Counter>
class CountedField {
public:
    CountedField() = default;
    CountedField(const T& value) : value_(value) {}
    CountedField(const CountedField&) = default;

    CountedField& operator=(const T& value) {
        value_ = value;
        ++Counter::writes;
        return *this;
    }
    CountedField& operator=(const CountedField& other) { return *this = other.value_; }
    template <class U>
    CountedField& operator+=(const U& u) {
        return *this = value_ + u;
    }
    template <class U>
    CountedField& operator-=(const U& u) {
        return *this = value_ - u;
    }
    template <class U>
    CountedField& operator*=(const U& u) {
        return *this = value_ * u;
    }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

private:
    T value_{};
};
