// The sale talk in the town, drawn: an owned car on sale, a customer at it, the player talking to
// them; at two window sizes every text of the panel is drawn inside its own rect and readable.

#include "game/cars/car.h"
#include "game/cars/car_data.h"
#include "game/cars/cars_data.h"
#include "game/cars/car_states/car_sellable_state.h"
#include "game/frame/event_manager.h"
#include "game/cars/car_load_controller.h"
#include "game/trading/car_sell_panel.h"
#include "game/trading/customer.h"
#include "game/trading/customer_template.h"
#include "game/frame/skill.h"
#include "game/ui/ui_manager.h"
#include "platform/core/templates.h"
#include "platform/widgets/ui_query.h"
#include "window_owned_car.h"
#include "window_town_fixture.h"

TEST_F(WindowTownTest, TheSaleTalkIsReadableAtBothWindowSizes) {
    Car* car = OwnedCarAhead();
    ASSERT_NE(car, nullptr);
    car->carStates.inGarage = true;
    ASSERT_TRUE(car->carSellableState->ToSell(12000));
    GameObject* body = Templates::Instantiate(CustomerTemplate::kName, car->transform().position() + glm::vec3(2, 0, 0));
    ASSERT_NE(body, nullptr);
    Ref<Customer> customer(body->GetComponent<Customer>());
    ASSERT_TRUE(customer);
    customer->Init(nullptr, {car, 10, 10000, false});
    for (int i = 0; i < 60 * 20 && customer && customer->mainState != Customer::MainState::OnCar; ++i) Shot(1);
    ASSERT_TRUE(customer);
    ASSERT_EQ(customer->mainState, Customer::MainState::OnCar);

    // The first trading skill learnt, so that the offer entry opens too (the shipped skill is
    // shared by the whole run: put back as it was).
    CarSellPanel* sell = dynamic_cast<CarSellPanel*>(UI_Manager::GetPanel(UI_Manager::State::CarSelling));
    ASSERT_TRUE(sell && sell->trade1Skill);
    struct Relock {
        Skill* skill;
        bool was;
        ~Relock() { skill->isLock = was; }
    } relock{sell->trade1Skill, sell->trade1Skill->isLock};
    sell->trade1Skill->isLock = false;
    customer->OnInteract();
    ASSERT_EQ(UI_Manager::instance->state, UI_Manager::State::CarSelling);
    Engine::Get().RunSeconds(7);  // the opening lines, then the buttons
    GameObject* panel = UIQuery::Find("GameCanvas/CarSellPanel");
    ASSERT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/CarSellPanel/mainPanel")));

    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
        Screen::SetResolution(size.x, size.y, false);
        Shot();
        ASSERT_EQ(window().ReadPixels().width, size.x) << "the window did not take the size";
        const std::string name = "sale_talk_" + std::to_string(size.x) + "x" + std::to_string(size.y);
        CheckTexts(panel, name, 8);
        // The offer entry opened over the talk.
        std::string why;
        ASSERT_TRUE(UIQuery::Click("GameCanvas/CarSellPanel/mainPanel/openBargainButton", &why)) << why;
        ASSERT_TRUE(UIQuery::Type("GameCanvas/CarSellPanel/tradePanel/tradeField", "11000", &why)) << why;
        CheckTexts(panel, name + "_offer", 8);
        sell->Back();  // out of the entry, back to the buttons
    }
}
