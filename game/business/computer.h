#pragma once
// The office computer on the desk: using it puts its screen in front of the player, switches the
// controls to the computer's (escape goes to it), hides the walking player and frees the cursor.
// The screen's pages are tabs of its page opener; page 0 is the home page. Escape on another page
// goes home, on the home page it leaves the computer.
//
// Our interface draws no canvas in the world, so `canvas` is shown while the computer is in use
// and hidden otherwise; `closePanel` is what its screen shows while nobody uses it.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class GameObject;
class PanelOpener;

class Computer : public Component, public IInteractable {
public:
    bool isInteractable = true;
    Ref<GameObject> canvas;  // the screen's canvas
    Ref<GameObject> cam;     // the view of the screen while in use
    Ref<PanelOpener> opener;
    Ref<GameObject> closePanel;
    bool isWorking = false;

    InteractID Interact_ID() const override { return InteractID::Computer; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;

    void ExitComputer();
    void DirectCloseItem() { ExitComputer(); }
    void ClickEscape();

    // Fills the escape key's and the page opener's seams with the hub's computer.
    static void LinkSeams();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
