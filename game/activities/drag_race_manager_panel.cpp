/*
 * Switches the race screen's sub-panels as the race moves on and refreshes the dashboard from the
 * player's car. Init links panel and manager both ways: the panel keeps the manager, and the
 * manager gets a pointer to the canvas settings held here.
 */
#include "game/activities/drag_race_manager_panel.h"

#include "game/activities/drag_race_manager.h"
#include "game/cars/car.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/widgets/text.h"

void DragRaceManagerPanel::Init(const std::any& argument) {
    // The cast matches just an argument stored as exactly DragRaceManager*; anything else ends in
    // the warning and the panel is not opened from here.
    if (DragRaceManager* const* m = std::any_cast<DragRaceManager*>(&argument)) {
        Init(*m);
        return;
    }
    Log::Warning("DragRaceManagerPanel: opened without a race");
}

void DragRaceManagerPanel::Init(DragRaceManager* m) {
    manager = m;
    Show(LoadingPanel, true);
    CanvasSettings.panel = this;
    // A borrowed pointer: the settings stay a member of this panel and live as long as it does.
    if (m) m->canvas = &CanvasSettings;
    Open();
}

void DragRaceManagerPanel::EndWaitAnim() {
    Show(LoadingPanel, false);
    OpenMainPanel(true);
    OpenStartEngine(true);
}

// This swaps the hint for the line-up panel and leaves the engine itself to the manager.
void DragRaceManagerPanel::StartEngine() {
    OpenStartEngine(false);
    OpenPendingPanel(true);
}

void DragRaceManagerPanel::EndRace() {
    OpenRacePanel(false);
    OpenMainPanel(false);
    OpenEndPanel(true);
}

void DragRaceManagerPanel::TurnScene() {
    if (DragRaceManager* m = manager.get()) m->TurnScene();
}

void DragRaceManagerPanel::SetLights(bool first, bool second, bool third) {
    Show(CanvasSettings.yellow1, first);
    Show(CanvasSettings.yellow2, second);
    Show(CanvasSettings.green, third);
}

// The dashboard's read-outs of the player's car.
void DragRaceManagerPanel::Update() {
    DragRaceManager* m = manager.get();
    Car* car = m ? m->myCar.get() : nullptr;
    DVK_CarControllerV3* dvk = car ? car->dvkController : nullptr;
    if (!dvk) return;
    // Written only when a read-out changes: a text is laid out again each time it is set.
    const int speed = static_cast<int>(dvk->speed), gear = dvk->NGear ? 0 : dvk->currentGear + 1;
    // Rounded down to tens, 3457 to 3450, so small flutter in the revs does not rewrite the texts.
    const int rpm = static_cast<int>(dvk->engineRPM) / 10 * 10;
    // The shown values start at -1, which a multiple of ten never equals, so the first pass with a
    // car writes all three.
    if (speed == shownSpeed_ && gear == shownGear_ && rpm == shownRpm_) return;
    shownSpeed_ = speed, shownGear_ = gear, shownRpm_ = rpm;
    if (Text* t = dashboardSpeed.get()) t->text = std::to_string(speed) + " km/h";
    if (Text* t = dashboardGear.get()) t->text = gear == 0 ? "N" : std::to_string(gear);
    if (Text* t = dashboardRpm.get()) t->text = std::to_string(rpm) + " rpm";
}
