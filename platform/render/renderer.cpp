#include "platform/render/renderer.h"

Renderer::Renderer() { All().Add(this, registrySlot_); }

Renderer::~Renderer() { All().Remove(registrySlot_); }

ComponentRegistry<Renderer>& Renderer::All() {
    // Never freed: components still alive at exit leave it after other statics are gone.
    static auto* registry = new ComponentRegistry<Renderer>;
    return *registry;
}

Material& Renderer::material() {
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

const Material& Renderer::material() const {
    static const Material fallback;
    return materials.empty() ? fallback : materials.front();
}
