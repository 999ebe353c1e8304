/*
 * Keeps the first console as Instance and reads its open state from the group's alpha, with no
 * flag of its own.
 */
#include "game/frame/dev_console.h"

#include "game/frame/single_instance.h"
#include "platform/input/input.h"
#include "platform/widgets/cursor.h"

void DevConsole::Awake() { ClaimSingleInstance(Instance, this); }

void DevConsole::OnDestroy() {
    // A removed copy must not clear the pointer to the console still in use.
    if (Instance == this) Instance = nullptr;
}

// A half-faded group counts as hidden, so Toggle then shows it fully.
bool DevConsole::shown() const { return group && group->alpha >= 1; }

void DevConsole::Update() {
    if (Instance != this) return;  // a late copy waiting for its removal
    if (Input::GetKeyDown(kToggleKey)) Toggle();
}

void DevConsole::Toggle() {
    CanvasGroup* g = group.get();
    if (!g) return;
    const bool show = !shown();
    g->alpha = show ? 1.0f : 0.0f;
    g->blocksRaycasts = show;
    g->interactable = true;
    Cursor::visible = show;
    Cursor::lockState = show ? Cursor::LockMode::None : Cursor::LockMode::Locked;
}
