/*
 * Enables and disables small components that register on the static hooks of EventManager, then
 * checks what those hooks deliver or answer. The components add their handler in OnEnable and
 * withdraw it in OnDisable, with their own address as the owner. The hooks outlive a single test,
 * so the fixture checks after the engine's tear-down that the two used by the components are unset
 * again. The path test at the end needs no objects and runs without the fixture.
 */
#include "game/frame/event_manager.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "support/engine_fixture.h"

namespace {

// A clock provider, withdrawing like every provider does.
class TestClock : public Component {
public:
    explicit TestClock(float clock) : clock(clock) {}
    float clock;

protected:
    // The handler captures this, so it has to be withdrawn before the component goes; OnDisable
    // finds it by the same owner pointer.
    void OnEnable() override {
        EventManager::TimeEvents.GetTime.Add(this, [this] { return clock; });
    }
    void OnDisable() override { EventManager::TimeEvents.GetTime.Remove(this); }
};

// Stands for a statistics listener such as the store's user data.
class TestStats : public Component {
public:
    std::vector<std::pair<int, int>> received;

protected:
    void OnEnable() override {
        EventManager::AddStatsWithValue.Add(
            this, [this](SteamStatsID id, int amount) { received.emplace_back(static_cast<int>(id), amount); });
    }
    void OnDisable() override { EventManager::AddStatsWithValue.Remove(this); }
};

class EventManagerTest : public EngineTest {
protected:
    // The base comes first because the checks count on the test's objects being gone by then.
    void TearDown() override {
        EngineTest::TearDown();
        // Every provider withdrew with its object.
        EXPECT_FALSE(EventManager::TimeEvents.GetTime.isSet());
        EXPECT_FALSE(EventManager::AddStatsWithValue.isSet());
    }
};

TEST_F(EventManagerTest, LookupAnswersWithTheProviderEnabledLast) {
    auto* early = GameObject::Create("Clock A")->AddComponent<TestClock>(8.0f);
    auto* late = GameObject::Create("Clock B")->AddComponent<TestClock>(15.0f);
    Engine::Get().RunFrames(1);
    EXPECT_EQ(EventManager::TimeEvents.GetTime.Invoke(), 15.0f);

    // Disabling withdraws the 8.0 provider and enabling adds it behind the 15.0 one, so A answers
    // again.
    early->setEnabled(false);
    early->setEnabled(true);  // now the one enabled last
    EXPECT_EQ(EventManager::TimeEvents.GetTime.Invoke(), 8.0f);

    // An inactive object disables its components, so A withdraws and the lookup falls back to B.
    early->gameObject()->SetActive(false);
    EXPECT_EQ(EventManager::TimeEvents.GetTime.Invoke(), 15.0f);
    Destroy(late->gameObject());
    Engine::Get().RunFrames(1);
    EXPECT_FALSE(EventManager::TimeEvents.GetTime.isSet());
    EXPECT_EQ(EventManager::TimeEvents.GetTime.Invoke(), 0.0f);
}

TEST_F(EventManagerTest, DisablingOneSubscriberLeavesTheOther) {
    auto* office = GameObject::Create("Office")->AddComponent<TestStats>();
    auto* userData = GameObject::Create("TQUserData")->AddComponent<TestStats>();
    const auto sellMetal = static_cast<SteamStatsID>(4);

    // No frame has run yet: adding the component must already have subscribed both listeners for
    // the 250 to reach them.
    EventManager::AddStatsWithValue.Invoke(sellMetal, 250);
    office->setEnabled(false);
    office->setEnabled(false);  // a second disable removes nothing of the other
    EventManager::AddStatsWithValue.Invoke(sellMetal, 30);

    EXPECT_EQ(office->received, (std::vector<std::pair<int, int>>{{4, 250}}));
    EXPECT_EQ(userData->received, (std::vector<std::pair<int, int>>{{4, 250}, {4, 30}}));
}

TEST_F(EventManagerTest, UnsetHooksDoNothing) {
    // With nothing subscribed an action does nothing, and a lookup returns the empty value of its
    // type, here a null pointer or an empty container.
    EventManager::PlayerEvents.DropTrash.Invoke(nullptr);
    EventManager::UIEvents.ToGame.Invoke();
    EventManager::NewNotification.Invoke("Araba satıldı", 2.0f);
    EXPECT_EQ(EventManager::GameManager.Invoke(), nullptr);
    EXPECT_EQ(EventManager::OfficeEvents.Office.Invoke(), nullptr);
    EXPECT_EQ(EventManager::TaxEvents.GetTaxs.Invoke(), nullptr);
    EXPECT_TRUE(EventManager::OfficeEvents.GetTowSlotStates.Invoke().empty());
    EXPECT_TRUE(EventManager::GetEmptyRepairArea.Invoke().empty());
}

TEST_F(EventManagerTest, PlayerReadsEmptyOnceItsObjectIsGone) {
    GameObject* body = GameObject::Create("Player");
    EventManager::PlayerEvents.Player = body;
    EXPECT_EQ(EventManager::PlayerEvents.Player.get(), body);
    // Player does not keep its object alive; it tests false afterwards, where a raw pointer would
    // still hold the old address.
    Destroy(body);
    Engine::Get().RunFrames(1);
    EXPECT_FALSE(EventManager::PlayerEvents.Player);
}

TEST(EventManagerPaths, AllBuiltOnThePersistentDataFolder) {
    const std::filesystem::path before = Application::persistentDataPath();
    Application::SetPersistentDataPath("/srv/torvane");
    // The paths are collected while the folder is changed and compared after it is put back, so
    // later tests see the former one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {EventManager::GetPhotoDataPath(), "/srv/torvane/ScreenShots/"},
        {EventManager::GetGameSavePath(), "/srv/torvane/Data"},
        {EventManager::GetSteamCloud(), "/srv/torvane/Data/gamesaves.trvn5"},
        {EventManager::GetGameSaveJson(), "/srv/torvane/Data/GameSaves.json"},
        {EventManager::GetSettingsSaveJson(), "/srv/torvane/Data/Settings.json"},
        {EventManager::GetSettingsInputSaveJson(), "/srv/torvane/Data/Inputs.json"},
    };
    Application::SetPersistentDataPath(before);
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
