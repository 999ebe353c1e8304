// Script commands that read and press the widget tree: click, type, expect-shown,
// expect-not-shown, expect-text, expect-log.
#include <string>
#include <vector>

#include "app/script_driver.h"
#include "app/script_targets.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_pointer.h"
#include "platform/widgets/ui_query.h"

namespace {
std::string oneArgument(const ScriptDriver::Command& c) {
    return c.args.size() == 1 ? "" : "'" + c.name + "' takes one widget name or path";
}

// A field takes the keyboard from a pointer press on it, as in the window: the press lands on
// whatever is front-most at the field's centre.
std::string focusField(InputField* field) {
    // The check comes before the pointer is touched, so a refused press leaves the mouse where it
    // was.
    std::string why;
    if (!UIQuery::CanPress(field->gameObject(), &why)) return why;
    const glm::vec2 screen = RawInput::screenSize();
    // The layout is computed afresh for the current screen size, and `entry` is looked up in it,
    // so the vector has to stay alive until the centre has been read.
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    const LaidOutWidget* entry = RectLayout::Find(layout, field->gameObject());
    if (!entry) return "not laid out";
    const glm::vec2 at = entry->rect.center();
    RawInput::SetMousePosition(at);
    // The move comes first so that the pointer is already over the spot when the button goes down;
    // press and release then share that one point, as in a click without a drag.
    UIPointer::Move(at, screen);
    UIPointer::Press(at, screen);
    UIPointer::Release(at, screen);
    // Success is judged by the outcome: if something else lay in front at that point, the focus is
    // not on this field, and the command reports it as covered.
    return UIPointer::focusedField() == field ? "" : "covered by another widget";
}

// The pointer put on the middle of a widget, as the mouse of a player who aims at it.
std::string pointAt(GameObject* go, glm::vec2& at) {
    // `at` is written only on success, so callers must look at the returned text before using it.
    // Unlike focusField, this stops after the move and leaves the button to the caller.
    std::string why;
    if (!UIQuery::CanPress(go, &why)) return why;
    const glm::vec2 screen = RawInput::screenSize();
    const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
    const LaidOutWidget* entry = RectLayout::Find(layout, go);
    if (!entry) return "not laid out";
    at = entry->rect.center();
    RawInput::SetMousePosition(at);
    UIPointer::Move(at, screen);
    return "";
}

// What a widget reads: an input field's text, else its (or its first child's) Text.
std::string textOf(GameObject* go) {
    if (const InputField* field = go->GetComponent<InputField>()) return field->text;
    // Inactive children count too, so a label that is switched off can still be read. With neither
    // a field nor a Text the result is empty, and expect-text then fails with empty quotes in its
    // message.
    if (const Text* t = go->GetComponentInChildren<Text>(/*includeInactive=*/true)) return t->text;
    return "";
}
}  // namespace

