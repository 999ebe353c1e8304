#pragma once
// The chat of the trade panels: a list of bubbles, the other party's on the left and the
// player's on the right, newest last.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/text.h"

// One bubble.
class DialogueSlot : public Component {
public:
    Ref<Text> text;  // else the first Text below this object

    void Init(const std::string& s, bool isLeft);
};

class DialoguePanel : public Component {
public:
    static constexpr float kRelayoutSeconds = 0.1f;

    // Set by the scene builder.
    std::string slotPrefab;  // the template of one bubble (a DialogueSlot at or below its root)
    Ref<GameObject> parent;  // where bubbles go
    std::vector<Ref<DialogueSlot>> lastSlots;
    Ref<VerticalLayoutGroup> verticalLayoutGroup;

    void AddDialogue(const std::string& text, bool isLeft);
    void RemoveAllDialogue();

protected:
    void OnDisable() override;

private:
    Routine UpdatePanel();
    std::vector<Ref<GameObject>> bubbles_;  // the roots made from the template
};
