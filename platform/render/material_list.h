#pragma once
// A renderer's materials, used like a vector of them. Nearly every renderer has just one: it is
// kept in place, so a town of tens of thousands of renderers makes (and frees) no separate block
// for it; the rest, when there are more, go in a vector.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/render/material.h"

class MaterialList {
public:
    MaterialList() = default;  // one plain material

    size_t size() const { return hasFirst_ ? 1 + rest_.size() : 0; }
    bool empty() const { return !hasFirst_; }
    Material& operator[](size_t i) { return i == 0 ? first_ : rest_[i - 1]; }
    const Material& operator[](size_t i) const { return i == 0 ? first_ : rest_[i - 1]; }
    Material& front() { return first_; }
    const Material& front() const { return first_; }

    void push_back(Material m) {
        if (hasFirst_) {
            rest_.push_back(std::move(m));
        } else {
            first_ = std::move(m);
            hasFirst_ = true;
        }
    }
    void emplace_back() { push_back(Material()); }
    void resize(size_t n) {
        if (n == 0) return clear();
        if (!hasFirst_) emplace_back();
        rest_.resize(n - 1);
    }
    void clear() {
        first_ = Material();
        hasFirst_ = false;
        rest_.clear();
    }

    template <class List, class Item>
    class Iterator {
    public:
        Iterator(List* list, size_t at) : list_(list), at_(at) {}
        Item& operator*() const { return (*list_)[at_]; }
        Item* operator->() const { return &(*list_)[at_]; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        List* list_;
        size_t at_;
    };
    using iterator = Iterator<MaterialList, Material>;
    using const_iterator = Iterator<const MaterialList, const Material>;
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    bool hasFirst_ = true;
    std::vector<Material> rest_;
    Material first_;
};
