/*
 * Turns pointer, wheel and keyboard input into actions on widgets, keeping one shared PointerState
 * between calls. Press picks the object under the point and starts a hold, a drag or text focus;
 * Move follows a drag and refreshes the hover; Release turns a hold into a click or opens a
 * dropdown's list. Layouts are computed anew rather than stored, because listeners may change the
 * tree between steps. Move rechecks a drag, while liveDropdown and editingText recheck the open
 * list and the focus, dropping a widget that can no longer be pressed.
 */
#include "platform/widgets/ui_pointer.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/color_picker.h"
#include "platform/widgets/pointer_events.h"
#include "platform/widgets/ui_query.h"

namespace {
struct PointerState {
    Ref<Selectable> hovered;
    Ref<Selectable> pressed;
    Ref<Slider> dragging;
    Ref<ColorPicker> picking;  // held on its square or its hue bar
    ColorPicker::Part pickPart = ColorPicker::Part::None;
    Ref<Dropdown> open;
    int openFirst = 0;       // the open list's first row
    float wheelRest = 0;     // wheel motion short of a whole row
    Ref<InputField> focused;
};

// The flag is set before the hook is added, because Reset itself calls S() and must not register a
// second hook.
PointerState& S() {
    static PointerState state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::Get().AddResetHook([] { UIPointer::Reset(); });
    }
    return state;
}

bool canPress(Selectable* s) { return s && UIQuery::CanPress(s->gameObject()); }

void setSliderFromPoint(Slider* slider, glm::vec2 point, glm::vec2 screen) {
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    const LaidOutWidget* entry = RectLayout::Find(layout, slider->gameObject());
    if (!entry) return;
    const float width = entry->rect.size().x;
    // With a rect from x 100 to 300, a point at 150 gives t 0.25, so bounds 0..10 yield 2.5, which
    // setValue rounds to 3 for whole numbers. Points beyond the ends clamp, and a rect without
    // width gives minValue.
    const float t = width > 0 ? std::clamp((point.x - entry->rect.min.x) / width, 0.0f, 1.0f) : 0.0f;
    slider->setValue(slider->minValue + t * (slider->maxValue - slider->minValue));
}

// The picker's rect now, for a point of the pointer.
bool pickerRect(ColorPicker* picker, glm::vec2 screen, UIRect& rect) {
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    const LaidOutWidget* entry = RectLayout::Find(layout, picker->gameObject());
    if (!entry) return false;
    rect = entry->rect;
    return true;
}

void endEditing() {
    PointerState& s = S();
    Ref<InputField> field = s.focused;
    // Focus is cleared before EndEdit, so a listener that calls back in here finds no focused
    // field and cannot end the same edit twice.
    s.focused.reset();
    if (field && !field->isDestroying()) field->EndEdit();
}

// An open list goes away when its dropdown can no longer be used.
Dropdown* liveDropdown() {
    PointerState& s = S();
    if (s.open && !canPress(s.open.get())) s.open.reset();
    return s.open.get();
}
}  // namespace

// Returns the nearest Selectable even when it is switched off, so a disabled control does not pass
// the press on to its parent. Callers check canPress themselves.
Selectable* UIPointer::SelectableOf(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (Selectable* s = t->gameObject()->GetComponent<Selectable>()) return s;
    return nullptr;
}

UIPointer::DropdownRows UIPointer::DropdownItemRows(const UIRect& dropdown, int count, glm::vec2 screen, int first) {
    DropdownRows out;
    const float h = dropdown.size().y;
    if (count <= 0 || h <= 0) return out;
    const float below = std::max(0.0f, dropdown.min.y), above = std::max(0.0f, screen.y - dropdown.max.y);
    const float all = h * static_cast<float>(count);
    // Example: five rows of 40 on a screen 1000 high, dropdown from y 100 to 140. Below has 100
    // and above 860, and all rows need 200, so the list goes up: top is 340 and the first row
    // spans 300 to 340.
    const bool up = below < all && (above >= all || above > below);
    // At least one row is shown, even where neither side has room for a whole one.
    const int fit = std::max(1, static_cast<int>((up ? above : below) / h));
    const int shown = std::min(count, fit);
    // With 10 options and 4 rows shown, a request for 8 becomes 6, so the last row is option 9.
    out.first = std::clamp(first, 0, count - shown);
    // Rows hang from the dropdown's lower edge, or stand on its upper edge.
    const float top = up ? dropdown.max.y + h * static_cast<float>(shown) : dropdown.min.y;
    for (int i = 0; i < shown; ++i) {
        const float rowTop = top - h * static_cast<float>(i);
        out.rects.push_back({{dropdown.min.x, rowTop - h}, {dropdown.max.x, rowTop}});
    }
    return out;
}

