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
#include "platform/core/seam.h"

class GameObject;

// Calls into the tablet's pages, the computer and the inventory, which fill them.
struct PanelOpenerSeams {
    // Closes `page` through its tablet page (TabletPanel.Close); false when it is not one.
    static inline Seam<bool(GameObject& page)> closeTabletPage{"PanelOpenerSeams::closeTabletPage"};
    // A tablet page still on its way out is shown again (TabletPanel.Open).
    static inline Seam<void(GameObject& page)> reopenTabletPage{"PanelOpenerSeams::reopenTabletPage"};
    // The computer is in use (EventManager.Computer, isWorking).
    static inline Seam<bool()> computerInUse{"PanelOpenerSeams::computerInUse"};
    // Computer.DirectCloseItem.
    static inline Seam<void()> computerCloseItem{"PanelOpenerSeams::computerCloseItem"};
    // PlayerInventory.Input_DropItem.
    static inline Seam<void()> dropHeldItem{"PanelOpenerSeams::dropHeldItem"};

    static void Reset() {
        closeTabletPage.Reset();
        reopenTabletPage.Reset();
        computerInUse.Reset();
        computerCloseItem.Reset();
        dropHeldItem.Reset();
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
