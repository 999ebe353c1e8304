#pragma once

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/material_list.h"
#include "platform/core/component_registry.h"

// A simple shape of unit size, scaled and placed by the transform, drawn with its materials.
class Renderer : public Component {
public:
    enum class Shape { Box, Cylinder, Sphere, Plane, Capsule };

    Renderer();
    ~Renderer() override;

    Shape shape = Shape::Box;
    bool castShadows = true;
    bool receiveShadows = true;

private:
    int registrySlot_ = -1;  // ahead of the materials: freeing reads it with the first line

public:
    MaterialList materials;  // one to begin with

    // The first material; one is added if the list was emptied.
    Material& material();
    const Material& material() const;

    // Every renderer that exists, shown or not, for the window.
    static ComponentRegistry<Renderer>& All();
};
