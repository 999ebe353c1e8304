// The game as it starts, in the desktop build and in the phone build: the entry scene, the main
// menu's new game, then the town and a while of play. Afterwards no seam of the program may be
// unset, no seam may have logged that it was skipped, and every hub hook whose provider lives in
// the town must have one.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "game/player/tutorial_manager.h"
#include "game/mobile/connection_manager.h"
#include "game/scenes/scene_test_support.h"
#include "game/mobile/ad_controller.h"
#include "game/mobile/banner_ads.h"
#include "game/mobile/banner_background.h"
#include "game/mobile/cross_promo_manager.h"
#include "game/mobile/full_screen_ads.h"
#include "game/mobile/milestones.h"
#include "game/mobile/nq_analysis_manager.h"
#include "game/mobile/remote_config.h"
#include "game/mobile/review_prompt.h"
#include "platform/core/files.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/seam.h"
#include "platform/services/mobile_ads_sandbox.h"
#include "platform/widgets/ui_query.h"

namespace {

// The seams only the phone build's ad layer calls: those of its formats. The desktop build may
// leave them unset because it never calls them, which AdLayerIsPhoneOnly shows.
bool AdLayerOnly(const std::string& name) { return name.rfind("AdFormatSeams::", 0) == 0; }

// The source files of game/ and app/ (and platform/ when asked), from the tree beside the
// content folder.
std::vector<std::filesystem::path> GameSources(bool withPlatform = false) {
    const std::filesystem::path root = Application::contentPath().parent_path();
    std::vector<std::filesystem::path> out;
    std::vector<const char*> dirs = {"game", "app"};
    if (withPlatform) dirs.push_back("platform");
    for (const char* dir : dirs)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir))
            if (entry.is_regular_file() && (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
                out.push_back(std::filesystem::relative(entry.path(), root));
    return out;
}

// Every hub hook that a provider of the town serves. Left out, because nothing in the town
// serves them while the game simply runs: PlayerEvents.DropTrash (no provider at all) and
// PlayerEvents.EnterCar/ExitCar (served only while an employee washes a car).
std::vector<std::pair<std::string, bool>> HubHooks() {
#define HOOK(member) {#member, member.isSet()}
    return {
        HOOK(EventManager::GameManager),
        HOOK(EventManager::GameSaver),
        HOOK(EventManager::BankManager),
        HOOK(EventManager::TutorialManager),
        HOOK(EventManager::DecorationManager),
        HOOK(EventManager::Computer),
        HOOK(EventManager::RepairMainArea),
        HOOK(EventManager::AddCarToRepairArea),
        HOOK(EventManager::GetEmptyRepairArea),
        HOOK(EventManager::NewNotification),
        HOOK(EventManager::InteractTutorialItem),
        HOOK(EventManager::ControlTrash),
        HOOK(EventManager::UpdateSettings),
        HOOK(EventManager::SetAchievement),
        HOOK(EventManager::AddStats),
        HOOK(EventManager::AddStatsWithValue),
        HOOK(EventManager::SetStats),
        HOOK(EventManager::UIEvents.UIManager),
        HOOK(EventManager::UIEvents.OpenCarBuyPanel),
        HOOK(EventManager::UIEvents.OpenCarSellPanel),
        HOOK(EventManager::UIEvents.OpenSleepPanel),
        HOOK(EventManager::UIEvents.OpenTravelPanel),
        HOOK(EventManager::UIEvents.OpenDriveCarPanel),
        HOOK(EventManager::UIEvents.OpenTabletPanel),
        HOOK(EventManager::UIEvents.OpenRepairPanel),
        HOOK(EventManager::UIEvents.OpenWashPanel),
        HOOK(EventManager::UIEvents.OpenTuningPanel),
        HOOK(EventManager::UIEvents.OpenGasStationPanel),
        HOOK(EventManager::UIEvents.OpenPaintPanel),
        HOOK(EventManager::UIEvents.OpenDecarationPanel),
        HOOK(EventManager::UIEvents.OpenBuyHousePanel),
        HOOK(EventManager::UIEvents.OpenBlackMarketPanel),
        HOOK(EventManager::UIEvents.OpenAuctionPanel),
        HOOK(EventManager::UIEvents.OpenDragRaceEntryPanel),
        HOOK(EventManager::UIEvents.OpenDragRacePanel),
        HOOK(EventManager::UIEvents.OpenTopSpeedPanel),
        HOOK(EventManager::UIEvents.OpenHomelessPanel),
        HOOK(EventManager::UIEvents.OpenSkillPanel),
        HOOK(EventManager::UIEvents.OpenInfoPanel),
        HOOK(EventManager::UIEvents.OpenCarInfoPanel),
        HOOK(EventManager::UIEvents.OpenGamblingPanel),
        HOOK(EventManager::UIEvents.OpenCirclePanel),
        HOOK(EventManager::UIEvents.OpenCursor),
        HOOK(EventManager::UIEvents.OpenWaypointPanel),
        HOOK(EventManager::UIEvents.OpenToolTip),
        HOOK(EventManager::UIEvents.ToGame),
        {"EventManager::PlayerEvents.Player", EventManager::PlayerEvents.Player.get() != nullptr},
        HOOK(EventManager::PlayerEvents.Inventory),
        HOOK(EventManager::PlayerEvents.CollectTrash),
        HOOK(EventManager::PlayerEvents.TrashToBox),
        HOOK(EventManager::PlayerEvents.OpenLockPick),
        HOOK(EventManager::PlayerEvents.AddDrunk),
        HOOK(EventManager::PlayerEvents.FaintPlayer),
        HOOK(EventManager::PlayerEvents.MyTransform),
        HOOK(EventManager::OfficeEvents.Office),
        HOOK(EventManager::OfficeEvents.BuyCar),
        HOOK(EventManager::OfficeEvents.SellCar),
        HOOK(EventManager::OfficeEvents.ToSellCar),
        HOOK(EventManager::OfficeEvents.RemoveSellCar),
        HOOK(EventManager::OfficeEvents.UpdateDragRaceManager),
        HOOK(EventManager::OfficeEvents.TowManager),
        HOOK(EventManager::OfficeEvents.AddToCarTowSlot),
        HOOK(EventManager::OfficeEvents.GetTowSlotStates),
        HOOK(EventManager::OfficeEvents.HireEmployee),
        HOOK(EventManager::TimeEvents.TimeManager),
        HOOK(EventManager::TimeEvents.GetTime),
        HOOK(EventManager::TimeEvents.SetTime),
        HOOK(EventManager::TimeEvents.LockTime),
        HOOK(EventManager::TimeEvents.NewClock),
        HOOK(EventManager::TravelEvents.travelManager),
        HOOK(EventManager::TaxEvents.TaxManager),
        HOOK(EventManager::TaxEvents.PayToTaxs),
        HOOK(EventManager::TaxEvents.GetTaxs),
        HOOK(EventManager::TaxEvents.AddTax),
        HOOK(EventManager::AudioEvents.AudioManager),
        HOOK(EventManager::AudioEvents.PlayCash),
        HOOK(EventManager::AudioEvents.PlayDialogue),
        HOOK(EventManager::AudioEvents.PlayUIClick),
        HOOK(EventManager::SkillEvents.SkillManager),
        HOOK(EventManager::SkillEvents.AddExp),
        HOOK(EventManager::SkillEvents.AddExpByInt),
        HOOK(EventManager::SkillEvents.AddSkillPoint),
    };
#undef HOOK
}

class EverySeamFilledTest : public SceneTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Application::SetPlatform(GetParam()));
        WebsiteSettings::SetForTests({});  // the phone build's connectivity probe stays on this machine
        SceneTest::SetUp();
        TutorialManager::skipTutorial = false;  // a new game as a player gets it: the tutorial runs
    }
    void TearDown() override {
        SceneTest::TearDown();
        MobileAdsSandbox::Reset();
        MainThreadQueue::Clear();
        WebsiteSettings::Reset();
        Application::SetPlatform("desktop");
    }

    static void Click(const std::string& name) {
        const std::vector<GameObject*> found = UIQuery::FindAllByName(name);
        ASSERT_EQ(found.size(), 1u) << name;
        std::string why;
        ASSERT_TRUE(UIQuery::Click(found[0], &why)) << name << ": " << why;
    }
    // As a player starts: the entry scene, the menu after its wait, a new game, the town.
    void PlayANewGameAWhile() {
        Load(kEntryScene);
        Seconds(13.5);
        ASSERT_EQ(SceneManager::activeSceneIndex(), kMainMenuScene);
        Click("NextInfo");  // the menu's tips come first
        if (HasFatalFailure()) return;
        Click("NewGame");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        ASSERT_EQ(SceneManager::activeSceneIndex(), kTownScene);
        Seconds(20);
    }
};