int UIPointer::openListFirst() { return liveDropdown() ? S().openFirst : 0; }

bool UIPointer::Scroll(glm::vec2 screen, float wheelY) {
    PointerState& s = S();
    Dropdown* dd = liveDropdown();
    if (!dd) return false;
    s.wheelRest += wheelY;
    const int rows = static_cast<int>(s.wheelRest);  // whole rows, towards zero
    // The fraction is carried over: two motions of 0.6 make 1.2, which scrolls one row and leaves
    // 0.2. Truncation towards zero treats both directions alike.
    s.wheelRest -= static_cast<float>(rows);
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    // The clamped result is stored, so scrolling past an end builds up no extra distance to scroll
    // back.
    if (const LaidOutWidget* entry = RectLayout::Find(layout, dd->gameObject()))
        s.openFirst = DropdownItemRows(entry->rect, static_cast<int>(dd->options.size()), screen, s.openFirst - rows).first;
    return true;
}

bool UIPointer::Press(glm::vec2 point, glm::vec2 screen, int button) {
    PointerState& s = S();
    {
        // Held by Ref because the pointer listeners may destroy the object before its state is
        // returned. MoveTo goes first so that Pointer has the current object when Down arrives.
        Ref<GameObject> under(RectLayout::Pick(RectLayout::Layout(screen), point));
        Pointer::MoveTo(under.get());
        Pointer::Down(button);
        if (button != 0) return static_cast<bool>(under);
    }
    // Laid out again: a pointer-down listener may have changed the tree.
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    s.pressed.reset();
    s.dragging.reset();
    s.picking.reset();

    if (Dropdown* dd = liveDropdown()) {
        // Closed before setValue, so a value listener already sees no open list.
        s.open.reset();
        if (const LaidOutWidget* entry = RectLayout::Find(layout, dd->gameObject())) {
            const DropdownRows rows =
                DropdownItemRows(entry->rect, static_cast<int>(dd->options.size()), screen, s.openFirst);
            // Neighbouring rows share an edge and Contains includes both edges, so a point exactly
            // on it picks the upper row. The loop stops at the first match, so one press sets one
            // value.
            for (size_t i = 0; i < rows.rects.size(); ++i)
                if (rows.rects[i].Contains(point)) {
                    dd->setValue(rows.first + static_cast<int>(i));
                    break;
                }
        }
        return true;  // the open list takes the press, wherever it lands
    }

    GameObject* hit = RectLayout::Pick(layout, point);
    Ref<Selectable> held(SelectableOf(hit));
    // Pressing anywhere but the field ends its editing; its listeners may change the tree.
    if (s.focused && s.focused.get() != held.get()) endEditing();
    // Tested only after endEditing, so that a press on empty space still ends the editing.
    if (!hit) return false;
    Selectable* target = held.get();
    if (!canPress(target)) return true;  // a panel or a switched-off control takes it

    if (auto* slider = dynamic_cast<Slider*>(target)) {
        // The drag is recorded before the value changes, since setValue may run listeners; keep
        // then tells whether the slider outlived them.
        s.dragging = slider;
        Ref<Slider> keep(slider);
        setSliderFromPoint(slider, point, screen);
        if (keep) s.pressed = slider;
    } else if (auto* picker = dynamic_cast<ColorPicker*>(target)) {
        UIRect rect;
        if (!pickerRect(picker, screen, rect)) return true;
        const ColorPicker::Part part = ColorPicker::PartAt(rect, point);
        if (part == ColorPicker::Part::None) return true;
        s.picking = picker;
        // The part is fixed at the press, so a drag begun in the square keeps steering the square
        // even when the pointer crosses the hue bar.
        s.pickPart = part;
        picker->PointAt(rect, part, point);
    } else if (auto* field = dynamic_cast<InputField*>(target)) {
        s.focused = field;
    } else {
        s.pressed = target;
    }
    return true;
}

