#include "platform/core/object.h"

namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}

Object::~Object() = default;

std::weak_ptr<const void> Object::lifeToken() const {
    if (ended_) return {};
    if (!life_) life_ = std::make_shared<const char>(0);
    return life_;
}