TEST_P(EverySeamFilledTest, NoSeamOrTownHookIsLeftUnset) {
    PlayANewGameAWhile();
    if (HasFatalFailure()) return;

    std::vector<std::string> unset;
    const bool phone = std::string(GetParam()) == "phone";
    for (const AnySeam* seam : AnySeam::All())
        if (!seam->isSet() && (phone || !AdLayerOnly(seam->name())))
            unset.push_back(seam->name());
    for (const auto& [name, set] : HubHooks())
        if (!set) unset.push_back(name);
    std::vector<std::string> skipped;
    for (const std::string& line : Log::Lines())
        // An unset seam's notice, or a hand-made guard of a missing piece ("no analytics yet; ...").
        if (line.find("is not filled yet") != std::string::npos || line.find(" yet; ") != std::string::npos)
            skipped.push_back(line);

    auto lines = [](const std::vector<std::string>& v) {
        std::string out;
        for (const std::string& s : v) out += "\n  " + s;
        return out;
    };
    // Every seam declared in the sources is in the program, so the list above misses none.
    std::vector<std::string> notListed;
    const std::regex declared(R"re(Seam<[^;{]*>\s*[A-Za-z_]+\s*\{\s*"([^"]+)")re");
    for (const std::filesystem::path& file : GameSources(/*withPlatform=*/true)) {
        if (file.filename() == "seam.h") continue;
        const std::optional<std::string> text = Files::ReadAll(Application::contentPath().parent_path() / file);
        if (!text) continue;
        for (auto it = std::sregex_iterator(text->begin(), text->end(), declared); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            const std::vector<const AnySeam*> all = AnySeam::All();
            if (std::none_of(all.begin(), all.end(), [&](const AnySeam* s) { return name == s->name(); }))
                notListed.push_back(name + " (" + file.generic_string() + ")");
        }
    }
    EXPECT_GT(AnySeam::All().size(), 50u) << "the game's seams are listed";
    EXPECT_TRUE(notListed.empty()) << "declared but not in the program:" << lines(notListed);
    EXPECT_TRUE(unset.empty()) << "unset in the " << GetParam() << " build:" << lines(unset);
    EXPECT_TRUE(skipped.empty()) << "skipped calls in the " << GetParam() << " build:" << lines(skipped);
}

// Why the desktop build may leave the ad formats' seams unset: they are named only inside
// game/mobile/ (never in phone_layer.*, the one part of it that runs in both builds), where every
// call of one sits in a member of the ad layer's components; nothing outside game/mobile/ includes
// more of it than phone_layer.h and the state snapshot's read-only look at the instances; and in
// the desktop build none of the components that phone_layer.cpp makes ever exists.
class DesktopAdLayerTest : public EverySeamFilledTest {};

TEST_P(DesktopAdLayerTest, TheAdFormatsAreNeverCalled) {
    const std::vector<std::filesystem::path> sources = GameSources();
    ASSERT_GT(sources.size(), 100u) << "the game's sources are beside the content folder";
    for (const std::filesystem::path& file : sources) {
        const std::string path = file.generic_string();
        const std::optional<std::string> text = Files::ReadAll(Application::contentPath().parent_path() / file);
        ASSERT_TRUE(text) << path;
        const bool inAdLayer = path.rfind("game/mobile/", 0) == 0 && path.find("phone_layer") == std::string::npos;
        if (text->find("AdFormatSeams") != std::string::npos) {
            EXPECT_TRUE(inAdLayer) << path << " calls the ad formats outside the phone's ad layer";
        }
        if (path.rfind("game/mobile/", 0) != 0 && path != "app/state_contributors.cpp" && path != "app/state_phone.cpp") {
            const std::string anyOf = "#include \"game/mobile/", allowed = anyOf + "phone_layer.h\"";
            for (size_t at = text->find(anyOf); at != std::string::npos; at = text->find(anyOf, at + 1))
                EXPECT_EQ(text->compare(at, allowed.size(), allowed), 0) << path << " reaches into the phone's layer";
        }
    }
    auto noAdLayer = [] {
        EXPECT_EQ(AdController::Instance, nullptr);
        EXPECT_EQ(NQAnalysisManager::Instance, nullptr);
        EXPECT_EQ(RemoteConfig::instance, nullptr);
        EXPECT_EQ(FindObjectOfType<AdController>(true), nullptr);
        EXPECT_EQ(FindObjectOfType<FullScreenAds>(true), nullptr);
        EXPECT_EQ(FindObjectOfType<BannerAds>(true), nullptr);
        EXPECT_EQ(FindObjectOfType<BannerBgManager>(true), nullptr);
        EXPECT_EQ(FindObjectOfType<CrossPromoManager>(true), nullptr);
        EXPECT_EQ(FindObjectOfType<InappReviewManager>(true), nullptr);
        EXPECT_EQ(FindObjectOfType<NQSessionTimeManager>(true), nullptr);
    };
    Load(kEntryScene);
    Frames(2);
    noAdLayer();
    PlayANewGameAWhile();
    noAdLayer();
}

auto BuildName = [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); };
INSTANTIATE_TEST_SUITE_P(Builds, EverySeamFilledTest, ::testing::Values("desktop", "phone"), BuildName);
INSTANTIATE_TEST_SUITE_P(Builds, DesktopAdLayerTest, ::testing::Values("desktop"), BuildName);

}  // namespace
