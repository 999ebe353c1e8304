#pragma once
// Tab pages of a screen (the tablet, the office computer): one page of `panels` is shown at a
// time. Page 7 is the decoration page: opening it puts away what the player holds (or closes the
// computer's item) and starts decorating.
//
// An id outside the pages (and -1) closes the current page and shows nothing.

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class GameObject;

// Calls into pieces that are not built yet (the tablet's pages, the computer, the inventory).
struct PanelOpenerSeams {
    // Closes `page` through its tablet page (TabletPanel.Close); false when it is not one.
    static inline std::function<bool(GameObject& page)> closeTabletPage;
    // Readies a tablet page that is still closing to be shown anew; true when that page is
    // then open already (the opener does not show it).
    static inline std::function<bool(GameObject& page)> openTabletPage;
    // The computer is in use (EventManager.Computer, isWorking).
    static inline std::function<bool()> computerInUse;
    // Computer.DirectCloseItem.
    static inline std::function<void()> computerCloseItem;
    // PlayerInventory.Input_DropItem.
    static inline std::function<void()> dropHeldItem;

    static void Reset() {
        closeTabletPage = nullptr;
        openTabletPage = nullptr;
        computerInUse = nullptr;
        computerCloseItem = nullptr;
        dropHeldItem = nullptr;
    }
};

class PanelOpener : public Component {
public:
    static constexpr int kDecorationPage = 7;

    std::vector<Ref<GameObject>> panels;  // the pages, in id order
    Ref<GameObject> currentPanel;
    int lastID = -1;
    bool onEnableOpener = true;

    void OpenPanel(int id);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CloseCurrent();
};
