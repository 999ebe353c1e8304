/*
 * Keeps tree builders by name and runs one inside an engine batch to place a new copy.
 */
#include "platform/core/templates.h"

#include <map>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {
std::map<std::string, Templates::Builder>& registry() {
    static std::map<std::string, Templates::Builder> templates;
    return templates;
}
}  // namespace

// Registering a name again replaces its builder.
void Templates::Register(const std::string& name, Builder builder) { registry()[name] = std::move(builder); }

bool Templates::Has(const std::string& name) { return registry().count(name) != 0; }

void Templates::Clear() { registry().clear(); }

GameObject* Templates::Instantiate(const std::string& name, const glm::vec3& position,
                                   const glm::quat& rotation, Transform* parent) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        Log::Error("No template named \"" + name + "\"");
        return nullptr;
    }
    Engine& e = Engine::Get();
    e.BeginBatch();
    GameObject* root = GameObject::Create(name, parent);
    // These are world values even under a parent, and they are set before the builder runs, so it
    // can already read where the root stands.
    root->transform().SetPositionAndRotation(position, rotation);
    it->second(*root);
    e.EndBatch();
    return root;
}
