// The lock-pick and the dance's timing game on bare objects, and the billboard's cycle.
#include <cmath>

#include <gtest/gtest.h>

#include "game/activities/billboard.h"
#include "game/activities/lockpick_controller.h"
#include "game/activities/mini_game1.h"
#include "game/player/player_inventory.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/widgets/image.h"
#include "support/engine_fixture.h"

namespace {

// Runs the small games without a town: the tests build the few objects they need and set the
// tuning to round numbers. The lock is driven directly through Step in slices of 1/60 s, with Aim
// turning the pick while the control is up and Hold pressing it in place. The timing game and the
// billboard run on engine frames instead. Where a value is drawn at random, the tests check bounds
// over many draws or overwrite it.
class LockpickTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        inventory = GameObject::Create("Inventory")->AddComponent<PlayerInventory>();
        lock = GameObject::Create("Lock")->AddComponent<LockpickController>();
        lock->inventory = inventory;
        lock->LockpickHealth = 2;
        lock->foundRightTime = 1;
        Frames(1);
        // The window is pinned after the first frame, so nothing the lock sets up in that frame
        // can replace it.
        lock->minValue = 100;
        lock->maxValue = 130;
    }
    // Aims at `angle` until the pick points there.
    void Aim(float angle) {
        for (int i = 0; i < 40; ++i) lock->Step(1 / 60.0f, false, angle);
    }
    void Hold(float seconds) {
        // The pick's own angle is passed back as the aim, so it stays where it was while the time
        // counts.
        for (float t = 0; t < seconds; t += 1 / 60.0f) lock->Step(1 / 60.0f, true, lock->angleValue);
    }
    PlayerInventory* inventory = nullptr;
    LockpickController* lock = nullptr;
};

TEST_F(LockpickTest, TheWindowNeverPassesAFullTurn) {
    // The window is drawn anew on each reset, so one draw would prove little. Staying within 0 to
    // 360 means it does not wrap around.
    for (int i = 0; i < 300; ++i) {
        lock->ResetLock();
        EXPECT_FLOAT_EQ(lock->maxValue - lock->minValue, static_cast<float>(lock->AngleValue));
        EXPECT_LE(lock->maxValue, 360.0f);
        EXPECT_GE(lock->minValue, 0.0f);
    }
}

TEST_F(LockpickTest, HeldInsideTheWindowTheLockOpens) {
    inventory->lockPickCount = 1;
    Aim(115);
    EXPECT_NEAR(lock->RotaterAngle(), 115, 0.01f);
    Hold(0.5f);
    lock->Step(1 / 60.0f, false, 115);  // let go: the hold time starts again on the next press
    // The two holds make 1.2 s, more than the 1 s needed, yet the lock stays shut because the
    // release restarted the count. The next 0.4 s brings this press to 1.1 s and opens it.
    Hold(0.7f);
    EXPECT_FALSE(lock->opened);
    Hold(0.4f);
    EXPECT_TRUE(lock->opened);
    EXPECT_FALSE(lock->isController);
    EXPECT_EQ(inventory->lockPickCount, 1) << "an opened lock keeps the pick";
}

