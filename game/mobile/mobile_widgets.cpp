/*
 * Builds labels and buttons as new objects under a given parent and returns the component, which
 * lets the caller adjust it or reach its object through gameObject().
 */
#include "game/mobile/mobile_widgets.h"

#include "platform/core/game_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

Text* MobileWidgets::Label(Transform* parent, const std::string& name, const std::string& caption, float fontSize,
                           glm::vec2 at, glm::vec2 box) {
    Text* t = GameObject::Create(name, parent)->AddComponent<Text>();
    t->text = caption;
    t->fontSize = fontSize;
    t->alignment = Text::Align::Center;
    t->anchoredPosition = at;
    t->sizeDelta = box;
    return t;
}

Button* MobileWidgets::ColouredButton(Transform* parent, const std::string& name, const std::string& caption,
                                      glm::vec2 at, glm::vec2 box, Color colour, float fontSize) {
    GameObject* go = GameObject::Create(name, parent);
    Button* b = go->AddComponent<Button>();
    b->anchoredPosition = at;
    b->sizeDelta = box;
    go->AddComponent<Image>()->color = colour;
    // The caption's box is the button's own size at offset zero, which keeps the text centred on
    // the button.
    if (!caption.empty()) Label(&go->transform(), "Text", caption, fontSize, glm::vec2(0), box);
    return b;
}
