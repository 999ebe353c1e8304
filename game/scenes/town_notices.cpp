/*
 * Builds the notification list and the information panel under the interface's canvas. The list's
 * panel is given a template name and a parent object, so new notices can be made from the
 * registered template and stacked by the layout group. The information panel starts hidden with
 * empty texts and a button that closes it.
 */
#include "game/scenes/town_notices.h"

#include "game/scenes/scene_widgets.h"
#include "game/ui/info_panel.h"
#include "game/ui/notification_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/templates.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/text.h"

namespace {

// The same name registers the template and tells the panel which one to use, so the two cannot
// drift apart.
constexpr const char* kSlotTemplate = "NotificationSlot";
constexpr float kSlotWidth = 520;

// A notice starts flat and grows to its height as it appears.
void BuildSlot(GameObject& root) {
    Image* back = root.AddComponent<Image>();
    back->color = Color(0, 0, 0, 0.6f);
    back->raycastTarget = false;
    back->sizeDelta = glm::vec2(kSlotWidth, 0);
    // 20 narrower than the slot, which leaves a margin of 10 on either side.
    Text* text = SceneWidgets::MakeText(&root.transform(), "Text", "", glm::vec2(0), glm::vec2(kSlotWidth - 20, 30), 22);
    text->raycastTarget = false;
}

}  // namespace

// The Has test skips the registration when the name is already known, so the interface can be
// built more than once.
void BuildTownNotices(Transform* canvas) {
    // The list's top stays below the office's state in the top-left corner.
    if (!Templates::Has(kSlotTemplate)) Templates::Register(kSlotTemplate, BuildSlot);
    // Centred at 115 with a height of 500, the list's top edge is at 365; sideways it spans -900
    // to -380. A change of height moves the top unless the centre moves too.
    GameObject* notices = SceneWidgets::MakePanel(canvas, "NotificationPanel", glm::vec2(-640, 115), glm::vec2(kSlotWidth, 500));
    GameObject* list = GameObject::Create("notifications", &notices->transform());
    VerticalLayoutGroup* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->sizeDelta = glm::vec2(kSlotWidth, 500);
    layout->spacing = 4;
    // Slots keep their own height; stretched over the list's 500 they could not start flat and
    // grow.
    layout->childForceExpandHeight = false;
    NotificationPanel* panel = notices->AddComponent<NotificationPanel>();
    panel->notificationSlot = kSlotTemplate;
    panel->parent = list;

    GameObject* root = GameObject::Create("InfoPanel", canvas);
    Image* back = root->AddComponent<Image>();
    back->color = Color(0.1f, 0.1f, 0.12f, 0.92f);
    back->sizeDelta = glm::vec2(900, 420);
    InfoPanel* info = root->AddComponent<InfoPanel>();
    Transform* t = &root->transform();
    info->infoTitle = SceneWidgets::MakeText(t, "infoTitle", "", glm::vec2(0, 150), glm::vec2(840, 60), 34);
    info->infoDesc = SceneWidgets::MakeText(t, "infoDesc", "", glm::vec2(0, 20), glm::vec2(840, 160), 26);
    // The close handler asks this Ref for the panel at click time and does nothing when it gives
    // null.
    const Ref<InfoPanel> handle(info);
    SceneWidgets::MakeButton(t, "Close", Localization::Get("info_close"), glm::vec2(0, -150), glm::vec2(320, 64), [handle] {
        if (InfoPanel* p = handle.get()) p->Close();
    });
    root->SetActive(false);
}
