#pragma once
// What the trading tests share: line assets whose one sentence per group is the group's name (so a
// test reads what was said), and the interface manager over the trading pages as the town builds
// them.

#include <string>

#include "game/scenes/trading_interface.h"
#include "game/ui/dialogues.h"
#include "game/ui/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/widgets/widget.h"

namespace TradingPagesSupport {

inline void FillNamedLines(Dialogues& lines) {
    for (int id = 1; id < Dialogues::DialogueContainer::kIdCount; ++id) {
        const auto dialogue = static_cast<Dialogues::DialogueID>(id);
        lines.allDialogues.push_back({dialogue, {{std::string(Dialogues::IdName(dialogue)) + "{0}"}}});
    }
}

// "UI" with the UI_Manager over "GameCanvas" holding the trading pages.
inline UI_Manager* BuildTradingPages() {
    GameObject* root = GameObject::Create("UI");
    GameObject* canvas = GameObject::Create("GameCanvas", &root->transform());
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<Widget>()->raycastTarget = false;
    BuildTradingInterface(&canvas->transform());
    return root->AddComponent<UI_Manager>();
}

}  // namespace TradingPagesSupport
