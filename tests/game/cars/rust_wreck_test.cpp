// Wrecks and scrap in a small headless scene: the hammer beats a wreck into scrap, its panels dent
// and fall off, scrap is picked up and sold, and the junkyard restocks within its places.
#include <gtest/gtest.h>

#include "game/cars/material_changer.h"
#include "platform/render/renderer.h"

#include <vector>

#include "game/cars/rust_links.h"
#include "game/cars/rust_metal_part.h"
#include "game/cars/rust_object.h"
#include "game/cars/rust_part_object.h"
#include "game/frame/cash.h"
#include "game/frame/cash_manager.h"
#include "game/player/hammer.h"
#include "game/player/hand_tool_seams.h"
#include "game/player/player_inventory.h"
#include "game/scenes/inventory_items.h"
#include "game/scenes/town_trade_places.h"
#include "game/trading/junkyard.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "support/engine_fixture.h"

namespace {

// Builds the scene the tests share: ground, a camera, the junkyard's templates, the link from rust
// to hammer and an inventory. Tests place wrecks with Wreck and count pieces with Scrap, which
// searches the whole scene and not just one wreck's pieces.
class RustWreckTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HandToolSeams::Reset();
        // A fixed seed makes the draws taken from Random repeat from run to run.
        Random::InitState(5);
        // CashManager::cash is static and outlives the test, so the pointer found here is kept and
        // put back in TearDown.
        saved = CashManager::cash;
        CashManager::cash = std::make_shared<Cash>();
        CashManager::cash->cash = 1000;
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().setPosition({0, -0.5f, 0});
        // The box is 1 m thick around y = -0.5, so its top lies at y = 0, the height at which
        // wrecks are placed.
        ground->AddComponent<BoxCollider>()->size = {200, 1, 200};
        GameObject* eye = GameObject::Create("Eye");
        eye->transform().setPosition({0, 1, 0});  // looks along +z
        eye->AddComponent<Camera>();
        // Has to come before a test calls Wreck, which instantiates "RustWreck" by name.
        RegisterJunkyardTemplates();
        LinkRustToHammer();
        inventory = BuildPlayerInventory();
        Frames(1);
    }
    void TearDown() override {
        HandToolSeams::Reset();
        CashManager::cash = saved;
        EngineTest::TearDown();
    }
    // A template that can't be instantiated is recorded as a failure here and gives null instead
    // of being dereferenced.
    static RustObject* Wreck(glm::vec3 at) {
        GameObject* go = Templates::Instantiate("RustWreck", at);
        EXPECT_NE(go, nullptr);
        return go ? go->GetComponent<RustObject>() : nullptr;
    }
    static std::vector<RustMetalPart*> Scrap() { return FindObjectsOfType<RustMetalPart>(); }
    // Finds the panel by its child name. Gives null if the wreck has no such child or the child
    // carries no RustPartObject.
    static RustPartObject* Panel(RustObject* wreck, const char* name) {
        Transform* t = wreck->transform().Find(name);
        return t ? t->gameObject()->GetComponent<RustPartObject>() : nullptr;
    }

    PlayerInventory* inventory = nullptr;
    std::shared_ptr<Cash> saved;
};

TEST_F(RustWreckTest, TheHammerBeatsAWreckIntoItsTotalOfScrapThenItSinksAndGoes) {
    // Held as a Ref because the wreck is destroyed during the test and the last check asks whether
    // it still exists, which a raw pointer could not tell.
    Ref<RustObject> wreck = Wreck({0, 0, 3});  // its near end 0.9 m ahead of the eye
    ASSERT_TRUE(wreck);
    const int total = wreck->totalMetalpart;
    EXPECT_GE(total, 20);
    EXPECT_LE(total, 24);

    // One real blow of the hammer, through its seam.
    auto* hammer = GameObject::Create("Hammer")->AddComponent<Hammer>();
    Frames(1);
    // The click must find the wreck by itself, unlike the direct HitRust calls further down, which
    // name their target. The result is read a second later, when the blow must have landed once
    // and only once.
    hammer->LeftClick();
    Engine::Get().RunSeconds(1);
    EXPECT_EQ(wreck->currentMetalPart, 1);
    EXPECT_EQ(Scrap().size(), 1u);

    // Starts at 1 because the hammer has already beaten out one piece: with a total of 22 this
    // loop strikes 21 times. The last strike must still return 1 and set isDone.
    for (int i = 1; i < total; ++i) EXPECT_EQ(HandToolSeams::HitRust(*wreck->gameObject(), {0, 1, 1}), 1) << i;
    EXPECT_TRUE(wreck->isDone);
    EXPECT_EQ(HandToolSeams::HitRust(*wreck->gameObject(), {0, 1, 1}), 0) << "nothing after the last piece";
    Frames(1);
    // Counts the pieces in the scene, so a piece thrown out by the extra blow would show here even
    // though that blow returned 0.
    EXPECT_EQ(static_cast<int>(Scrap().size()), total);

    // After 3 s the wreck must still exist but lie below the ground's surface; 4 s later, 7 s in
    // all, it must be gone.
    Engine::Get().RunSeconds(3);
    ASSERT_TRUE(wreck);
    EXPECT_LT(wreck->transform().position().y, 0) << "sinking";
    Engine::Get().RunSeconds(4);
    EXPECT_FALSE(wreck) << "gone once sunk";
}

