/*
 * Lets a test play a whole car purchase through the real interface and read back the talk. SetUp
 * builds the pages and hands the panel the fixture's own lines and skills. A test then calls
 * Offered to place a car and its seller, Talk to open the conversation, and Offer or Inspect to
 * act on it. Those steps share the car and seller references that Offered sets, so it has to come
 * first. Said returns what was spoken since it was last asked.
 */
#pragma once
// A headless street with the interface manager over the trading pages as the town builds them, a
// car pool, an inspection area, and the sellers linked to the cars. The talk's lines come from a
// small asset whose one sentence per group is the group's name, so a test reads what was said.

#include <algorithm>
#include <string>
#include <vector>

#include "game/frame/skill.h"
#include "game/frame/pool_manager.h"
#include "game/frame/time_seams.h"
#include "game/scenes/trading_interface.h"
#include "game/store/steam_stats_id.h"
#include "game/trading/car_buy_panel.h"
#include "game/trading/car_buying_area.h"
#include "game/trading/expertise_manager.h"
#include "game/trading/expertise_raport.h"
#include "game/ui/dialogue_panel.h"
#include "game/ui/ui_manager.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"
#include "tests/game/cars/car_scene_test_support.h"
#include "tests/game/trading/trading_pages_support.h"

class BuyingSceneTest : public CarSceneTest {
protected:
    static constexpr const char* kPanel = "GameCanvas/CarBuyPanel/body";

    void SetUp() override {
        CarSceneTest::SetUp();
        TimeSeams::Reset();
        // The link has to stand before a car is offered, since Offered looks up the seller's area
        // through the car.
        CarBuyingArea::LinkToCars();
        TradingPagesSupport::FillNamedLines(lines);
        GameObject* poolObject = GameObject::Create("PoolManager");
        PoolManager* pool = poolObject->AddComponent<PoolManager>();
        pool->carParent = GameObject::Create("Pool Cars", &poolObject->transform());
        ui = TradingPagesSupport::BuildTradingPages();
        panel = dynamic_cast<CarBuyPanel*>(UI_Manager::GetPanel(UI_Manager::State::CarBuying));
        ASSERT_NE(panel, nullptr);
        // The panel keeps pointers to members of this fixture, so they have to live as long as the
        // pages do.
        panel->dialogueContainer = &lines;
        panel->tradeSkill = &trade;
        panel->trade1Skill = &trade1;
        panel->trade2Skill = &trade2;
        panel->showDamageSkill = &showDamage;
        // Bargaining and the damage display are unlocked for every test; trade1 and trade2 keep
        // their default state until a test changes them.
        trade.isLock = false;
        showDamage.isLock = false;
        GameObject* inspection = GameObject::Create("ExpertiseManager");
        ExpertiseManager* manager = inspection->AddComponent<ExpertiseManager>();
        GameObject* point = GameObject::Create("expertisePoint", &inspection->transform());
        point->transform().setPosition({50, 0.6f, 50});
        manager->expertisePoint = point;
        EventManager::AddStats.Add(this, [this](SteamStatsID id) { stats.push_back(id); });
        Frames(1);
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is destroyed.
        EventManager::AddStats.Remove(this);
        TimeSeams::Reset();
        CarSceneTest::TearDown();
    }

    // A car offered by a seller who lies (or not) and takes `patience` failed offers.
    Car* Offered(bool liar, int patience = 3) {
        Car* c = Spawn(Model());
        c->SetupBuyableCar(nullptr);
        Engine::Get().RunSeconds(0.1);
        CarBuyingArea* s = CarBuyingArea::Of(c);
        // A function that returns a value cannot use ASSERT, so the failure is recorded here and
        // the next line leaves early.
        EXPECT_NE(s, nullptr);
        if (!s) return c;
        // A record with something to lie about, whichever lie is drawn.
        c->carData.mileage = 150000;
        c->carData.customerSellPrice = 10000;
        // RandomData draws with this range, so it is set first: 1 makes the seller lie, 0 keeps
        // him honest.
        s->lieRange = liar ? 1.0f : 0.0f;
        s->RandomData();
        // Set after RandomData, so that nothing drawn there can replace the patience the test
        // asked for.
        s->bargainMaxCount = patience;
        car = c;
        seller = s;
        return c;
    }
    void Talk() {
        // Starts the reading position over, so the first Said after this returns the talk from its
        // first line.
        seen_ = 0;
        seller->OnInteract();
        ASSERT_EQ(ui->state, UI_Manager::State::CarBuying);
        // The opening lines take time to play; the main choices are expected only after them.
        Engine::Get().RunSeconds(6);
        ASSERT_TRUE(Shown("mainPanel"));
    }
    bool Offer(const std::string& text) {
        // On a second offer the bargain panel may already be open and its button out of reach,
        // which is fine. True means only that the offer was handed in, not that the seller agreed.
        if (!UIQuery::Click(Path("mainPanel/openBargainButton")) && !Shown("bargainPanel")) return false;
        return UIQuery::Type(Path("bargainPanel/tradeField"), text) && UIQuery::Click(Path("bargainPanel/Click_Bargain"));
    }
    // Buys the number, types it and waits for the report.
    void Inspect() {
        ASSERT_TRUE(UIQuery::Click(Path("mainPanel/requestExpertisePanel/requestExpertiseButton")));
        ASSERT_TRUE(UIQuery::Type(Path("expertisePanel/specialField"), car->carData.specialID));
        ASSERT_TRUE(UIQuery::Click(Path("expertisePanel/Click_Expertise")));
        Engine::Get().RunSeconds(3.5);
        ASSERT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/ExpertiseRaport")));
    }
    static std::string Path(const std::string& below) { return std::string(kPanel) + "/" + below; }
    bool Shown(const std::string& below) const { return UIQuery::IsShown(UIQuery::Find(Path(below))); }
    std::vector<std::string> Said() {
        std::vector<std::string> out;
        const auto& slots = panel->dialoguePanel->lastSlots;
        // A list shorter than the reading position has been started anew: after 5 lines read and 2
        // now present, reading begins at 0 again.
        if (seen_ > slots.size()) seen_ = 0;
        for (std::size_t i = seen_; i < slots.size(); ++i) {
            const Text* text = slots[i] ? slots[i]->text.get() : nullptr;
            // Left-aligned lines get "> " in front, so a test can tell the two sides of the talk
            // apart.
            if (text) out.push_back((text->alignment == Text::Align::Left ? "> " : "") + text->plainText());
        }
        seen_ = slots.size();
        return out;
    }
    static bool Has(const std::vector<std::string>& said, const std::string& line) {
        return std::find(said.begin(), said.end(), line) != said.end();
    }
    int Count(SteamStatsID id) const { return static_cast<int>(std::count(stats.begin(), stats.end(), id)); }

    Dialogues lines;
    Skill trade, trade1, trade2, showDamage;
    UI_Manager* ui = nullptr;
    CarBuyPanel* panel = nullptr;
    Ref<Car> car;
    Ref<CarBuyingArea> seller;
    std::vector<SteamStatsID> stats;

private:
    std::size_t seen_ = 0;
};
