#pragma once
// Small helpers the scene builders use to put widgets together. Sizes are in the reference
// canvas's pixels (1920 x 1080), positions from the parent's centre.

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/game_object.h"

class Button;
class Text;
class Transform;

class SceneWidgets {
public:
    SceneWidgets() = delete;

    // A root object with a Canvas.
    static GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
    // An empty widget rect.
    static GameObject* MakePanel(Transform* parent, const std::string& name, glm::vec2 position, glm::vec2 size);
    // A label; `text` is shown as it stands.
    static Text* MakeText(Transform* parent, const std::string& name, const std::string& text, glm::vec2 position,
                          glm::vec2 size, float fontSize = 28);
    // A button with a label child ("Text"); onClick is added as its first listener.
    static Button* MakeButton(Transform* parent, const std::string& name, const std::string& label, glm::vec2 position,
                              glm::vec2 size, std::function<void()> onClick);
    // A new object carrying a widget of type T at that place and size.
    template <class T>
    static T* Add(Transform* parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        T* widget = GameObject::Create(name, parent)->template AddComponent<T>();
        widget->anchoredPosition = position;
        widget->sizeDelta = size;
        return widget;
    }
};
