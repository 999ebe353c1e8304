#pragma once
// A page of the tablet's screen that grows in when shown and shrinks away when its opener moves
// on. A page on its way out takes no clicks, so the page coming in under it is usable at once.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class CanvasGroup;

class TabletPanel : public Component {
public:
    static constexpr float kSeconds = 0.3f;

    // Grows from nothing to full size, opaque from the start; also called when enabled.
    void Open();
    // Shrinks and fades, then hides the page.
    void Close();
    // Hides the page at once.
    void ClosePanel();
    bool closing() const { return closing_; }

    // Lets the screens' page openers close a page carrying a TabletPanel through it, and bring
    // one back that is still on its way out.
    static void LinkToOpeners();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(float to);

    Ref<CanvasGroup> group_;
    bool closing_ = false;
};
