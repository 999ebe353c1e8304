// The interface manager's opening hooks: each takes the panel of its state from the table and
// hands it what the hook carries. Records go as pointers valid during Init.

#include "game/ui/ui_manager.h"

#include "game/ui/waypoint_panel.h"
#include "platform/core/log.h"

// std::any stores the pointer under its exact static type, so the panel's Init has to ask for Car*
// itself; a cast to a base class pointer would find nothing. The other hooks that pass a pointer
// work the same way.
void UI_Manager::OpenCarBuyPanel(::Car* car) {
    if (car) OpenTablePanel(State::CarBuying, car, "car buying");
}

void UI_Manager::OpenCarSellPanel(::Customer* customer) {
    if (customer) OpenTablePanel(State::CarSelling, customer, "car selling");
}

// Goes round the panel table: only the state changes, no panel gets an Init, and currentBasePanel
// stays what it was, so UpdatePanel applies that panel's settings again. False does nothing.
void UI_Manager::OpenSleepPanel(bool open) {
    if (open) SetMainState(State::Sleep);
}

void UI_Manager::OpenTravelPanel(::FastTravelObj* point) {
    if (point) OpenTablePanel(State::Travel, point, "travel");
}

void UI_Manager::OpenCarDrivePanel(::Car* car) {
    if (car) OpenTablePanel(State::DriveCar, car, "driving");
}

void UI_Manager::OpenTabletPanel(::Tablet*) {}  // the tablet opens itself

void UI_Manager::OpenRepairPanel(::RepairArea* area) {
    if (!area) {
        Log::Warning("UI_Manager: asked for the repair panel without a repair area; nothing opens");
        return;
    }
    OpenTablePanel(State::Repair, area, "repair");
}

void UI_Manager::OpenWashPanel(::WashArea* area) {
    if (area) OpenTablePanel(State::Wash, area, "wash");
}

void UI_Manager::OpenTuningPanel(::TuningArea* area) {
    if (area) OpenTablePanel(State::Tuning, area, "tuning");
}

void UI_Manager::OpenGasStationPanel(::GasStationArea* area) {
    if (area) OpenTablePanel(State::GasStation, area, "gas station");
}

void UI_Manager::OpenPaintPanel(::PaintArea* area) {
    if (area) OpenTablePanel(State::Paint, area, "paint");
}

// Null serves as the closing request and ends in ClosePanel, whatever panel is current.
void UI_Manager::OpenDecarationPanel(::DecorationManager* manager) {
    if (!manager) {
        ClosePanel();
        return;
    }
    OpenTablePanel(State::Decoration, manager, "decoration");
}

void UI_Manager::OpenBuyHousePanel(::MyHouse* house) {
    if (house) OpenTablePanel(State::BuyHouse, house, "house buying");
}

void UI_Manager::OpenBlackMarketPanel(::BlackMarketMan* man) {
    if (man) OpenTablePanel(State::BlackMarket, man, "black market");
}

void UI_Manager::OpenAuctionPanel(::CarAuctionManager* manager) {
    if (manager) OpenTablePanel(State::Auction, manager, "auction");
}

// The entry offer has its own state, apart from the race's DragRacePanel: ClickEscape goes to this
// panel's Back, but pauses the game in the race state.
void UI_Manager::OpenDragRacePanel(::DragRaceStreetRacerController* racer) {
    if (racer) OpenTablePanel(State::DragRaceData, racer, "drag race entry");
}

void UI_Manager::OpenDragRacePanel(::DragRaceManager* manager) {
    if (manager) OpenTablePanel(State::DragRacePanel, manager, "drag race");
}

void UI_Manager::OpenTopSpeedPanel(::TopSpeedPistEntryer* gate) {
    if (gate) OpenTablePanel(State::TopSpeedPanel, gate, "top speed");
}

void UI_Manager::OpenHomelessPanel() { OpenTablePanel(State::Homeless, std::any(), "homeless"); }

// Opens only from unpaused play, so it is ignored while another panel's state is set. False closes
// nothing; ClickSkillPanel does the closing through ClosePanel.
void UI_Manager::OpenSkillPanel(bool open) {
    if (!open || state != State::Game || mainState != MainState::Game) return;
    OpenTablePanel(State::Skill, skillManager.get(), "skill");
}

// The argument holds a const InfoPanel_Info*, so Init must cast to the const pointer type. It
// points at the caller's record, which a panel has to copy if it needs it after Init returns.
void UI_Manager::OpenInfoPanel(const ::InfoPanel_Info& info) { OpenTablePanel(State::Info, &info, "information"); }

void UI_Manager::OpenCarInfoPanel(::Car* car) {
    if (car) OpenTablePanel(State::CarInfo, car, "car information");
}

void UI_Manager::OpenGamblingPanel(::BlackjackGame* game) {
    if (!game) return;
    if (!GetPanel(State::BlackJack)) {
        Log::Warning("UI_Manager: there is no card game panel; nothing opens");
        return;
    }
    Log::Info("ganme1");
    OpenTablePanel(State::BlackJack, game, "card game");
}

void UI_Manager::OpenCirclePanel(const ::CircleMenu_CircleMenuSlots& menu) {
    OpenTablePanel(State::CirclePanel, &menu, "radial menu");
}

// The marker lies outside the panel table: neither state nor currentBasePanel changes. A null
// target closes it; otherwise the id alone goes to SetWaypoint.
void UI_Manager::OpenWaypoint(::Transform* target, ::WaypointPanel_WaypointID id) {
    WaypointPanel* panel = waypointPanel.get();
    if (!panel) {
        Log::Info(std::string("UI_Manager: there is no waypoint panel; the waypoint is not ") +
                  (target ? "shown" : "closed"));
        return;
    }
    if (target)
        panel->SetWaypoint(id);
    else
        panel->CloseWaypoint();
}
