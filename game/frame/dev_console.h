#pragma once
// The developer console: F1 shows or hides its group and frees or locks the cursor with it. One
// instance serves for the whole run; one made later (a scene built again) removes itself.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/widget.h"

class DevConsole : public Component {
public:
    static inline DevConsole* Instance = nullptr;
    static constexpr const char* kToggleKey = "f1";

    Ref<CanvasGroup> group;  // the console; stays interactable, catches the pointer only when shown

    bool shown() const;
    // What F1 does.
    void Toggle();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
