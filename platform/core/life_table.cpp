/*
 * Hands out slots in a shared generation table and takes them back, reusing the most recently
 * freed slot before the table grows.
 */
#include "platform/core/life_table.h"

std::uint32_t LifeTable::Acquire() {
    if (!store_) {
        store_ = new std::vector<std::uint32_t>(1, 0);  // slot 0 stays unused
        free_ = new std::vector<std::uint32_t>();
        store_->reserve(1024);
    }
    std::uint32_t slot;
    if (!free_->empty()) {
        slot = free_->back();
        free_->pop_back();
    } else {
        slot = static_cast<std::uint32_t>(store_->size());
        store_->push_back(0);
    }
    // Growth may have moved the array, so the pointer that tickets read through is refreshed.
    generations_ = store_->data();
    return slot;
}

void LifeTable::Release(std::uint32_t slot) {
    ++generations_[slot];
    free_->push_back(slot);
}
