/*
 * Switches the game between walking around and using the computer. OnInteract() and ExitComputer()
 * are mirror images: view, screen, player, cursor and input mode change in one and are put back in
 * the other, so an addition to one needs its counterpart. isWorking records which side is active.
 * LinkSeams() gives the input and page code access to this state through callbacks.
 */
#include "game/business/computer.h"

#include "game/frame/event_manager.h"
#include "game/frame/time_seams.h"
#include "game/player/input_manager.h"
#include "game/ui/panel_opener.h"
#include "platform/core/game_object.h"

namespace {
void EnableInput(InputManager_InputType type) {
    if (InputManager* manager = InputManager::Instance) manager->EnableInput(type);
}
void ShowPlayer(bool show) {
    if (GameObject* player = EventManager::PlayerEvents.Player.get()) player->SetActive(show);
}
}  // namespace

void Computer::OnEnable() {
    EventManager::Computer.Add(this, [this] { return this; });
}

void Computer::OnDisable() {
    EventManager::Computer.Remove(this);
    // Put away while in use (the scene unloading): the player must not stay hidden.
    if (isWorking) ExitComputer();
}

void Computer::OnInteract() {
    // The canvas goes on first, since the page opener and its pages are worked on further down.
    if (GameObject* screen = canvas.get()) screen->SetActive(true);
    EnableInput(InputManager_InputType::Computer);
    isWorking = true;
    if (GameObject* view = cam.get()) view->SetActive(true);
    PanelOpener* pages = opener.get();
    // Starts on page 0 each time, whatever page was open when the computer was last left.
    if (pages) pages->OpenPanel(0);
    ShowPlayer(false);
    EventManager::UIEvents.OpenCursor.Invoke(true);
    if (GameObject* idle = closePanel.get()) idle->SetActive(false);
    if (pages) pages->gameObject()->SetActive(true);
    TimeSeams::AnalyticsEvent("Pc_accessed");
}

void Computer::ExitComputer() {
    // Cleared first, so callbacks that ask during the rest of the exit already see the computer as
    // unused.
    isWorking = false;
    if (GameObject* view = cam.get()) view->SetActive(false);
    if (GameObject* idle = closePanel.get()) idle->SetActive(true);
    if (PanelOpener* pages = opener.get()) pages->gameObject()->SetActive(false);
    if (GameObject* screen = canvas.get()) screen->SetActive(false);
    ShowPlayer(true);
    EventManager::UIEvents.OpenCursor.Invoke(false);
    EnableInput(InputManager_InputType::Player);
}

void Computer::ClickEscape() {
    PanelOpener* pages = opener.get();
    // From page 3, say, the first press opens page 0 and the second leaves. With no page opener
    // the first press leaves.
    if (pages && pages->lastID != 0)
        pages->OpenPanel(0);
    else
        ExitComputer();
}

void Computer::LinkSeams() {
    InputSeams::ComputerIsWorking = [](::Computer* c) { return c && c->isWorking; };
    InputSeams::ComputerClickEscape = [](::Computer* c) {
        if (c) c->ClickEscape();
    };
    // The computer is looked up on each call rather than captured, so these callbacks keep working
    // when another computer registers, and report false when there is none.
    PanelOpenerSeams::computerInUse = [] {
        const ::Computer* c = EventManager::Computer.Invoke();
        return c && c->isWorking;
    };
    PanelOpenerSeams::computerCloseItem = [] {
        if (::Computer* c = EventManager::Computer.Invoke()) c->DirectCloseItem();
    };
}
