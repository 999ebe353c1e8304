#pragma once
// The tablet's home page: a greeting with the dealership's name, refreshed on a language change.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Text;

class Tablet_MainMenu : public Component {
public:
    Ref<Text> officeNameText;
    std::string welcome = "Welcome {0}";

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int languageListener_ = 0;
};
