#pragma once
// Where widgets sit on the screen, computed from their rect data. The window draws at these rects
// and sends pointer presses through them, so drawing and hit-testing always agree.
//
// Screen pixels, origin bottom-left, y up (the same space as RawInput's mouse position).
// Widget rect data is in the reference canvas's units (1920 x 1080): a widget tree's top (a
// Canvas) covers the whole screen and scales its tree by sqrt(width/1920 * height/1080), so a
// layout keeps its look at any window size. An object's rect comes from its first Widget
// component; an object without one fills its parent. The transform's local scale scales a rect
// (and everything below it) about its pivot. The active children of an enabled layout group are
// placed one after another instead of by their own anchors (layout_group.h).

#include <optional>
#include <vector>

#include <glm/glm.hpp>

class GameObject;
class Widget;

struct UIRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};

struct LaidOutWidget {
    GameObject* object = nullptr;
    Widget* widget = nullptr;  // the rect's owner, or nullptr
    UIRect rect;
    float alpha = 1;            // product of the CanvasGroups' alphas that apply
    bool blocksRaycasts = true;  // every group that applies lets the pointer hit it
    int depth = 0;              // 0 for a tree's top
    float scale = 1;            // screen pixels per canvas unit here (font sizes follow it)
};

class RectLayout {
public:
    static constexpr glm::vec2 kReferenceResolution{1920, 1080};
    // Screen pixels per canvas unit at a tree's top.
    static float CanvasScale(glm::vec2 screen);

    // A rect's place inside its parent's rect, before any scale.
    static UIRect Place(const Widget& widget, const UIRect& parent);

    // Every shown object of every widget tree, back to front: trees by Canvas sortingOrder (then
    // object order), each tree depth-first with a parent before its children. Hidden branches
    // (inactive, a disabled Canvas, a group at alpha 0) are left out.
    static std::vector<LaidOutWidget> Layout(glm::vec2 screen);

    // The front-most shown object under the point whose first widget is enabled and a raycast
    // target, in a branch that blocks raycasts; nullptr when the pointer is over no widget.
    static GameObject* Pick(const std::vector<LaidOutWidget>& layout, glm::vec2 point);

    // The laid-out entry of one object, if it is shown.
    static const LaidOutWidget* Find(const std::vector<LaidOutWidget>& layout, const GameObject* object);
};
