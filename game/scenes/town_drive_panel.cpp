/*
 * Builds the driving interface under a canvas: a dashboard with speed and gear texts, and a
 * warning strip. The text widgets go to the DVK_UIDashboardDisplay, which in turn goes to the
 * DrivePanel together with the warning. The whole panel is left inactive for other code to show.
 */
#include "game/scenes/town_drive_panel.h"

#include "game/scenes/scene_widgets.h"
#include "game/ui/drive_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/vehicle/dvk_ui_dashboard_display.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void BuildDrivePanel(Transform* canvas, glm::vec2 dashboardAt) {
    GameObject* root = SceneWidgets::MakePanel(canvas, "DrivePanel", glm::vec2(0), glm::vec2(1920, 1080));
    DrivePanel* panel = root->AddComponent<DrivePanel>();
    Transform* t = &root->transform();

    // The offset counts from the centre: at the default (760, -420) the dashboard spans 610 to 910
    // across and -495 to -345 up, inside a 1920 by 1080 canvas.
    GameObject* dash = SceneWidgets::MakePanel(t, "Dashboard", dashboardAt, glm::vec2(300, 150));
    Image* back = dash->AddComponent<Image>();
    back->color = Color(0, 0, 0, 0.55f);
    // The backdrop is there to be seen and should not catch the pointer.
    back->raycastTarget = false;
    DVK_UIDashboardDisplay* display = dash->AddComponent<DVK_UIDashboardDisplay>();
    Transform* d = &dash->transform();
    display->speedText = SceneWidgets::MakeText(d, "speedText", "0", glm::vec2(-40, 15), glm::vec2(180, 80), 60);
    SceneWidgets::MakeText(d, "speedUnit", Localization::Get("ui_drivePanel_speedUnit"), glm::vec2(-40, -45),
                           glm::vec2(180, 30), 22);
    display->gearText = SceneWidgets::MakeText(d, "gearText", "N", glm::vec2(100, 0), glm::vec2(80, 80), 52);
    for (Text* text : {display->speedText, display->gearText}) text->raycastTarget = false;
    panel->uiDisplayer = display;

    GameObject* warning = SceneWidgets::MakePanel(t, "carNotUsable", glm::vec2(0, -300), glm::vec2(900, 70));
    Image* warningBack = warning->AddComponent<Image>();
    warningBack->color = Color(0.55f, 0.08f, 0.08f, 0.85f);
    warningBack->raycastTarget = false;
    SceneWidgets::MakeText(&warning->transform(), "carNotUsableText", Localization::Get("ui_drivePanel_carBrokeDown"),
                           glm::vec2(0), glm::vec2(880, 60), 26)
        ->raycastTarget = false;
    // Switched off separately from the root, so showing the panel does not show the warning too.
    warning->SetActive(false);
    panel->carNotUsable = warning;
    root->SetActive(false);
}