TEST_F(RustWreckTest, AWreckIsDrawnWeatheredPanelsAndAll) {
    RustObject* wreck = Wreck({0, 0, 10});
    ASSERT_NE(wreck, nullptr);
    ASSERT_NE(wreck->GetComponent<MaterialChanger>(), nullptr);
    Frames(1);
    // Takes the renderers of the body and the panels together, so a panel that missed the
    // weathering fails below under its own name.
    const std::vector<Renderer*> looks = wreck->gameObject()->GetComponentsInChildren<Renderer>(true);
    ASSERT_GE(looks.size(), 6u) << "the body and five panels";
    for (Renderer* r : looks) {
        EXPECT_FLOAT_EQ(r->material().GetFloat("_Worn_Level"), 1) << r->name();
        EXPECT_NE(r->material().shownColor(), r->material().color()) << r->name() << " is drawn faded";
    }
}

TEST_F(RustWreckTest, APanelDentsAFifthPerBlowAndFallsOffOnTheFifth) {
    RustObject* wreck = Wreck({10, 0, 10});
    ASSERT_NE(wreck, nullptr);
    RustPartObject* hood = Panel(wreck, "Hood");
    ASSERT_NE(hood, nullptr);
    // The dent expected after each blow, in steps of 20: blow 0 leaves 20, blow 3 leaves 80 and
    // blow 4 leaves 100.
    const float weights[] = {20, 40, 60, 80, 100};
    for (int blow = 0; blow < 5; ++blow) {
        // Asked before the blow, so the hood must still hang on at 80 when the fifth one comes.
        // Only after the loop may it be off.
        EXPECT_TRUE(hood->gameObject()->activeSelf()) << blow;
        EXPECT_EQ(HandToolSeams::HitRust(*hood->gameObject(), {10, 1.2f, 11.4f}), 1);
        // The panel's id is its index into the wreck's blendWeights: the dent is kept on the
        // wreck, not on the panel.
        EXPECT_FLOAT_EQ(wreck->blendWeights[static_cast<std::size_t>(hood->id)], weights[blow]);
    }
    EXPECT_FALSE(hood->gameObject()->activeSelf());
    EXPECT_EQ(wreck->currentMetalPart, 5) << "every blow throws out a piece";
    EXPECT_TRUE(Panel(wreck, "Roof")->gameObject()->activeSelf()) << "the other panels stay";
}

TEST_F(RustWreckTest, PickedUpScrapIsSoldAtTwentyAPiece) {
    RustObject* wreck = Wreck({10, 0, 10});
    // Damages the wreck directly, without hammer or seam, since only the three resulting pieces
    // matter here.
    for (int i = 0; i < 3; ++i) wreck->TakeDamage({10, 1, 8});
    Frames(1);
    // The list is taken once, before any pickup. A frame passes after the pickups before the scene
    // is searched again.
    std::vector<RustMetalPart*> pieces = Scrap();
    ASSERT_EQ(pieces.size(), 3u);
    for (RustMetalPart* piece : pieces) {
        EXPECT_EQ(piece->Interact_ID(), IInteractable::InteractID::Collect_Trash);
        piece->OnInteract();
    }
    Frames(1);
    EXPECT_TRUE(Scrap().empty());
    EXPECT_EQ(inventory->metalCount, 3);
    inventory->SellAllMetal();
    // 1000 from SetUp plus 3 pieces at 20 makes 1060.
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 1060);
    EXPECT_EQ(inventory->metalCount, 0);
}

