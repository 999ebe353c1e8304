/*
 * Copies an info record into the two texts and opens the panel; closing only raises ToGame.
 */
#include "game/ui/info_panel.h"

#include "game/frame/event_manager.h"
#include "platform/core/log.h"
#include "platform/widgets/text.h"

void InfoPanel::Init(const Info& info) {
    if (Text* t = infoTitle.get()) t->text = info.title;
    if (Text* t = infoDesc.get()) t->text = info.desc;
    Open();
}

void InfoPanel::Init(const std::any& argument) {
    // The held type must match exactly: a plain Info* without const also ends in the warning.
    if (const Info* const* info = std::any_cast<const Info*>(&argument); info && *info) {
        Init(**info);
        return;
    }
    Log::Warning("InfoPanel: opened without an info record; it shows nothing new");
    Open();
}

void InfoPanel::Close() { EventManager::UIEvents.ToGame.Invoke(); }
