/*
 * Checks building objects from named templates and handing work to the engine's frame loop. A
 * template is a function that fills a root object; the components it adds wake only when the whole
 * tree stands, which Wheel proves by recording what it saw in Awake. The fixture registers the
 * cart template before each test and clears the registry afterwards.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/main_thread_queue.h"
#include "platform/core/templates.h"
#include "support/engine_fixture.h"

namespace {
// Remembers what it could see of its tree when it woke.
class Wheel : public Component {
public:
    float radius = 0;
    // Stays -1 if Awake does not run; 0 would mean that it ran before the radius was set.
    float radiusAtAwake = -1;
    int siblingsAtAwake = -1;

protected:
    void Awake() override {
        radiusAtAwake = radius;
        // The count includes this wheel itself. A wheel woken as soon as it was added would see 1
        // for the first and 2 for the second, so 2 for both shows that waking was held back.
        siblingsAtAwake = transform().parent() ? transform().parent()->childCount() : 0;
    }
};

class TemplatesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Templates::Register("Cart", [](GameObject& root) {
            for (const char* name : {"WheelL", "WheelR"}) {
                GameObject* w = GameObject::Create(name, &root.transform());
                w->AddComponent<Wheel>()->radius = 0.3f;  // set after adding: Awake must see it
            }
        });
    }
    void TearDown() override {
        Templates::Clear();
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(TemplatesTest, InstanceIsPlacedAndWakesOnlyOnceWhole) {
    GameObject* parent = GameObject::Create("Lot");
    // The offset tells the two readings of the pose apart: taken as local, x = 5 would end up at
    // 105 in the world.
    parent->transform().setPosition({100, 0, 0});
    GameObject* cart =
        Templates::Instantiate("Cart", {5, 0, 0}, Transform::FromEuler({0, 90, 0}), &parent->transform());
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->name(), "Cart");
    EXPECT_EQ(cart->transform().parent(), &parent->transform());
    EXPECT_NEAR(cart->transform().position().x, 5.0f, 1e-4f);  // the pose given is the world pose
    const std::vector<Wheel*> wheels = cart->GetComponentsInChildren<Wheel>();
    ASSERT_EQ(wheels.size(), 2u);
    for (Wheel* w : wheels) {
        EXPECT_FLOAT_EQ(w->radiusAtAwake, 0.3f);
        EXPECT_EQ(w->siblingsAtAwake, 2);
    }
    EXPECT_NE(Templates::Instantiate("Cart"), cart);  // a second, separate instance
    EXPECT_EQ(FindObjectsOfType<Wheel>().size(), 4u);
}

TEST_F(TemplatesTest, UnknownTemplateIsLoggedAndGivesNothing) {
    EXPECT_EQ(Templates::Instantiate("Rocket"), nullptr);
    EXPECT_TRUE(Log::Contains("No template named \"Rocket\""));
}

TEST_F(TemplatesTest, WorkHandedBackFromAnotherThreadRunsInTheNextFrame) {
    int ran = 0;
    std::thread worker([&ran] { MainThreadQueue::Enqueue([&ran] { ++ran; }); });
    // The join comes before ran is read, so the work is certainly queued by then and the 0 shows
    // that queuing alone does not run it.
    worker.join();
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
    // A second frame shows that the queued work is dropped once it has run.
    Frames(1);
    EXPECT_EQ(ran, 1);
}
