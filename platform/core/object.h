#pragma once
// Base of every engine object (game objects and components): a name, an id and a life token that
// handles (Ref) watch.

#include <cstdint>
#include <string>

#include "platform/core/life_table.h"

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    // Reads dead once the object is freed (empty for an object already freed). Most objects are
    // never watched, so the slot is taken the first time a handle asks for one.
    LifeTable::Ticket lifeToken() const;
    // Until the engine frees the object (a destroyed one stays alive to the end of the frame).
    bool isAlive() const { return !ended_; }
    // True from the moment Destroy was asked for until the object is gone at the end of the frame.
    // A component is also destroying while its game object is: only the object is marked, so
    // tearing down a big tree writes to no component before their OnDisable.
    bool isDestroying() const { return destroying_ || (isComponent_ && ownerDestroying()); }

protected:
    friend class Engine;
    void endLife() {
        ended_ = true;
        if (lifeSlot_) LifeTable::Release(lifeSlot_);
        lifeSlot_ = 0;
    }
    bool destroying_ = false;
    bool isComponent_ = false;

private:
    bool ownerDestroying() const;  // of a component: its game object's mark
    mutable std::uint32_t lifeSlot_ = 0;  // in the LifeTable, once watched
    int instanceId_;
    bool ended_ = false;
};
