#pragma once
// A headless street with an owned car on sale, the interface manager over the trading pages as
// the town builds them, and a customer standing at the car. The talk's lines come from a small
// asset whose one sentence per group is the group's name, so a test reads what was said.

#include <memory>
#include <string>
#include <vector>

#include "game/frame/skill.h"
#include "game/frame/time_seams.h"
#include "game/scenes/trading_interface.h"
#include "game/trading/car_sell_panel.h"
#include "game/trading/customer.h"
#include "game/ui/dialogue_panel.h"
#include "game/ui/ui_manager.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"
#include "tests/game/cars/car_scene_test_support.h"
#include "tests/game/trading/trading_pages_support.h"

class TradingSceneTest : public CarSceneTest {
protected:
    static constexpr const char* kPanel = "GameCanvas/CarSellPanel";

    void SetUp() override {
        CarSceneTest::SetUp();
        CarSellSeams::Reset();
        TimeSeams::Reset();
        TradingPagesSupport::FillNamedLines(lines);
        ui = TradingPagesSupport::BuildTradingPages();
        panel = dynamic_cast<CarSellPanel*>(UI_Manager::GetPanel(UI_Manager::State::CarSelling));
        ASSERT_NE(panel, nullptr);
        panel->dialogues = &lines;
        panel->trade1Skill = &trade1;
        panel->trade2Skill = &trade2;
        panel->trade3Skill = &trade3;
        Frames(1);
    }
    void TearDown() override {
        CarSellSeams::Reset();
        TimeSeams::Reset();
        CarSceneTest::TearDown();
    }

    // An owned car on sale at `asking`, and a customer at it who pays `price` and takes `patience`
    // failed offers.
    void CarWithCustomer(float asking, float price, int patience) {
        car = LoadOwned(Model(), 0);
        ASSERT_TRUE(car);
        car->carStates.inGarage = true;
        ASSERT_TRUE(car->carSellableState->ToSell(asking));
        customer = GameObject::Create("Customer")->AddComponent<Customer>();
        customer->Init(nullptr, {car.get(), 10, price, false});
        customer->bargainMaxCount = patience;
        ASSERT_EQ(customer->mainState, Customer::MainState::OnCar);
        ASSERT_TRUE(customer->IsInteractable());
    }
    // The player talks to the customer and the opening runs to the buttons.
    void Talk() {
        seen_ = 0;
        customer->OnInteract();
        ASSERT_EQ(ui->state, UI_Manager::State::CarSelling);
        Engine::Get().RunSeconds(7);
        ASSERT_TRUE(UIQuery::IsShown(UIQuery::Find(Path("mainPanel"))));
    }
    // Types an offer and presses the offer button as a player does; true when both were possible.
    bool Offer(const std::string& text) {
        if (!UIQuery::Click(Path("mainPanel/openBargainButton")) && !UIQuery::IsShown(UIQuery::Find(Path("tradePanel"))))
            return false;
        return UIQuery::Type(Path("tradePanel/tradeField"), text) && UIQuery::Click(Path("tradePanel/offerButton"));
    }
    static std::string Path(const std::string& below) { return std::string(kPanel) + "/" + below; }
    bool Shown(const std::string& below) const { return UIQuery::IsShown(UIQuery::Find(Path(below))); }

    // The last line said so far; "" before any.
    std::string LastSaid() {
        const std::vector<std::string> said = Said();
        return said.empty() ? std::string() : said.back();
    }
    // What was said since the last call, newest last (player lines start with "> ").
    std::vector<std::string> Said() {
        std::vector<std::string> out;
        const auto& slots = panel->dialoguePanel->lastSlots;
        if (seen_ > slots.size()) seen_ = 0;  // a new talk cleared the chat
        for (std::size_t i = seen_; i < slots.size(); ++i) {
            if (!slots[i]) continue;
            const Text* text = slots[i]->text.get();
            const std::string plain = text ? text->plainText() : std::string();
            out.push_back((text && text->alignment == Text::Align::Left ? "> " : "") + plain);
        }
        seen_ = slots.size();
        return out;
    }

    Dialogues lines;
    Skill trade1, trade2, trade3;
    UI_Manager* ui = nullptr;
    CarSellPanel* panel = nullptr;
    Ref<Car> car;
    Ref<Customer> customer;

private:
    std::size_t seen_ = 0;
};