void UIPointer::Move(glm::vec2 point, glm::vec2 screen) {
    PointerState& s = S();
    if (s.dragging) {
        if (canPress(s.dragging.get()))
            setSliderFromPoint(s.dragging.get(), point, screen);
        else
            s.dragging.reset();
    }
    if (s.picking) {
        UIRect rect;
        if (canPress(s.picking.get()) && pickerRect(s.picking.get(), screen, rect))
            s.picking->PointAt(rect, s.pickPart, point);
        else
            s.picking.reset();
    }
    // Laid out after the drags, whose listeners may have changed the tree, so the hover matches
    // what is there now.
    GameObject* under = RectLayout::Pick(RectLayout::Layout(screen), point);
    Selectable* over = SelectableOf(under);
    s.hovered = canPress(over) ? over : nullptr;
    Pointer::MoveTo(under);
}

void UIPointer::Release(glm::vec2 point, glm::vec2 screen) {
    PointerState& s = S();
    // All holds are dropped before anything is clicked, so click listeners find nothing pressed.
    s.dragging.reset();
    s.picking.reset();
    Ref<Selectable> was = s.pressed;
    s.pressed.reset();
    // A slider already took its value during the press and drag, so its release is no click.
    if (!was || dynamic_cast<Slider*>(was.get())) return;
    // Selectables are compared, not the objects hit: pressing a button's label and releasing on
    // its background still clicks.
    Selectable* over = SelectableOf(RectLayout::Pick(RectLayout::Layout(screen), point));
    if (over != was.get()) return;  // released elsewhere: no click
    if (auto* dd = dynamic_cast<Dropdown*>(over)) {
        if (!canPress(dd)) return;
        s.open = dd;
        s.wheelRest = 0;
        s.openFirst = 0;
        // A list that scrolls opens with the chosen option in the middle of its rows.
        const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
        if (const LaidOutWidget* entry = RectLayout::Find(layout, dd->gameObject())) {
            const int count = static_cast<int>(dd->options.size());
            const int shown = static_cast<int>(DropdownItemRows(entry->rect, count, screen).rects.size());
            // With 10 options, 4 rows and option 5 chosen, the list starts at 5 - 2 = 3 and shows
            // 3 to 6. Near either end DropdownItemRows clamps the start.
            s.openFirst = DropdownItemRows(entry->rect, count, screen, dd->value() - shown / 2).first;
        }
        return;
    }
    UIQuery::Click(over->gameObject());
}

bool UIPointer::editingText() {
    PointerState& s = S();
    // A field that was hidden or switched off loses the focus here, without EndEdit. The functions
    // below call this first, so the field they then fetch is not null.
    if (s.focused && !canPress(s.focused.get())) s.focused.reset();
    return static_cast<bool>(s.focused);
}

void UIPointer::TypeText(std::string_view utf8) {
    if (!editingText()) return;
    InputField* field = S().focused.get();
    field->SetTextAndNotify(field->text + std::string(utf8));
}

void UIPointer::Backspace() {
    if (!editingText()) return;
    InputField* field = S().focused.get();
    std::string text = field->text;
    if (text.empty()) return;
    // Remove a whole UTF-8 letter: continuation bytes are 10xxxxxx.
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // For a final two-byte letter, C3 A9, cut steps back from A9 to C3 and both bytes go.
    text.erase(cut);
    field->SetTextAndNotify(std::move(text));
}

void UIPointer::Submit() {
    if (editingText()) endEditing();
}

bool UIPointer::Cancel() {
    PointerState& s = S();
    // One step per call: an open list is closed first, and any focused field keeps its focus until
    // the next call.
    if (liveDropdown()) {
        s.open.reset();
        return true;
    }
    if (editingText()) {
        endEditing();
        return true;
    }
    return false;
}

Selectable* UIPointer::hovered() {
    PointerState& s = S();
    // Checked again because the widget may have been hidden or disabled since the last Move.
    if (s.hovered && !canPress(s.hovered.get())) s.hovered.reset();
    return s.hovered.get();
}
Selectable* UIPointer::pressed() { return S().pressed.get(); }
Dropdown* UIPointer::openDropdown() { return liveDropdown(); }
InputField* UIPointer::focusedField() { return editingText() ? S().focused.get() : nullptr; }

void UIPointer::Reset() {
    PointerState& s = S();
    // Drops every handle and the scroll position at once; a field being edited gets no EndEdit.
    s = PointerState{};
}
