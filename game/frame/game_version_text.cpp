/*
 * Copies the application version into the object's text on waking, if present.
 */
#include "game/frame/game_version_text.h"

#include "platform/core/application.h"
#include "platform/widgets/text.h"

void GameVersionText::Awake() {
    if (Text* text = GetComponent<Text>()) text->text = Application::version();
}
