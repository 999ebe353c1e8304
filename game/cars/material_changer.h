#pragma once
// Drives one shader property (the wear level by default) on every renderer below its object, for
// props whose look a scene sets by a single number.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Renderer;

class MaterialChanger : public Component {
public:
    float _value = 1;
    std::string _changeMaterialSetting = "_Worn_Level";
    std::vector<Ref<Renderer>> _renderers;

protected:
    void OnEnable() override;
    void Update() override;
};
