#pragma once
// The mouse pointer over the widget trees, as the window reports it. Presses go to the front-most
// raycast target under the pointer (RectLayout::Pick) and from there to the nearest Selectable at
// or above it, with the same checks as UIQuery::CanPress:
//   Button, Toggle: act when released over the widget they were pressed on (UIQuery::Click)
//   Slider: takes the value under the pointer, and follows it while held
//   Dropdown: opens its list on release; a press on an item picks it, any other press closes it
//   InputField: takes the keyboard until Enter, Escape or a press elsewhere (then onEndEdit)
// Moves and presses also go to Pointer (pointer_events.h) with the object under the pointer, so
// PointerEventTriggers hear enter, exit and down (any button).
// Points are screen pixels from the bottom-left (RawInput's space).

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/widgets/rect_layout.h"

class Dropdown;
class GameObject;
class InputField;
class Selectable;

class UIPointer {
public:
    // Returns true when the press landed on a widget (or closed an open list). Buttons other
    // than the left one (0; 1 right, 2 middle) only reach Pointer.
    static bool Press(glm::vec2 point, glm::vec2 screen, int button = 0);
    static void Move(glm::vec2 point, glm::vec2 screen);
    static void Release(glm::vec2 point, glm::vec2 screen);

    // Keyboard while a field has the focus.
    static bool editingText();
    static void TypeText(std::string_view utf8);
    static void Backspace();
    static void Submit();  // Enter
    // Escape: closes an open list, else ends editing. Returns false when there was nothing to close.
    static bool Cancel();

    static Selectable* hovered();   // interactable, under the pointer
    static Selectable* pressed();   // held down now
    static Dropdown* openDropdown();
    static InputField* focusedField();

    // Where an open list's items are drawn (and picked): one row per option below the dropdown,
    // or above it when they would leave the screen.
    static std::vector<UIRect> DropdownItemRects(const UIRect& dropdown, int count, glm::vec2 screen);

    // The Selectable a press on `hit` goes to: on it or its nearest parent with one.
    static Selectable* SelectableOf(GameObject* hit);

    static void Reset();
};
