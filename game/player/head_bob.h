#pragma once
// Rocks the camera while the body walks fast enough, eases it back to its rest position, and keeps
// it looking where the camera holder looks. The same at any frame rate.

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class CharacterBody;

class HeadBob : public Component {
public:
    static constexpr float kTunedFrameRate = 60;  // the rate the amplitude was chosen at

    bool _enable = true;
    float _amplitude = 0.015f;
    float _frequency = 10;
    Ref<GameObject> _camera;        // the object that bobs
    Ref<GameObject> _cameraHolder;  // its parent, turned by the look
    float _toggleSpeed = 3;
    glm::vec3 _startPos{0.0f};      // the camera's rest position, taken at start
    Ref<CharacterBody> _controller;  // the body on this object when unset

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec3 FootStepMotion() const;
    glm::vec3 FocusTarget() const;
};
