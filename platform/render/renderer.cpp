#include "platform/render/renderer.h"

Material& Renderer::material() {
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

const Material& Renderer::material() const {
    static const Material fallback;
    return materials.empty() ? fallback : materials.front();
}
