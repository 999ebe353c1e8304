#pragma once
// A checked handle to a transform: a transform lives exactly as long as its object, so the
// handle keeps a Ref to the object and reads as empty once that object is destroyed.

#include <cstddef>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class TransformRef {
public:
    TransformRef() = default;
    TransformRef(std::nullptr_t) {}
    TransformRef(Transform* t) : object_(t ? t->gameObject() : nullptr) {}

    Transform* get() const {
        GameObject* go = object_.get();
        return go ? &go->transform() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    Transform* operator->() const { return &object_->transform(); }
    Transform& operator*() const { return object_->transform(); }

private:
    Ref<GameObject> object_;
};
