#pragma once
// The pointer over widgets: enter and exit as it moves onto and off a widget, and down when a
// button is pressed on it. The window decides what the pointer is over from the layout; tests and
// --script say it by object (Pointer::MoveTo). A widget that is hidden or whose group blocks the
// pointer is never entered or pressed.

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/ui_event.h"

struct PointerEventData {
    glm::vec2 position{0};  // screen pixels, origin bottom-left
    int button = 0;         // 0 left, 1 right, 2 middle (down only)
};

// Put on a widget to hear the pointer; the events go to this object's listeners only.
class PointerEventTrigger : public Component {
public:
    UIEvent1<const PointerEventData&> onPointerEnter;
    UIEvent1<const PointerEventData&> onPointerExit;
    UIEvent1<const PointerEventData&> onPointerDown;
};

class Pointer {
public:
    // Moves the pointer onto `target` (nullptr: onto nothing): exit on the widget it leaves, then
    // enter on the new one, each found as the nearest PointerEventTrigger at or above the object.
    // False, with the reason ("hidden", "blocked", ...) and the pointer on nothing, for a widget
    // the pointer cannot reach.
    static bool MoveTo(GameObject* target, std::string* why = nullptr);
    // A button press on the widget under the pointer; false when it is over nothing.
    static bool Down(int button = 0);
    static GameObject* hovered();
    // Called each frame by the window or the driver: a hovered widget that was hidden or
    // destroyed gets its exit, and the pointer is over nothing.
    static void Refresh();
    static void Reset();  // nothing hovered, no events
};
