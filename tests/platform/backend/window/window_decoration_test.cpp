// The decoration panel and the dirty-office notice drawn in the window: each text readable in its
// own rect, and the view on the part being furnished.

#include "game/business/decoration_area.h"
#include "game/business/decoration_manager.h"
#include "game/business/furniture.h"
#include "game/business/trash_manager.h"
#include "game/frame/event_manager.h"
#include "platform/camera/camera.h"
#include "platform/core/templates.h"
#include "platform/widgets/ui_query.h"
#include "window_town_fixture.h"

TEST_F(WindowTownTest, TheDecorationPanelShowsItsRoomsPartsAndPriceOverThePartsView) {
    DecorationManager* manager = EventManager::DecorationManager.Invoke();
    ASSERT_NE(manager, nullptr);
    manager->StartDecaration();
    Shot(2);
    GameObject* panel = UIQuery::Find("GameCanvas/DecorationPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    ASSERT_TRUE(UIQuery::Click("GameCanvas/DecorationPanel/roomBttn0"));
    ASSERT_TRUE(UIQuery::Click("GameCanvas/DecorationPanel/furnitureMainPanel/furnitureBttn0"));
    ASSERT_TRUE(UIQuery::Click("GameCanvas/DecorationPanel/furniturePanel/furnitureTypeBttn1"));
    Shot(2);
    const Furniture* bench = manager->areas[0]->selectedFurniture;
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(Camera::main(), bench->cam->GetComponent<Camera>()) << "the view is on the bench";
    // Title, the two areas, the room, the market, the three parts, the price and the way back.
    CheckTexts(panel, "decoration_part", 9);
}

TEST_F(WindowTownTest, TheDirtyOfficeNoticeIsDrawnReadable) {
    TrashManager* manager = FindObjectOfType<TrashManager>();
    ASSERT_NE(manager, nullptr);
    for (int i = 0; i < 3; ++i) Templates::Instantiate(manager->trashPrefabs.at(0), glm::vec3(-50 + i, 0.3f, 30));
    manager->UpdateText();
    GameObject* notice = manager->trashPanel.get();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->activeInHierarchy());
    CheckTexts(notice, "dirty_office", 1);
}
