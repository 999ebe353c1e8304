#pragma once
// A door of the town the player opens and shuts by using it: a hinged one turns to its open or
// closed angles, a garage door slides to its open or closed place. The prompt names what using it
// will do next.

#include <string>

#include <glm/vec3.hpp>

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

class AudioSource;

enum class Door_DoorType : int { Default = 0, GarageDoor = 1 };

class Door : public Component, public IInteractable {
public:
    using DoorType = Door_DoorType;

    bool isInteractable = true;
    InteractID interactID = InteractID::Open;
    DoorType type = DoorType::Default;
    glm::vec3 openRot{0.0f}, closeRot{0.0f};  // local angles (hinged) or local positions (garage)
    float duration = 0.5f;
    bool isOpen = false;
    Ref<AudioSource> source;
    std::string clip;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override { ChangeState(); }

    void ChangeState();
    void Open();
    void Close();
    // Jump to the pose at once, without sound.
    void GoOpen();
    void GoClose();
    // Take the current pose as the open or the closed one (for setting a door up).
    void SetOpen();
    void SetClose();

protected:
    void Start() override;

private:
    void PlaySound();
    void MoveTo(const glm::vec3& pose, bool linear);
    void Jump(const glm::vec3& pose);
    glm::vec3 Pose() const;

    Tween move_;
};
