// The town's notices drawn: a notification in its list, readable where it stands and clear of
// the office's state in the corner above it.

#include "game/frame/event_manager.h"
#include "platform/widgets/ui_query.h"
#include "window_town_fixture.h"

TEST_F(WindowTownTest, ANotificationIsDrawnReadableBelowTheOfficeState) {
    EventManager::NewNotification.Invoke("A customer is waiting at your car", 30);
    Engine::Get().RunSeconds(1);  // it has grown to its height
    GameObject* list = UIQuery::Find("GameCanvas/NotificationPanel/notifications");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(ShownTexts(list, {1280, 720}).size(), 1u);
    CheckTexts(list, "notification", 1);

    const std::vector<LaidOutWidget> layout = RectLayout::Layout({1280, 720});
    const LaidOutWidget* slot = RectLayout::Find(layout, list->transform().children().front()->gameObject());
    const LaidOutWidget* state = RectLayout::Find(layout, UIQuery::FindAllByName("officeStatePanel").at(0));
    ASSERT_TRUE(slot && state);
    EXPECT_LT(slot->rect.max.y, state->rect.min.y) << "the notice sits on the office's state";
}