// None of these commands lets a frame pass. An expectation placed right after a click is checked
// before the next frame, so anything that takes a frame to appear needs a wait in between.
void ScriptDriver::registerWidgetCommands() {
    RegisterCommand(
        "click", "click NAME|PATH",
        "press the one shown widget of that name (or at that path) with a click's checks; an input field "
        "takes the keyboard",
        oneArgument, [](ScriptDriver&, const Command& c) {
            std::string problem;
            GameObject* go = ScriptTargets::FindWidget(c.args[0], problem);
            if (!go) return "click " + c.args[0] + ": " + problem;
            // An input field is given a real pointer press, because it gets the keyboard by being
            // focused; everything else goes through UIQuery::Click.
            if (InputField* field = go->GetComponent<InputField>()) {
                const std::string why = focusField(field);
                return why.empty() ? std::string() : "click " + c.args[0] + ": " + why;
            }
            std::string why;
            if (!UIQuery::Click(go, &why)) return "click " + c.args[0] + ": " + why;
            return std::string();
        });
    RegisterCommand(
        "hold", "hold NAME|PATH down|up",
        "put the pointer on the one shown widget of that name and hold the left button down on it, or let it go",
        [](const Command& c) {
            if (c.args.size() != 2) return std::string("'hold' takes a widget name or path and down or up");
            return c.args[1] == "down" || c.args[1] == "up" ? std::string() : std::string("'hold' takes down or up");
        },
        [](ScriptDriver&, const Command& c) {
            const glm::vec2 screen = RawInput::screenSize();
            // Letting go does not look the widget up, so it works even if the widget was hidden or
            // removed while held. The release happens wherever the mouse is now, which may be off
            // the widget if it has moved since.
            if (c.args[1] == "up") {
                UIPointer::Release(RawInput::mousePosition(), screen);
                return std::string();
            }
            std::string problem;
            GameObject* go = ScriptTargets::FindWidget(c.args[0], problem);
            if (!go) return "hold " + c.args[0] + ": " + problem;
            glm::vec2 at{0};
            if (std::string why = pointAt(go, at); !why.empty()) return "hold " + c.args[0] + ": " + why;
            UIPointer::Press(at, screen);
            // The press lands on whatever is in front at that point, so what was really pressed is
            // compared with the selectable belonging to the named widget.
            if (UIPointer::pressed() != UIPointer::SelectableOf(go))
                return "hold " + c.args[0] + ": covered by another widget";
            return std::string();
        });
    RegisterCommand(
        "type", "type TEXT", "type TEXT (the rest of the line) into the input field that has the keyboard",
        [](const Command& c) { return c.rest.empty() ? std::string("'type' takes a text") : std::string(); },
        [](ScriptDriver&, const Command& c) {
            // Whether a field has the keyboard depends on earlier commands, so it can only be
            // tested when the line runs, not when the script is checked.
            if (!UIPointer::editingText()) return std::string("type: no input field has the keyboard (click one first)");
            // The text goes in with its inner spaces, and nothing is submitted; a following "key
            // enter tap" does that.
            UIPointer::TypeText(c.rest);
            return std::string();
        });
    RegisterCommand("expect-shown", "expect-shown NAME|PATH", "fail unless that widget is shown", oneArgument,
                    [](ScriptDriver&, const Command& c) {
                        std::string problem;
                        GameObject* go = ScriptTargets::FindWidget(c.args[0], problem);
                        if (!go) return "expect-shown " + c.args[0] + ": " + problem;
                        // This matters for paths: a bare name was already matched among shown
                        // widgets only, but a path can lead to a hidden one.
                        if (!UIQuery::IsShown(go)) return "expect-shown " + c.args[0] + ": it is hidden";
                        return std::string();
                    });
    // The widget must exist, so that a misspelt name does not pass unseen.
    RegisterCommand(
        "expect-not-shown", "expect-not-shown NAME|PATH",
        "fail unless that widget (or every widget of that name) exists and is hidden", oneArgument,
        [](ScriptDriver&, const Command& c) {
            const std::string& name = c.args[0];
            // FindWidget would not do here, since for a bare name it reports a hidden widget as a
            // problem, which is the very case that should pass.
            if (name.find('/') != std::string::npos) {
                GameObject* go = UIQuery::Find(name);
                if (!go) return "expect-not-shown " + name + ": no widget at '" + name + "'";
                return UIQuery::IsShown(go) ? "expect-not-shown " + name + ": it is shown" : std::string();
            }
            // The first search includes hidden widgets and proves the name exists; the second
            // counts only the shown ones. With three widgets named "Badge" and one of them
            // visible, the command fails with "1 shown".
            if (UIQuery::FindAllByName(name, false).empty())
                return "expect-not-shown " + name + ": no widget named '" + name + "'";
            const size_t shown = UIQuery::FindAllByName(name, true).size();
            return shown == 0 ? std::string()
                              : "expect-not-shown " + name + ": " + std::to_string(shown) + " shown";
        });
    RegisterCommand(
        "expect-text", "expect-text NAME|PATH TEXT",
        "fail unless that widget's text (an input field's, else its Text's) contains TEXT (the rest of the line)",
        [](const Command& c) {
            return c.args.size() >= 2 ? std::string() : std::string("'expect-text' takes a widget name or path and a text");
        },
        [](ScriptDriver&, const Command& c) {
            std::string problem;
            GameObject* go = ScriptTargets::FindWidget(c.args[0], problem);
            if (!go) return "expect-text " + c.args[0] + ": " + problem;
            // The text is cut from `rest` to keep its inner spacing, which the split arguments
            // lose. For "Title Total: 5" the search starts at offset 5, skips the blank and yields
            // "Total: 5". The validator's demand for a second argument is what guarantees there is
            // something to find.
            const std::string text = c.rest.substr(c.rest.find_first_not_of(" \t", c.args[0].size()));
            const std::string has = textOf(go);
            // A plain substring test, so expecting "Total: 5" also passes on "Total: 50".
            if (has.find(text) != std::string::npos) return std::string();
            return "expect-text " + c.args[0] + ": \"" + has + "\" does not contain \"" + text + "\"";
        });
    RegisterCommand(
        "expect-log", "expect-log TEXT", "fail unless a log line so far contains TEXT (the rest of the line)",
        [](const Command& c) { return c.rest.empty() ? std::string("'expect-log' takes a text") : std::string(); },
        [](ScriptDriver&, const Command& c) {
            // The match may be any earlier line, including one logged before the step being
            // tested, so the text should be particular to that step.
            return Log::Contains(c.rest) ? std::string() : "expect-log: no log line contains \"" + c.rest + "\"";
        });
}
