#include "platform/render/light.h"

Light::Light() { All().Add(this, registrySlot_); }

Light::~Light() { All().Remove(registrySlot_); }

ComponentRegistry<Light>& Light::All() {
    // Never freed: components still alive at exit leave it after other statics are gone.
    static auto* registry = new ComponentRegistry<Light>;
    return *registry;
}
