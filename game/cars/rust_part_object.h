#pragma once
// One dentable panel of a wreck: a blow on it dents it (and throws out scrap through the wreck);
// fully dented, it falls off (is hidden).

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class RustObject;

class RustPartObject : public Component {
public:
    Ref<RustObject> rust;
    int id = 0;  // the panel's dent index on the wreck

    void Damage(glm::vec3 point);

protected:
    void Awake() override;

private:
    glm::vec3 fullScale_{1};
};
