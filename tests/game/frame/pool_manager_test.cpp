// The pool of cars and fake cars, with cars of the catalogue's templates.

#include "game/frame/pool_manager.h"
#include "tests/game/cars/car_scene_test_support.h"

namespace {

class PoolManagerTest : public CarSceneTest {
protected:
    void SetUp() override {
        CarSceneTest::SetUp();
        GameObject* go = GameObject::Create("PoolManager");
        pool = go->AddComponent<PoolManager>();
        pool->carParent = GameObject::Create("Cars", &go->transform());
        pool->fakeCarParent = GameObject::Create("FakeCars", &go->transform());
        // The frame runs only after both parents are set, so whatever the pool does on its first
        // frame finds them in place.
        Engine::Get().RunFrames(1);
    }
    PoolManager* pool = nullptr;
};

// Returned cars form a queue for each model: with a returned before b, the requests below give a,
// then b, and then a new car because nothing is left.
TEST_F(PoolManagerTest, CarsOfOneModelComeBackFirstReturnedFirst) {
    ASSERT_EQ(PoolManager::Instance, pool);
    Car* a = Spawn(Model(0));
    Car* b = Spawn(Model(0), {5, 0.6f, 0});
    pool->Destory(a);
    pool->Destory(b);
    // Returning a car does not delete it. It is switched off and hung under carParent, so the
    // pointers a and b stay usable and can be compared later.
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform().parent(), &pool->carParent->transform());

    const glm::vec3 at{10, 0.6f, 10};
    EXPECT_EQ(pool->GetCar(Model(0), at, glm::quat(1, 0, 0, 0)), a);
    EXPECT_TRUE(a->gameObject()->activeInHierarchy());
    EXPECT_NEAR(glm::distance(a->transform().position(), at), 0, 1e-4f);
    EXPECT_EQ(pool->GetCar(Model(0), at, glm::quat(1, 0, 0, 0)), b);
    Car* fresh = pool->GetCar(Model(0), at, glm::quat(1, 0, 0, 0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_TRUE(pool->cars.empty());
}

TEST_F(PoolManagerTest, AnotherModelIsCreatedAnewWhileOthersWait) {
    Car* a = Spawn(Model(0));
    pool->Destory(a);
    GameObject* parent = GameObject::Create("Spawner");
    // The pool is not empty here, but its only car has another model. The request must leave that
    // car waiting, which the size of 1 shows.
    Car* other = pool->GetCar(Model(1), {3, 0.6f, 3}, glm::quat(1, 0, 0, 0), &parent->transform());
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, a);
    EXPECT_EQ(other->ModelName(), Model(1).GetName());
    EXPECT_EQ(other->transform().parent(), &parent->transform());
    EXPECT_EQ(pool->cars.size(), 1u);
    // A pooled car of the asked model is re-parented too.
    Car* back = pool->GetCar(Model(0), {0, 0.6f, 0}, glm::quat(1, 0, 0, 0), &parent->transform());
    EXPECT_EQ(back, a);
    EXPECT_EQ(back->transform().parent(), &parent->transform());
}

TEST_F(PoolManagerTest, PooledCarsAreNamedByModelAndCount) {
    Car* last = nullptr;
    for (int i = 0; i < 4; ++i) {
        // i % 2 alternates the models, so the fourth car (i = 3) is of Model(1). The number in its
        // name counts returns of all models together: it is 4, although only two cars of Model(1)
        // came back.
        last = Spawn(Model(i % 2), {i * 5.0f, 0.6f, 0});
        pool->Destory(last);
    }
    const std::string name = last->gameObject()->name();
    EXPECT_EQ(name, Model(1).GetName() + "  -  4");
    EXPECT_EQ(pool->carCount, 4);
}

TEST_F(PoolManagerTest, FakeCarsAreReusedOrMadeFromTheirTemplate) {
    Templates::Register("fake_test", [](GameObject&) {});
    // With the pool empty and no template named there is nothing to build from, so the answer is
    // null.
    EXPECT_EQ(pool->GetFakeCar(), nullptr);
    GameObject* made = pool->GetFakeCar("fake_test", {1, 0, 1}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->transform().position().x, 1, 1e-5f);
    GameObject* f = GameObject::Create("Fake");
    pool->DestoryFakeCar(f);
    pool->DestoryFakeCar(made);
    // Fake cars are numbered from 0, while the first returned car gets 1.
    EXPECT_EQ(f->name(), "(pool) fake car 0");
    EXPECT_EQ(made->name(), "(pool) fake car 1");
    EXPECT_FALSE(f->activeSelf());
    GameObject* parent = GameObject::Create("Area");
    // A waiting fake car goes before the template, even one like f that was not made from it. That
    // leaves made for the next call, which now succeeds without a template name.
    EXPECT_EQ(pool->GetFakeCar("fake_test", {0, 0, 0}, glm::quat(1, 0, 0, 0), &parent->transform()), f);
    EXPECT_EQ(f->transform().parent(), &parent->transform());
    EXPECT_EQ(pool->GetFakeCar(), made);
    EXPECT_TRUE(made->activeSelf());
}

}  // namespace
