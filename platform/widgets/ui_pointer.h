#pragma once
// The mouse pointer over the widget trees, as the window reports it. Presses go to the front-most
// raycast target under the pointer (RectLayout::Pick) and from there to the nearest Selectable at
// or above it, with the same checks as UIQuery::CanPress:
//   Button, Toggle: act when released over the widget they were pressed on (UIQuery::Click)
//   Slider: takes the value under the pointer, and follows it while held
//   Dropdown: opens its list on release; a press on an item picks it, any other press closes it;
//             a list taller than the room it has shows the rows that fit and scrolls with the wheel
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
    // The mouse wheel (y up = towards the first option): scrolls an open list and returns true,
    // else false (the game hears it).
    static bool Scroll(glm::vec2 screen, float wheelY);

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

    // Where an open list's rows are drawn (and picked), each as tall as the dropdown, in option
    // order from the top: below the dropdown, or above it when only there all of them fit. When
    // neither side has room for all, the side with more room shows the rows that fit, from option
    // `first` (clamped so the shown rows are all options).
    struct DropdownRows {
        int first = 0;              // the option of rects[0]
        std::vector<UIRect> rects;  // the rows shown, top to bottom
    };
    static DropdownRows DropdownItemRows(const UIRect& dropdown, int count, glm::vec2 screen, int first = 0);
    static std::vector<UIRect> DropdownItemRects(const UIRect& dropdown, int count, glm::vec2 screen, int first = 0) {
        return DropdownItemRows(dropdown, count, screen, first).rects;
    }
    // The first option the open list shows (before clamping; 0 when no list is open).
    static int openListFirst();

    // The Selectable a press on `hit` goes to: on it or its nearest parent with one.
    static Selectable* SelectableOf(GameObject* hit);

    static void Reset();
};
