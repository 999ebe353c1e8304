/*
 * Shows the price of the house handed to Init() and closes once Buy() succeeds. Closing tells the
 * house to leave its view, if there is one, and returns to the game.
 */
#include "game/business/buy_house_panel.h"

#include "game/business/my_house.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/widgets/text.h"

void BuyHousePanel::Init(const std::any& argument) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so a bad
    // argument simply closes the panel.
    MyHouse* const* house = std::any_cast<MyHouse*>(&argument);
    myHouse = house ? *house : nullptr;
    if (!myHouse) {
        Close();
        return;
    }
    if (Text* t = priceText.get()) t->text = TQHelper::GetFormatWithDollar(myHouse->buyPrice);
    Open();
}

void BuyHousePanel::Click_Buy() {
    MyHouse* house = myHouse.get();
    if (house && house->Buy()) Close();
}

void BuyHousePanel::Close() {
    if (MyHouse* house = myHouse.get()) house->ExitArea();
    EventManager::UIEvents.ToGame.Invoke();
}
