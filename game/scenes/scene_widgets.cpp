/*
 * Puts widgets together from an object, its component and a few rect settings, with pointer hits
 * left to the buttons: canvas, panel and label rects let the ray through.
 */
#include "game/scenes/scene_widgets.h"

#include "platform/core/game_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

GameObject* SceneWidgets::MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    Widget* rect = go->AddComponent<Widget>();
    // Anchors at 0 and 1 with no extra size stretch the rect over the whole canvas, whatever its
    // resolution.
    rect->anchorMin = glm::vec2(0);
    rect->anchorMax = glm::vec2(1);
    rect->sizeDelta = glm::vec2(0);
    rect->raycastTarget = false;
    return go;
}

GameObject* SceneWidgets::MakePanel(Transform* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    Widget* rect = go->AddComponent<Widget>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    rect->raycastTarget = false;
    return go;
}

Text* SceneWidgets::MakeText(Transform* parent, const std::string& name, const std::string& text, glm::vec2 position,
                             glm::vec2 size, float fontSize) {
    GameObject* go = GameObject::Create(name, parent);
    Text* label = go->AddComponent<Text>();
    label->text = text;
    label->anchoredPosition = position;
    label->sizeDelta = size;
    label->fontSize = fontSize;
    label->alignment = Text::Align::Center;
    // A button's label covers the button completely, so a label that caught the ray could take the
    // press from it.
    label->raycastTarget = false;
    return label;
}

Button* SceneWidgets::MakeButton(Transform* parent, const std::string& name, const std::string& label,
                                 glm::vec2 position, glm::vec2 size, std::function<void()> onClick) {
    GameObject* go = GameObject::Create(name, parent);
    Button* button = go->AddComponent<Button>();
    button->anchoredPosition = position;
    button->sizeDelta = size;
    // An empty function is not registered, because invoking one throws std::bad_function_call.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // The label is centred and as large as the button. Its name is relied on: BuildCarSaleSite
    // finds it by "Text", so renaming it breaks that lookup.
    MakeText(&go->transform(), "Text", label, glm::vec2(0), size);
    return button;
}
