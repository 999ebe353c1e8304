// The price gauge of the tablet's sale post, drawn: the player takes out the tablet, opens the
// sale site and posts an owned car on the lot; the gauge's bands and texts are readable.

#include "game/business/office.h"
#include "game/player/player_inventory.h"
#include "game/frame/skill.h"
#include "game/trading/show_car_price.h"
#include "game/trading/tablet.h"
#include "game/ui/panel_opener.h"
#include "platform/widgets/ui_query.h"
#include "window_owned_car.h"
#include "window_town_fixture.h"

TEST_F(WindowTownTest, TheSalePostsPriceGaugeIsReadable) {
    Car* car = OwnedCarAhead();
    ASSERT_NE(car, nullptr);
    car->carStates.inGarage = true;
    Office* office = FindObjectOfType<Office>();
    ASSERT_NE(office, nullptr);
    office->allCars.push_back(car);

    PlayerInventory* inventory = FindObjectOfType<PlayerInventory>();
    ASSERT_NE(inventory, nullptr);
    inventory->AddTablet();
    inventory->SwitchItem(PlayerInventory::TabletItem);
    Engine::Get().RunSeconds(0.5);
    ASSERT_TRUE(inventory->HoldsTablet());
    inventory->tablet->opener->OpenPanel(3);  // the sale site
    std::string why;
    // The price skill learnt, so the gauge shows its bands (the shipped skill is shared by the run:
    // put back as it was).
    ShowCarPrice* shown = FindObjectOfType<ShowCarPrice>(/*includeInactive=*/true);
    ASSERT_TRUE(shown && shown->bestPriceSkill);
    struct Relock {
        Skill* skill;
        bool was;
        ~Relock() { skill->isLock = was; }
    } relock{shown->bestPriceSkill, shown->bestPriceSkill->isLock};
    shown->bestPriceSkill->isLock = false;
    ASSERT_TRUE(UIQuery::Click("TabletCanvas/TabletMainPanel/CarSaleSite/carSlot0/sellButton", &why)) << why;
    Engine::Get().RunSeconds(0.5);  // the post editor grows in, the sale site shrinks away
    Shot();
    GameObject* gauge = UIQuery::Find("TabletCanvas/TabletMainPanel/PostPage/showCarPrice");
    ASSERT_NE(gauge, nullptr);
    ASSERT_TRUE(UIQuery::IsShown(gauge));
    CheckTexts(gauge, "price_gauge", 5);
}