class JunkyardTest : public RustWreckTest {
protected:
    // Makes a yard with its places as children: cars 8 m apart at z = 30, scrap 2 m apart at z =
    // 20. The fields are filled in before the next frame runs, so the yard's first stock already
    // sees them.
    Junkyard* Yard(int carPoints, int metalPoints, glm::vec2 cars, glm::vec2 metal) {
        GameObject* root = GameObject::Create("Junkyard");
        Junkyard* yard = root->AddComponent<Junkyard>();
        yard->spawnCarRange = cars;
        yard->metalRange = metal;
        yard->metalPrefabs = {"ScrapMetal"};
        yard->wreckTemplate = "RustWreck";
        yard->rustCarPrefab = {"RustWreck"};
        for (int i = 0; i < carPoints; ++i) {
            GameObject* p = GameObject::Create("car_" + std::to_string(i), &root->transform());
            p->transform().setPosition({8.0f * static_cast<float>(i), 0, 30});
            yard->carSP.push_back(p);
        }
        for (int i = 0; i < metalPoints; ++i) {
            GameObject* p = GameObject::Create("metal_" + std::to_string(i), &root->transform());
            p->transform().setPosition({2.0f * static_cast<float>(i), 0.2f, 20});
            yard->metalSP.push_back(p);
        }
        return yard;
    }
};

TEST_F(JunkyardTest, EachNightTheYardIsRestockedWithinItsPlaces) {
    struct Case {
        int carPoints, metalPoints;
        glm::vec2 cars, metal;  // ranges, the upper end left out
        int wrecks, scrap;      // after a night
    };
    const Case cases[] = {
        {4, 3, {3, 4}, {5, 6}, 3, 3},  // more scrap than places: one piece a place
        {4, 6, {1, 2}, {2, 3}, 1, 2},
        {0, 0, {3, 4}, {5, 6}, 0, 0},  // a yard without places stays empty
    };
    for (const Case& c : cases) {
        Junkyard* yard = Yard(c.carPoints, c.metalPoints, c.cars, c.metal);
        Frames(1);  // the first stock at start
        // News of a sleep must restock the yard just as a direct NewDay does.
        yard->TimeControl({TimeManager_DayInfo{TimeManager_Day::Monday, 2, 20, TimeManager_DayInfo::InfoType::Sleep}});
        Frames(1);
        EXPECT_EQ(static_cast<int>(Scrap().size()), c.scrap) << c.metalPoints << " places";
        // Wrecks stay from night to night, but never more than the places.
        EXPECT_EQ(yard->WreckCount(), std::min(c.carPoints, 2 * c.wrecks)) << c.carPoints << " places";
        // Five more nights fill the yard even at one wreck a night: 2 + 5 would be 7, but the four
        // places hold it at 4.
        for (int night = 0; night < 5; ++night) yard->NewDay();
        Frames(1);
        EXPECT_EQ(yard->WreckCount(), c.carPoints ? c.carPoints : 0);
        EXPECT_EQ(static_cast<int>(Scrap().size()), c.scrap) << "last night's scrap is cleared";
        Destroy(yard->gameObject());
        // The cases use the same positions, so wrecks are removed from the whole scene before the
        // next yard is built.
        for (RustObject* w : FindObjectsOfType<RustObject>()) Destroy(w->gameObject());
        Frames(1);
    }
}

TEST_F(JunkyardTest, AScrappedWreckFreesItsPlaceAndAYardWithoutTemplatesPlacesNothing) {
    Junkyard* yard = Yard(1, 2, {1, 2}, {1, 2});
    Frames(1);
    ASSERT_EQ(yard->WreckCount(), 1);
    RustObject* wreck = FindObjectOfType<RustObject>();
    // Strikes up to the upper end of the range of totals, so the wreck is finished whichever total
    // it drew.
    for (int i = 0; i < RustObject::kTotalRange.y; ++i) wreck->TakeDamage({0, 1, 28});
    // As long as the 3 s and 4 s of the first test together, enough for the wreck to sink and go.
    Engine::Get().RunSeconds(7);
    EXPECT_EQ(yard->WreckCount(), 0);
    yard->NewDay();
    Frames(1);
    EXPECT_EQ(yard->WreckCount(), 1) << "a new wreck in the freed place";

    Junkyard* bare = Yard(2, 2, {2, 3}, {2, 3});
    // No frame has run since this yard was made, so its first stock also finds the lists empty.
    // The places remain, which leaves the missing templates as the only reason to place nothing.
    bare->metalPrefabs.clear();
    bare->rustCarPrefab.clear();
    bare->wreckTemplate.clear();
    // Moves the car places away from the first yard, whose wreck stands at z = 30, so that wreck
    // can't be what keeps them empty.
    for (Ref<GameObject>& p : bare->carSP) p->transform().setPosition({0, 0, -40});
    // The first yard's scrap is still in the scene, so the count is compared with this one and not
    // with zero.
    const std::size_t scrapBefore = Scrap().size();
    bare->NewDay();
    bare->SpawnBreakableCar();
    Frames(1);
    EXPECT_EQ(bare->WreckCount(), 0);
    EXPECT_EQ(Scrap().size(), scrapBefore);
}

}  // namespace
