#pragma once
// The bar's back room: a dance scene driven by the timing game. Each success raises the dance a
// level, each miss lowers it (not below 0); reaching `maxCombo` ends the show. E leaves early.

#include <vector>

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform_ref.h"
#include "platform/core/routine.h"

class Animator;
class MiniGame1;
class Transform;

class BarBackRoom : public Component, public IInteractable {
public:
    InteractID interactID = InteractID::Talk;
    bool isInteractable = true;
    int maxCombo = 4;
    int combo = 0;
    bool isComboGame = false;
    Ref<GameObject> cam;
    Ref<Animator> womanAnim;  // int "combo"
    TransformRef dancer;
    Ref<Animator> screenAnim;  // bool "Close"
    Ref<GameObject> canvas;
    Ref<MiniGame1> miniGame;
    std::vector<TransformRef> dancePos;  // one per level

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable && !isComboGame; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
    void OnMiniGame(bool success);
    void Leave();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateDance();
    void StartMiniGame();
    Routine SetUp();
    Routine Finale();
    Routine Restart();
    bool leaving_ = false;
};
