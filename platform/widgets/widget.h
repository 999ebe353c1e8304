#pragma once
// The rect every widget has, and the two components that shape a widget tree: the Canvas at its
// top and CanvasGroups that fade or lock whole branches. Layout and drawing belong to the window.

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/component_registry.h"

class Widget : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 30.0f};
    bool raycastTarget = true;
};

// The top of a widget tree. A disabled Canvas draws nothing, so its widgets count as hidden.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;

    // Every Canvas that exists, for the layout to find the trees without walking every object.
    static ComponentRegistry<Canvas>& All();

private:
    int registrySlot_ = -1;
};

// Applies to its own object and everything below it, up to a group with ignoreParentGroups.
// A disabled CanvasGroup has no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};
