#pragma once
// How tests and --script find and press widgets. A path is object names from the top of a widget
// tree: "Canvas/PausePanel/saveBttn". Trees start at objects with a Canvas and no Canvas above
// them (normally root objects). Objects being destroyed are never found.
//
// Refusal reasons written to `why`: "not found", "hidden", "not interactable", "blocked",
// "not clickable" (no Button or Toggle), "not an input field".

#include <string>
#include <string_view>
#include <vector>

class GameObject;

class UIQuery {
public:
    static GameObject* Find(std::string_view path);  // active or not
    // Every object of that name in the widget trees, depth first.
    static std::vector<GameObject*> FindAllByName(std::string_view name, bool shownOnly = true);
    // Active in the hierarchy, no disabled Canvas above, every CanvasGroup above with alpha > 0.
    static bool IsShown(GameObject* go);
    // Shown, interactable (its Selectable and every CanvasGroup above), not blocked (blocksRaycasts).
    static bool CanPress(GameObject* go, std::string* why = nullptr);
    // Button: onClick. Toggle: flips. Anything else is refused.
    static bool Click(std::string_view path, std::string* why = nullptr);
    static bool Click(GameObject* go, std::string* why = nullptr);
    // Types into an InputField as a player would: the new text (onValueChanged), then onEndEdit.
    static bool Type(std::string_view path, std::string text, std::string* why = nullptr);
    // The Text on that object, else the first Text below it (a button's label); "" if none.
    static std::string TextOf(std::string_view path);
};
