#pragma once
// One persistent instance of a component type: the first one serves and lives across scene loads;
// one made later removes its own object (at the end of the frame) and the first stays in service.

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

template <class T>
bool ClaimSingleInstance(T*& instance, T* self) {
    if (instance && instance != self) {
        Destroy(self->gameObject());
        return false;
    }
    instance = self;
    DontDestroyOnLoad(self->gameObject());
    return true;
}
