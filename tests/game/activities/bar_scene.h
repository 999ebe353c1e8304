#pragma once
// The real town, headless, with the bar's pieces at hand: the card table and its panel, the
// inventory's beer, the drunk and fainting managers. Money is set per test.

#include <deque>
#include <string>

#include "game/activities/beer_hand.h"
#include "game/activities/blackjack_game.h"
#include "game/activities/drunk_manager.h"
#include "game/activities/fainting_manager.h"
#include "game/activities/gambling_panel.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/player/player_inventory.h"
#include "game/scenes/scene_test_support.h"
#include "platform/core/engine.h"
#include "platform/input/raw_input.h"
#include "platform/physics/character_body.h"
#include "platform/widgets/ui_query.h"

class BarSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RawInput::Reset();
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        table = FindObjectOfType<BlackjackGame>(true);
        ASSERT_NE(table, nullptr);
        inventory = EventManager::PlayerEvents.Inventory.Invoke();
        ASSERT_NE(inventory, nullptr);
        drunk = DrunkManager::Instance();
        ASSERT_NE(drunk, nullptr);
        // In front of the bar's door, where its interior is shown.
        GameObject* player = EventManager::PlayerEvents.Player.get();
        GameObject* door = GameObject::Find("bar");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(door, nullptr);
        player->GetComponent<CharacterBody>()->Teleport(door->transform().position(), glm::quat(1, 0, 0, 0));
        Frames(3);
    }
    void TearDown() override {
        RawInput::Reset();
        SceneTest::TearDown();
    }

    static void SetCash(float v) { CashManager::cash->cash = v; }
    static float Cash() { return CashManager::cash->cash; }

    // The next cards come from `cards`, in order; past its end every card is a 2.
    void StackDeck(std::deque<int> cards) {
        deck_ = std::move(cards);
        table->drawRank = [this] {
            if (deck_.empty()) return 2;
            const int r = deck_.front();
            deck_.pop_front();
            return r;
        };
    }
    static bool Shown(const std::string& name) {
        GameObject* go = UIQuery::Find("GameCanvas/GamblingPanel/" + name);
        return go && UIQuery::IsShown(go);
    }
    static void Click(const std::string& path) {
        std::string why;
        ASSERT_TRUE(UIQuery::Click("GameCanvas/GamblingPanel/" + path, &why)) << path << ": " << why;
        Frames(1);
    }
    static bool RunUntilShown(const std::string& name, double limit = 10) {
        for (double t = 0; t < limit; t += Engine::kHeadlessFrameStep) {
            if (Shown(name)) return true;
            Frames(1);
        }
        return Shown(name);
    }
    GamblingPanel* Panel() const { return table->panel.get(); }

    BlackjackGame* table = nullptr;
    PlayerInventory* inventory = nullptr;
    DrunkManager* drunk = nullptr;

private:
    std::deque<int> deck_;
};
