#include "platform/core/game_object.h"

#include "game/scenes/game_scenes.h"

void BuildEntryScene() {
    // The entry scene keeps the objects that live across scenes; they join it as they are built.
    GameObject::Create("Entry");
}
