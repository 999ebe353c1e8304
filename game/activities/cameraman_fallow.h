#pragma once
// A cameraman figure that keeps turning (about the vertical only) toward its target.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform_ref.h"

class Transform;

class CameramanFallow : public Component {
public:
    TransformRef target;
    float rotationSpeed = 5;

protected:
    void Update() override;
};
