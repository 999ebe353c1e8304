// The day's trash in the running town: how many pieces a day brings, the dirty-office notice,
// the player carrying a piece to the bin, and the experience a throw and a clean office give.
#include <algorithm>
#include <set>
#include <vector>

#include "game/business/big_trash.h"
#include "game/business/trash_box.h"
#include "game/business/trash_manager.h"
#include "game/business/trash_obj.h"
#include "game/business/office.h"
#include "game/frame/event_manager.h"
#include "game/frame/exp_data.h"
#include "game/player/player_interact.h"
#include "game/player/player_inventory.h"
#include "game/scenes/town_trash.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "game/scenes/scene_test_support.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/widgets/text.h"

namespace {

// The town is loaded, emptied of its own trash, and every experience grant from then on is kept in
// a list. Tests put pieces down by hand or through DailyUpdate, then throw them, carry them or
// clear dirt piles by calling the same methods the game objects expose. Results are read from
// CountTrash, the notice's panel and text, and the grant list. A throw is not counted out at once,
// so time has to run before the count is checked.
class TrashTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Load(kTownScene);
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        manager = FindObjectOfType<TrashManager>();
        ASSERT_NE(manager, nullptr);
        bin = FindObjectOfType<TrashBox>();
        ASSERT_NE(bin, nullptr);
        // Cleared before the listener is added, so the grant list starts empty whatever the
        // clearing sets off.
        ClearTrash();
        EventManager::SkillEvents.AddExp.Add(this, [this](ExpData_ExpType t) { exp.push_back(t); });
    }
    void TearDown() override {
        // Removed before the scene is torn down, so nothing raised on the way out reaches the
        // list.
        EventManager::SkillEvents.AddExp.Remove(this);
        SceneTest::TearDown();
    }
    void ClearTrash() {
        for (TrashObj* t : FindObjectsOfType<TrashObj>()) Destroy(t->gameObject());
        // The frame lets the destroyed pieces really go, so the next count starts from none.
        Frames(1);
    }
    TrashObj* Spawn(glm::vec3 at) {
        GameObject* go = Templates::Instantiate(manager->trashPrefabs.at(0), at);
        return go->GetComponent<TrashObj>();
    }
    long Count(ExpData_ExpType type) const { return std::count(exp.begin(), exp.end(), type); }

    TrashManager* manager = nullptr;
    TrashBox* bin = nullptr;
    std::vector<ExpData_ExpType> exp;
};

TEST_F(TrashTest, ADayBringsAWholeNumberOfPiecesFromTheLowerBoundUpToButNotTheUpper) {
    ASSERT_FALSE(manager->points.empty());
    const struct {
        glm::vec2 minMax;
        // The bounds act as whole numbers with the upper one left out: 2.9 to 3.9 behaves as 2 to
        // 3 and gives only 2. Equal bounds are the exception, since 4 to 4 still gives 4 instead
        // of nothing.
        std::set<int> allowed;
    } cases[] = {{{3, 6}, {3, 4, 5}}, {{2.9f, 3.9f}, {2}}, {{4, 4}, {4}}, {{0, 1}, {0}}};
    for (const auto& c : cases) {
        manager->minMax = c.minMax;
        std::set<int> seen;
        // Fixed seeds keep the run repeatable. Comparing the whole set asks for two things: no
        // count outside the allowed ones, and each allowed one met at least once in thirty days.
        for (int seed = 1; seed <= 30; ++seed) {
            ClearTrash();
            // Seeded after the clearing, because the frame run there could draw from the same
            // generator.
            Random::InitState(static_cast<std::uint64_t>(seed));
            manager->DailyUpdate();
            seen.insert(TrashManager::CountTrash());
        }
        EXPECT_EQ(seen, c.allowed) << "minMax " << c.minMax.x << ", " << c.minMax.y;
    }
    // Each piece lands inside one of the spawn boxes.
    for (const TrashObj* t : FindObjectsOfType<TrashObj>()) {
        const glm::vec3 p = t->transform().position();
        EXPECT_TRUE(std::any_of(manager->points.begin(), manager->points.end(), [p](const TrashManager::SpawnBox& b) {
            return std::abs(p.x - b.centre.x) <= b.width / 2 + 0.01f && std::abs(p.z - b.centre.z) <= b.depth / 2 + 0.01f;
        }));
    }
}

TEST_F(TrashTest, TheNoticeSaysHowDirtyTheOfficeIsAndTheLastThrowCleansIt) {
    // The first text is for a few pieces and the second for more: below, three pieces show "so
    // dirty" and two show "filthy".
    manager->UpdateLanguage("filthy", "so dirty");
    std::vector<TrashObj*> pieces;
    for (int i = 0; i < 3; ++i) pieces.push_back(Spawn(glm::vec3(-50 + i, 0.3f, 30)));
    // These pieces did not come from DailyUpdate, so the notice is told to count again by hand.
    manager->UpdateText();
    ASSERT_TRUE(manager->trashPanel);
    EXPECT_TRUE(manager->trashPanel->activeSelf());
    EXPECT_EQ(manager->clearText->text, "so dirty");

    // The employee throws one: no experience for the throw.
    bin->ThrowTrash(pieces[0], true);
    Seconds(1.5);
    EXPECT_EQ(TrashManager::CountTrash(), 2);
    EXPECT_EQ(manager->clearText->text, "filthy");
    EXPECT_EQ(Count(ExpData_ExpType::throwOneTrash), 0);

    // The player throws the other two in the same second: one clean office, one grant.
    bin->ThrowTrash(pieces[1], false);
    bin->ThrowTrash(pieces[2], false);
    Seconds(1.5);
    EXPECT_EQ(TrashManager::CountTrash(), 0);
    EXPECT_FALSE(manager->trashPanel->activeSelf());
    EXPECT_EQ(Count(ExpData_ExpType::throwOneTrash), 2);
    // Both pieces were thrown with no frame between them, so a grant tied to each throw instead of
    // to the office becoming clean would show up here as 2.
    EXPECT_EQ(Count(ExpData_ExpType::clearAllOffice), 1);
}

