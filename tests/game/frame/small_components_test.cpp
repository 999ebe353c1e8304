// The small scene components and the developer console, on a clean engine.
#include "game/frame/small_components.h"

#include <cmath>

#include <gtest/gtest.h>

#include "game/frame/dev_console.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input_event.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/widget.h"
#include "support/engine_fixture.h"

namespace {

// The engine fixture does not clear raw input, so this class resets it before and after each test.
// A key left down by one test must not reach the next.
class SmallComponentsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RawInput::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        RawInput::Reset();
        // Checked after the engine is torn down: a console that stayed registered here would make
        // the next test's console count as the later one and remove itself.
        EXPECT_EQ(DevConsole::Instance, nullptr);
    }
    static void Seconds(double s) { Engine::Get().RunSeconds(s); }
    // Press and release are fed in separate frames, so a second tap arrives as a new press rather
    // than a key still held.
    static void TapF1() {
        RawInput::Feed({InputEvent::Kind::KeyDown, "f1"});
        Engine::Get().Frame();
        RawInput::Feed({InputEvent::Kind::KeyUp, "f1"});
        Engine::Get().Frame();
    }
    static DevConsole* MakeConsole(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        CanvasGroup* group = go->AddComponent<CanvasGroup>();
        group->alpha = 0;
        group->blocksRaycasts = false;
        DevConsole* console = go->AddComponent<DevConsole>();
        // The group is assigned after the component is added, so no frame may run before this
        // line. Tests call Frames(1) once the helper has returned.
        console->group = group;
        return console;
    }
};

TEST_F(SmallComponentsTest, OnEnableEventOpensThenClosesEachTimeItIsEnabled) {
    GameObject* a = GameObject::Create("a");
    GameObject* both = GameObject::Create("both");
    GameObject* b = GameObject::Create("b");
    a->SetActive(false);
    GameObject* holder = GameObject::Create("holder");
    // The holder is inactive while its lists are filled. Added to an active object, the component
    // would be enabled with empty lists and the first opening would be missed.
    holder->SetActive(false);
    OnEnableEvent* e = holder->AddComponent<OnEnableEvent>();
    e->openObjects = {a, both, nullptr};
    e->closeObjects = {both, b};
    holder->SetActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(both->activeSelf()) << "listed in both: closing comes last";
    EXPECT_FALSE(b->activeSelf());

    // Again on the next enable, after the objects were switched back by hand.
    holder->SetActive(false);
    // Both objects are put back by hand so that the second enable has something to change;
    // otherwise the checks would pass on the old state.
    a->SetActive(false);
    b->SetActive(true);
    holder->SetActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(SmallComponentsTest, DestroyAfterCountsGameTimeOnlyAndRemovesItsObjectOnce) {
    GameObject* go = GameObject::Create("temporary");
    destroyAfter* d = go->AddComponent<destroyAfter>();
    EXPECT_EQ(d->destroyTime, 5);
    Ref<GameObject> ref(go);
    Seconds(3);
    Time::setTimeScale(0);
    Seconds(10);
    EXPECT_TRUE(ref) << "paused time does not count";
    Time::setTimeScale(1);
    // 3 + 1.9 = 4.9 s of running time, just short of the 5 s default; the ten paused seconds add
    // nothing. The next 0.3 s brings it to 5.2.
    Seconds(1.9);
    EXPECT_TRUE(ref) << "4.9 s of game time";
    Seconds(0.3);
    EXPECT_FALSE(ref);
}

TEST_F(SmallComponentsTest, DestroyAfterWithNoTimeGoesAtTheFirstFrame) {
    GameObject* go = GameObject::Create("instant");
    go->AddComponent<destroyAfter>()->destroyTime = 0;
    Ref<GameObject> ref(go);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(SmallComponentsTest, RotateTurnsAboutYFromItsStartingAnglesInGameTime) {
    GameObject* go = GameObject::Create("spinner");
    go->transform().setEulerAngles(glm::vec3(10, 20, 30));
    go->AddComponent<Rotate>();
    Seconds(1);
    const glm::vec3 e = go->transform().eulerAngles();
    EXPECT_NEAR(e.x, 10, 0.05f);
    EXPECT_NEAR(e.z, 30, 0.05f);
    // 20 degrees at the start plus 100 in one second gives 120. The tolerance of 2 degrees equals
    // 0.02 s of turning.
    EXPECT_NEAR(e.y, 120, 2.0f);  // 100 degrees per second (give or take the first frame)
    Time::setTimeScale(0);
    Seconds(1);
    EXPECT_NEAR(go->transform().eulerAngles().y, e.y, 1e-3f);
    // Many turns later the angle is still within one turn and still moving at the same pace.
    Time::setTimeScale(1);
    Rotate* r = go->GetComponent<Rotate>();
    // 36 s at 100 degrees per second is 3600 degrees, ten full turns, so an angle that was never
    // wrapped would be far above 360.
    Seconds(36);
    EXPECT_GE(r->angle.y, 0);
    EXPECT_LT(r->angle.y, 360);
}

TEST_F(SmallComponentsTest, BugTestSonraSilFreesTheCursorAfterOneSecond) {
    Cursor::visible = false;
    Cursor::lockState = Cursor::LockMode::Locked;
    GameObject::Create("bugTest")->AddComponent<BugTestSonraSil>();
    Seconds(0.9);
    EXPECT_FALSE(Cursor::visible);
    Seconds(0.2);
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, Cursor::LockMode::None);
}

TEST_F(SmallComponentsTest, F1TwiceReturnsTheConsoleAndTheCursorToTheirFirstState) {
    DevConsole* console = MakeConsole("console");
    // The cursor starts hidden and locked, the opposite of what an open console sets, so the
    // second tap has to restore it rather than leave it alone.
    Cursor::visible = false;
    Cursor::lockState = Cursor::LockMode::Locked;
    Frames(1);
    TapF1();
    CanvasGroup* g = console->group.get();
    EXPECT_EQ(g->alpha, 1);
    EXPECT_TRUE(g->blocksRaycasts);
    EXPECT_TRUE(g->interactable);
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, Cursor::LockMode::None);
    TapF1();
    EXPECT_EQ(g->alpha, 0);
    EXPECT_FALSE(g->blocksRaycasts);
    EXPECT_TRUE(g->interactable) << "the group stays interactable";
    EXPECT_FALSE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, Cursor::LockMode::Locked);
}

TEST_F(SmallComponentsTest, ALaterConsoleRemovesItselfAndF1StillTogglesOnce) {
    DevConsole* first = MakeConsole("first");
    // The first console gets a frame of its own before the second exists, which settles which of
    // them is the later one.
    Frames(1);
    DevConsole* second = MakeConsole("second");
    // The reference is taken while the second object still lives. It turns false once the object
    // is destroyed, whereas the raw pointer must not be used after the next frame.
    Ref<GameObject> secondObject(second->gameObject());
    Frames(1);
    EXPECT_EQ(DevConsole::Instance, first);
    EXPECT_FALSE(secondObject);
    TapF1();
    EXPECT_TRUE(first->shown());
}

}  // namespace
