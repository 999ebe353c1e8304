#pragma once
// Named templates: builders of an object tree that can be placed many times (cars, customers...).

#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class GameObject;
class Transform;

class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void Clear();

    // Builds the template's tree under a new root named after the template. Every Awake/OnEnable of
    // the tree runs once the whole tree exists. An unknown name is logged and gives nullptr.
    static GameObject* Instantiate(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
                                   const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                   Transform* parent = nullptr);
};
