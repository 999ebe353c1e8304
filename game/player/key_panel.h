#pragma once
// A key cap with its description, shown from the scene.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/widgets/text.h"

class KeyPanel : public Component {
public:
    Ref<Text> keyText, keyDesc;

    void Init(const std::string& key, const std::string& description) {
        if (Text* t = keyText.get()) t->text = key;
        if (Text* t = keyDesc.get()) t->text = description;
        gameObject()->SetActive(true);
    }
    void Close() { gameObject()->SetActive(false); }
};