TEST_F(LockpickTest, ABrokenPickIsTheOneUsedUp) {
    struct Case {
        int picks;
        int left;
        bool usable;
    };
    for (const Case c : {Case{2, 1, true}, Case{1, 0, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.picks);
        lock->ResetLock();
        // The reset has moved the window, so it is pinned again. The aim of 10 lies outside it,
        // where holding costs 1 of strength a second.
        lock->minValue = 100;
        lock->maxValue = 130;
        inventory->lockPickCount = c.picks;
        Aim(10);
        Hold(1.0f);
        lock->Step(1 / 60.0f, false, 10);
        EXPECT_NEAR(lock->tmpHealth, 1.0f, 0.05f) << "letting go keeps the strength lost";
        // 1.0 + 1.1 = 2.1 s of holding exceeds the strength of 2. The pick breaks about 0.1 s
        // before the end, and a replacement loses about 0.1 in that rest, hence the margin of 0.2.
        Hold(1.1f);
        EXPECT_EQ(inventory->lockPickCount, c.left);
        EXPECT_EQ(lock->isController, c.usable);
        EXPECT_FALSE(lock->opened);
        if (c.usable) {
            EXPECT_GT(lock->tmpHealth, lock->LockpickHealth - 0.2f) << "the new pick comes in whole";
        }
    }
}

class MiniGameTest : public EngineTest {
protected:
    MiniGame1* Make(float areaWidth) {
        GameObject* root = GameObject::Create("MiniGame1");
        MiniGame1* game = root->AddComponent<MiniGame1>();
        auto rect = [root](const char* name, glm::vec2 size) {
            Image* image = GameObject::Create(name, &root->transform())->AddComponent<Image>();
            image->sizeDelta = size;
            return image;
        };
        game->area = rect("area", {areaWidth, 100});
        game->targetLine = rect("targetLine", {100, 100});
        game->myLine = rect("myLine", {12, 120});
        return game;
    }
};

TEST_F(MiniGameTest, TheTargetNarrowsWithTheLevelAndMissesStayAtZero) {
    MiniGame1* game = Make(900);
    for (int i = 0; i < 50; ++i) {
        game->SetCombo(4);
        const float width = game->targetLine->sizeDelta.x;
        EXPECT_GE(width, 24);
        EXPECT_LE(width, 40);
        // target holds the left and right edges, measured from the middle of the area: 900 wide
        // gives -450 to 450.
        EXPECT_NEAR(game->target.y - game->target.x, width, 1e-3f);
        EXPECT_GE(game->target.x, -450);
        EXPECT_LE(game->target.y, 450);
    }
    game->SetCombo(0);
    // A miss at level 0 must not take the level to -1.
    game->inTarget = false;
    game->Press();
    EXPECT_EQ(game->combo, 0);
    game->SetCombo(9);
    EXPECT_EQ(game->combo, MiniGame1::kMaxLevel);
}

TEST_F(MiniGameTest, AnAreaOfNoWidthKeepsEveryValueANumber) {
    // Covers no width, a negative width, and 5, which is narrower than the line of 12. The limits
    // must not cross even then.
    for (float width : {0.0f, -50.0f, 5.0f}) {
        SCOPED_TRACE(width);
        MiniGame1* game = Make(width);
        game->SetCombo(2);
        Frames(30);
        EXPECT_TRUE(std::isfinite(game->myPos));
        EXPECT_TRUE(std::isfinite(game->target.x) && std::isfinite(game->target.y));
        EXPECT_LE(game->limit.x, game->limit.y);
        EXPECT_GT(game->targetLine->sizeDelta.x, 0);
    }
}

TEST_F(MiniGameTest, TheLineTurnsAtTheEdgesAndCountsWhileItTouchesTheTarget) {
    MiniGame1* game = Make(900);
    game->lineSpeed = 900;
    game->SetCombo(0);
    bool sawInside = false;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        EXPECT_GE(game->myPos, game->limit.x - 1e-3f);
        EXPECT_LE(game->myPos, game->limit.y + 1e-3f);
        // Compares edges, not centres, and strictly: with a size of 12, a line at 100 reaches 106,
        // so it touches a target starting at 105 but not one starting at 106.
        const bool touching = game->myPos + game->mySize / 2 > game->target.x && game->myPos - game->mySize / 2 < game->target.y;
        EXPECT_EQ(game->inTarget, touching);
        sawInside |= game->inTarget;
    }
    // Without this the loop would also pass if the line and the target never met.
    EXPECT_TRUE(sawInside);
}

class BillboardTest : public EngineTest {};

TEST_F(BillboardTest, PicturesChangeBehindHalfASecondOfScanLines) {
    GameObject* board = GameObject::Create("Billboard");
    board->AddComponent<Renderer>()->material().SetFloat("_ScanAmount", 3);
    Billboard* billboard = board->AddComponent<Billboard>();
    billboard->MinimumAdvertTime = billboard->MaximumAdvertTime = 1;
    billboard->Adverts = {{"a", Color(1, 0, 0)}, {"b", Color(0, 0, 1)}};
    Engine::Get().RunFrames(1);
    Material& mat = board->GetComponent<Renderer>()->material();
    EXPECT_FLOAT_EQ(mat.GetFloat("_ScanAmount"), 3);
    ASSERT_GE(billboard->current, 0);
    // With both advert times at 1 s the change starts at 1.0, so 1.1 s falls inside the scan
    // lines. At 1.6 s the half second is over and the next change is not yet due.
    Engine::Get().RunSeconds(1.1);
    EXPECT_FLOAT_EQ(mat.GetFloat("_ScanAmount"), Billboard::kScanSwitch);
    Engine::Get().RunSeconds(0.5);
    EXPECT_FLOAT_EQ(mat.GetFloat("_ScanAmount"), 3);
    const Color shown = mat.color();
    const Color wanted = billboard->Adverts[static_cast<std::size_t>(billboard->current)].LightColor;
    EXPECT_FLOAT_EQ(shown.r, wanted.r);
    EXPECT_FLOAT_EQ(shown.b, wanted.b);
}

}  // namespace
