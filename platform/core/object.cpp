#include "platform/core/object.h"

namespace {
int nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<const char>(0)), instanceId_(nextInstanceId++) {}

Object::~Object() = default;
