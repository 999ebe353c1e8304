#pragma once
// Who is still alive, for handles (Ref) and other watchers of engine objects. A watched object
// takes a slot in one dense table of generation numbers; its end bumps the slot's number, and
// the slot goes back for reuse. A watcher keeps (slot, generation) and is alive while the two
// still match: one read of a small shared array, where a weak pointer would reach the object's
// own control block (a cache miss per handle) and count its copies atomically.
//
// Engine objects are made, watched and freed on the main thread only, and so is this table.
// A slot would have to be reused 2^32 times for an old watcher to match again.

#include <cstdint>
#include <vector>

class LifeTable {
public:
    struct Ticket {
        std::uint32_t slot = 0;  // 0: nothing watched
        std::uint32_t generation = 0;
        bool alive() const { return slot != 0 && generations_[slot] == generation; }
        // For handles that know their slot is a real one.
        bool aliveFilled() const { return generations_[slot] == generation; }
    };

    // A fresh slot for an object that is watched the first time.
    static std::uint32_t Acquire();
    // The object of `slot` has ended: every ticket of it reads dead from now on.
    static void Release(std::uint32_t slot);
    static Ticket TicketOf(std::uint32_t slot) { return {slot, generations_[slot]}; }

private:
    // Plain pointers, set up on the first Acquire and never freed: objects may outlive any
    // static container at exit, and a zero-initialised pointer is safe before any constructor.
    static inline std::uint32_t* generations_ = nullptr;
    static inline std::vector<std::uint32_t>* store_ = nullptr;
    static inline std::vector<std::uint32_t>* free_ = nullptr;
};
