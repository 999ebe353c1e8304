#include "platform/core/object.h"

namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

// Objects the engine never freed (its own teardown ends them first) end here.
Object::~Object() {
    if (lifeSlot_) LifeTable::Release(lifeSlot_);
}

LifeTable::Ticket Object::lifeToken() const {
    if (ended_) return {};
    if (!lifeSlot_) lifeSlot_ = LifeTable::Acquire();
    return LifeTable::TicketOf(lifeSlot_);
}