TEST_F(TrashTest, ThePlayerCarriesAPieceToTheBinAndDropsItWhenTakingAnother) {
    PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    ASSERT_NE(inventory, nullptr);
    TrashObj* first = Spawn(glm::vec3(-50, 0.3f, 30));
    TrashObj* second = Spawn(glm::vec3(-48, 0.3f, 30));
    Seconds(1);

    // Called directly, without aiming, so this covers the carrying and not the look that finds a
    // piece.
    first->OnInteract();
    Seconds(1);
    EXPECT_EQ(inventory->currentTrash, first);
    EXPECT_FALSE(first->IsInteractable()) << "a carried piece is not there to be taken";

    // Taking another drops the first where it is, usable again.
    second->OnInteract();
    Seconds(1);
    EXPECT_EQ(inventory->currentTrash, second);
    EXPECT_TRUE(first->IsInteractable());
    // No parent means the piece no longer hangs on the player and stays in the world by itself.
    EXPECT_EQ(first->transform().parent(), nullptr);

    bin->OnInteract();
    // The hands are empty as soon as the bin is used, while the piece itself is counted out only
    // later.
    EXPECT_EQ(inventory->currentTrash, nullptr);
    Seconds(1.5);
    EXPECT_EQ(TrashManager::CountTrash(), 1);
    EXPECT_EQ(Count(ExpData_ExpType::throwOneTrash), 1);
    EXPECT_EQ(Count(ExpData_ExpType::clearAllOffice), 0) << "one piece is still lying there";
}

TEST_F(TrashTest, APieceFallingOutOfTheWorldIsGoneAndCounted) {
    Spawn(glm::vec3(-50, 0.3f, 30));
    // This one starts at y = -6, below the ground, while the first stays at 0.3 and must survive.
    Spawn(glm::vec3(-50, -6, 30));
    Frames(2);
    EXPECT_EQ(TrashManager::CountTrash(), 1);
    // The test never calls UpdateText, so the right text here means the loss of the piece
    // refreshed the notice.
    EXPECT_EQ(manager->clearText->text, manager->dirty) << "the count was told";
}

TEST_F(TrashTest, TheTownsDirtPilesLieWhereTheDesignSaysAndTheLookFindsThem) {
    const TrashDesign design = TrashDesign::LoadShipped();
    ASSERT_FALSE(design.dirtPiles.empty());
    const std::vector<BigTrash*> piles = FindObjectsOfType<BigTrash>();
    ASSERT_EQ(piles.size(), design.dirtPiles.size());
    const PlayerInteract* look = FindObjectOfType<PlayerInteract>();
    ASSERT_NE(look, nullptr);
    for (const TrashDesign::Pile& want : design.dirtPiles) {
        // As the player looks down at it from standing height a step away.
        const glm::vec3 eye = want.position + glm::vec3(0, 1.7f, -1.2f);
        RaycastHit hit;
        // The eye is about 2.08 from the pile, the root of 1.7² + 1.2², so a reach of 3 is enough.
        // Using the player's own layer mask makes a pile on a layer the look ignores fail here, as
        // does anything standing in the way.
        ASSERT_TRUE(Physics::Raycast(eye, want.position - eye, hit, 3, look->interactLayer));
        BigTrash* pile = hit.collider->gameObject()->GetComponent<BigTrash>();
        ASSERT_NE(pile, nullptr) << "the look at " << want.position.x << "," << want.position.z << " meets the pile";
        EXPECT_TRUE(pile->IsInteractable());
        pile->OnInteract();
    }
    Frames(1);
    EXPECT_TRUE(FindObjectsOfType<BigTrash>().empty());
    // One grant per pile, so the total must equal the number of piles in the design.
    EXPECT_EQ(Count(ExpData_ExpType::clearOneDirty), static_cast<long>(design.dirtPiles.size()));
}

TEST_F(TrashTest, ADirtPileIsClearedInOneGoAndLeavesItsDustBehind) {
    GameObject* go = GameObject::Create("Pile");
    BigTrash* pile = go->AddComponent<BigTrash>();
    // The dust is a child of the pile and would be destroyed along with it. It can only be found
    // active at the end if OnInteract detaches it first and switches it on.
    GameObject* dust = GameObject::Create("Dust", &go->transform());
    dust->SetActive(false);
    pile->particleSystem = dust;
    pile->OnInteract();
    Frames(1);
    EXPECT_EQ(GameObject::Find("Pile"), nullptr);
    EXPECT_EQ(Count(ExpData_ExpType::clearOneDirty), 1);
    EXPECT_TRUE(dust->activeSelf()) << "the dust stays behind for a moment";
}

}  // namespace
