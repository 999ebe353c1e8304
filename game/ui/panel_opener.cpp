/*
 * Switches between pages by index, letting optional hooks take over showing or hiding a page.
 * OpenPanel closes the current page before anything else, so even a bad id leaves none open. Only
 * a page that exists updates lastID.
 */
#include "game/ui/panel_opener.h"

#include <string>

#include "game/frame/event_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

void PanelOpener::OnEnable() {
    if (!onEnableOpener) return;
    // Cleared first so that OpenPanel finds nothing to close.
    currentPanel.reset();
    lastID = -1;
    OpenPanel(0);
}

void PanelOpener::OnDisable() {
    if (GameObject* page = currentPanel.get()) page->SetActive(false);
    currentPanel.reset();
}

void PanelOpener::CloseCurrent() {
    GameObject* page = currentPanel.get();
    // Cleared before the hook and SetActive run, so code they trigger no longer sees this page as
    // current.
    currentPanel.reset();
    if (!page) return;
    if (PanelOpenerSeams::closeTabletPage && PanelOpenerSeams::closeTabletPage(*page)) return;
    page->SetActive(false);
}

void PanelOpener::OpenPanel(int id) {
    CloseCurrent();
    if (id == kDecorationPage) {
        if (PanelOpenerSeams::computerInUse && PanelOpenerSeams::computerInUse()) {
            if (PanelOpenerSeams::computerCloseItem) PanelOpenerSeams::computerCloseItem();
        } else if (PanelOpenerSeams::dropHeldItem) {
            PanelOpenerSeams::dropHeldItem();
        } else {
            static bool told = false;
            if (!told) Log::Info("PanelOpener: no inventory yet; nothing is put away for decorating");
            told = true;
        }
        // There is no return after this: page 7 is then looked up in panels like any other.
        EventManager::UIEvents.OpenDecarationPanel.Invoke(EventManager::DecorationManager.Invoke());
    }
    if (id < 0 || id >= static_cast<int>(panels.size())) {
        if (id != -1) Log::Warning(name() + ": there is no page " + std::to_string(id) + "; none is shown");
        return;
    }
    GameObject* page = panels[static_cast<std::size_t>(id)].get();
    currentPanel = page;
    if (!page) return;
    lastID = id;
    // A true result means the hook has the page open already, so SetActive is skipped.
    if (PanelOpenerSeams::openTabletPage && PanelOpenerSeams::openTabletPage(*page)) return;
    page->SetActive(true);
}
