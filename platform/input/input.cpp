/*
 * Answers key, mouse, axis and touch queries by translating the caller's names and numbers into
 * RawInput's control names. A key name that RawInput knows goes straight through; others pass
 * through keyName, which tries several spellings. Names that lead nowhere are reported through
 * warnOnce and read as zero or false. Apart from the set of warnings already given, nothing is
 * stored here, so results follow RawInput's current frame.
 */
#include "platform/input/input.h"

#include <cctype>
#include <optional>
#include <set>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/raw_input.h"

namespace {
// Once per name and run (a bad name in an Update would fill the log); Engine::Reset starts afresh.
void warnOnce(const std::string& what) {
    static std::set<std::string> told;
    // The static initialiser registers the hook on the first call only; without it each call would
    // add another hook.
    static const bool hooked = [] {
        Engine::Get().AddResetHook([] { told.clear(); });
        return true;
    }();
    (void)hooked;
    if (told.insert(what).second) Log::Warning("Input: " + what);
}

// "Left Shift" / "left shift" -> "leftShift"; "F1" -> "f1"; "Return" -> "enter".
std::optional<std::string> keyName(std::string_view given) {
    // Tries the name as given, then in camel case, then in lower case, then the few aliases, and
    // returns the first match.
    const std::string raw(given);
    if (RawInput::IsKeyName(raw)) return raw;
    std::string camel;
    bool upperNext = false;
    for (char c : raw) {
        if (c == ' ' || c == '_' || c == '-') {
            // Separators before the first letter do not ask for a capital, so " left shift" still
            // gives "leftShift".
            upperNext = !camel.empty();
            continue;
        }
        const auto u = static_cast<unsigned char>(c);
        // Only the first letter and those after a separator change case; the rest stay, so
        // "LeftShift" becomes "leftShift".
        camel += static_cast<char>(upperNext ? std::toupper(u) : camel.empty() ? std::tolower(u) : c);
        upperNext = false;
    }
    if (RawInput::IsKeyName(camel)) return camel;
    std::string lower;
    // Built from raw, not camel, so "SPACE" gives "space" while any separators remain.
    for (char c : raw) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (RawInput::IsKeyName(lower)) return lower;
    if (lower == "return") return std::string("enter");
    if (lower == "esc") return std::string("escape");
    for (const char* arrow : {"up", "down", "left", "right"})
        if (lower == arrow) return lower + "Arrow";
    warnOnce("no key named '" + raw + "'");
    return std::nullopt;
}

// Null for an unknown number; callers test it before asking RawInput.
const char* mouseButton(int button) {
    switch (button) {
        case 0: return "leftButton";
        case 1: return "rightButton";
        case 2: return "middleButton";
        default: break;
    }
    warnOnce("no mouse button " + std::to_string(button));
    return nullptr;
}
}  // namespace

float Input::GetAxis(std::string_view axisName) {
    // Only the mouse part is scaled: 20 pixels give 2.0, and the touch share is added as it is.
    if (axisName == "Mouse X") return RawInput::mouseDelta().x * kMouseAxisScale + RawInput::touchLook().x;
    if (axisName == "Mouse Y") return RawInput::mouseDelta().y * kMouseAxisScale + RawInput::touchLook().y;
    if (axisName == "Mouse ScrollWheel") return RawInput::scrollDelta().y * kMouseAxisScale;
    warnOnce("no axis named '" + std::string(axisName) + "'");
    return 0;
}

float Input::GetAxisRaw(std::string_view axisName) { return GetAxis(axisName); }

bool Input::GetKey(std::string_view key) {
    if (RawInput::IsKeyName(key)) return RawInput::Held(key);  // the usual case: no name to build
    const std::optional<std::string> k = keyName(key);
    // The test of k comes first because an unknown name leaves nothing to dereference.
    return k && RawInput::Held(*k);
}

bool Input::GetKeyDown(std::string_view key) {
    if (RawInput::IsKeyName(key)) return RawInput::PressedThisFrame(key);  // the usual case: no name to build
    const std::optional<std::string> k = keyName(key);
    return k && RawInput::PressedThisFrame(*k);
}

bool Input::GetKeyUp(std::string_view key) {
    if (RawInput::IsKeyName(key)) return RawInput::ReleasedThisFrame(key);  // the usual case: no name to build
    const std::optional<std::string> k = keyName(key);
    return k && RawInput::ReleasedThisFrame(*k);
}

int Input::touchCount() {
    // The frame of the release still counts as a touch; otherwise GetTouch would return early and
    // could not report Ended.
    return RawInput::Held("leftButton") || RawInput::ReleasedThisFrame("leftButton") ? 1 : 0;
}

Input::Touch Input::GetTouch(int index) {
    Touch t;
    if (index != 0 || touchCount() == 0) return t;
    t.position = RawInput::mousePosition();
    t.deltaPosition = RawInput::mouseDelta();
    // The order decides when several hold: a press and release within one frame reads Began, and a
    // finger lifted while moving reads Ended, not Moved.
    if (RawInput::PressedThisFrame("leftButton")) t.phase = Touch::Phase::Began;
    else if (RawInput::ReleasedThisFrame("leftButton")) t.phase = Touch::Phase::Ended;
    else if (t.deltaPosition != glm::vec2(0.0f)) t.phase = Touch::Phase::Moved;
    return t;
}

bool Input::GetMouseButton(int button) {
    const char* b = mouseButton(button);
    return b && RawInput::Held(b);
}

bool Input::GetMouseButtonDown(int button) {
    const char* b = mouseButton(button);
    return b && RawInput::PressedThisFrame(b);
}

bool Input::GetMouseButtonUp(int button) {
    const char* b = mouseButton(button);
    return b && RawInput::ReleasedThisFrame(b);
}

glm::vec3 Input::mousePosition() { return glm::vec3(RawInput::mousePosition(), 0.0f); }

glm::vec2 Input::mouseScrollDelta() { return RawInput::scrollDelta(); }

bool Input::anyKey() { return !RawInput::HeldControls().empty(); }

bool Input::anyKeyDown() { return !RawInput::PressedControls().empty(); }
