/*
 * Shows the bound controller's state on whichever widgets are set. Bind decides once which kit
 * panels are visible, and Update redraws the readings from the controller.
 */
#include "platform/vehicle/dvk_ui_dashboard_display.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_settings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

// The kit flags are read here only, so a later change to them shows after another Bind. A null
// controller hides the panels.
void DVK_UIDashboardDisplay::Bind(Car* c, DVK_CarControllerV3* controller) {
    car = c;
    carController = controller;
    const bool nos = controller && controller->useNOS;
    const bool abs = controller && controller->ABS;
    const bool esp = controller && controller->ESP;
    if (NosPanel) NosPanel->SetActive(nos);
    if (ABSImage) ABSImage->SetActive(abs);
    if (ESPImage) ESPImage->SetActive(esp);
}

// Neutral wins over reverse, and gears count from 0 inside: currentGear 2 reads "3".
std::string DVK_UIDashboardDisplay::GearText(const DVK_CarControllerV3& c) {
    if (c.NGear) return "N";
    if (c.direction < 0) return "R";
    return std::to_string(c.currentGear + 1);
}

void DVK_UIDashboardDisplay::Update() {
    const DVK_CarControllerV3* c = carController.get();
    if (!c) return;
    // The cast drops the fraction: 87.9 shows as 87.
    if (speedText) speedText->text = std::to_string(static_cast<int>(c->speed));
    if (gearText) gearText->text = GearText(*c);
    if (rpmNeedle) {
        // At 3500 of 7000 rpm the share is 0.5, which the angles 0 and -270 turn into -135
        // degrees. The floor of 1 keeps a zero limit from dividing.
        const float share = std::clamp(c->engineRPM / std::max(c->maxEngineRPM, 1.0f), 0.0f, 1.0f);
        const glm::vec3 e = rpmNeedle->localEulerAngles();
        rpmNeedle->setLocalEulerAngles({e.x, e.y, rpmNeedleZeroAngle + (rpmNeedleMaxAngle - rpmNeedleZeroAngle) * share});
    }
    if (nosBar) nosBar->fillAmount = std::clamp(c->NoS / DVK_Settings::Instance().tuning.nosCapacity, 0.0f, 1.0f);
}
