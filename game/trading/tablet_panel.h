#pragma once
// A page of the tablet's screen that grows in and out: shown, it starts shrunk to nothing and
// clear and opens to full size and opacity over kSeconds; closed, it shrinks and fades over the
// same time and then hides. Opened again while it closes, it is shown anew (and refreshes).
//
// It never starts at an opacity of exactly 0: a page counts as open (its buttons usable) from the
// frame it is opened, as it is for a player who taps where it is growing.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

class CanvasGroup;
class GameObject;

class TabletPanel : public Component {
public:
    static constexpr float kSeconds = 0.3f;
    static constexpr float kClosedAlpha = 0.001f;

    Ref<CanvasGroup> group;  // made on the page when missing

    void Open();
    void Close();       // shrink, fade, then hide
    void ClosePanel();  // hide at once
    bool closing() const { return closing_; }

    // The tablet's pages open and close through these (PanelOpenerSeams).
    static void Link();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(float scale, float alpha, bool hideAtEnd);
    Tween scale_, fade_;
    bool closing_ = false;
};
