/*
 * Spawns shipped car models into a test scene and compares the object trees that come out with the
 * shape table and with the physics components on them. Parts are looked up by object name under
 * the car's root, so the names are part of what is tested. Body, wheel and paint checks read the
 * car right after spawning, while the standing, balance and suspension checks first let the engine
 * run. Sizes are read from transforms, with y as height and z as length, front towards positive z.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/cars/car_body_shapes.h"
#include "game/cars/car_enums.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/suspension_rig.h"
#include "platform/vehicle/wheel_collider.h"
#include "../cars/car_scene_test_support.h"

namespace {

using CarTemplateTest = CarSceneTest;

// Walks the shipped list and returns the first model with this prefab name, or null when none has
// it, so callers assert the result before using it.
const CarData* ModelOf(const std::string& prefab) {
    for (const CarData* m : CarsData::Shipped().cars)
        if (m->carPrefab == prefab) return m;
    return nullptr;
}

TEST_F(CarTemplateTest, EachModelTakesItsOwnBodyWithItsPartsAsNamedObjects) {
    // A small four-door car and a tall two-door van.
    const CarData* small = ModelOf("car_fiyat_unio");
    const CarData* van = ModelOf("car_delivery_cargon");
    ASSERT_TRUE(small && van);
    // Ten units apart along x, so the two bodies cannot touch. Index i means the same model in
    // cars, models and sizes.
    Car* cars[] = {Spawn(*small, {-5, 0.6f, 0}), Spawn(*van, {5, 0.6f, 0})};
    const CarData* models[] = {small, van};
    glm::vec3 sizes[2];
    for (int i = 0; i < 2; ++i) {
        const CarBodyShape& shape = CarBodyShapes::Shipped().Find(models[i]->carPrefab);
        Transform& root = cars[i]->transform();
        SCOPED_TRACE(models[i]->carPrefab);
        // The collider and the drawn body are the same box, of the model's size.
        Transform* collider = root.Find("BodyCollider");
        ASSERT_TRUE(collider);
        sizes[i] = collider->gameObject()->GetComponent<BoxCollider>()->size;
        // Compared exactly, without a tolerance: the collider has to carry the table's numbers
        // unchanged, as width, height, length in x, y, z.
        EXPECT_EQ(sizes[i], glm::vec3(shape.width, shape.bodyHeight, shape.length));
        EXPECT_EQ(root.Find("Body")->localScale(), sizes[i]);
        EXPECT_FLOAT_EQ(root.gameObject()->GetComponent<Rigidbody>()->mass(), shape.mass);
        // The axles lie evenly about the root's origin: a wheelbase of 2.4 puts the front wheels
        // at z 1.2 and the rear ones at -1.2.
        EXPECT_FLOAT_EQ(root.Find("WheelFL")->localPosition().z, shape.wheelbase / 2);
        EXPECT_FLOAT_EQ(root.Find("WheelRR")->localPosition().z, -shape.wheelbase / 2);
        EXPECT_FLOAT_EQ(root.Find("WheelFL")->gameObject()->GetComponent<WheelCollider>()->radius, shape.wheelRadius);

        using P = Car_CarPartID;
        // The twelve parts both models have. The back doors depend on the door count and are
        // checked below. An enum name doubles as the object's name, so renaming either one alone
        // breaks the lookup.
        for (P id : {P::Body, P::FrontBumper, P::BackBumper, P::FrontLeftFender, P::FrontRightFender, P::BackLeftFender,
                     P::BackRightFender, P::FrontLeftDoor, P::FrontRightDoor, P::Hood, P::Roof, P::Trunk}) {
            Transform* part = root.Find(CarEnumName(id));
            ASSERT_TRUE(part) << CarEnumName(id);
            EXPECT_TRUE(part->gameObject()->GetComponent<Renderer>()) << CarEnumName(id);
        }
        const bool backDoors = shape.doors == 4;
        // Works both ways: a four-door car without back doors fails, and so does a two-door van
        // that has them.
        EXPECT_EQ(root.Find("BackLeftDoor") != nullptr, backDoors);
        EXPECT_EQ(root.Find("BackRightDoor") != nullptr, backDoors);
        // Every part is painted with the body.
        const auto& painted = cars[i]->GetComponentInChildren<CarSettings>()->paintRenderers;
        // Twelve named parts from the loop above, plus the two back doors on a four-door model.
        EXPECT_EQ(painted.size(), backDoors ? 14u : 12u);
    }
    EXPECT_GT(sizes[1].y, sizes[0].y + 0.2f);  // the van is plainly taller...
    EXPECT_GT(sizes[1].z, sizes[0].z + 1.0f);  // ...and longer
}

TEST_F(CarTemplateTest, EveryModelStandsOnItsFourWheels) {
    float x = -100;
    std::vector<Car*> cars;
    // x grows before it is used, so the first car stands at -94, the next at -88 and so on,
    // leaving each its own six-unit lane.
    for (const CarData* model : CarsData::Shipped().cars) cars.push_back(Spawn(*model, {x += 6, 0.8f, 0}));
    // The cars spawn above the ground and need this time to drop and settle before the wheels are
    // asked about contact.
    Engine::Get().RunSeconds(2.0);
    for (Car* car : cars) {
        SCOPED_TRACE(car->gameObject()->name());
        for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"})
            EXPECT_TRUE(car->transform().Find(wheel)->gameObject()->GetComponent<WheelCollider>()->isGrounded()) << wheel;
        // The dot product is the cosine of the tilt, so a tolerance of 0.01 lets a car lean by
        // about 8 degrees.
        EXPECT_NEAR(glm::dot(car->transform().up(), glm::vec3(0, 1, 0)), 1, 0.01f);  // level, not tipped
    }
}

// A car's balance follows its centre-of-mass marker while it runs, in the body's own frame.
TEST_F(CarTemplateTest, TheCentreOfMassFollowsItsMarker) {
    Car* car = Spawn(*CarsData::Shipped().cars.front(), {0, 0.8f, 0});
    Transform* marker = car->transform().Find("CenterOfMass");
    ASSERT_NE(marker, nullptr);
    Rigidbody* body = car->GetComponent<Rigidbody>();
    // Taken before the marker moves. It has to match the marker already, otherwise the later
    // comparison would start from a wrong base.
    const glm::vec3 start = body->centerOfMass();
    EXPECT_LT(glm::distance(start, marker->localPosition()), 1e-4f);
    // Only the marker is moved; the body is not told. The frames that follow must carry the change
    // over.
    marker->setLocalPosition(marker->localPosition() + glm::vec3(0, -0.1f, 0.3f));
    Frames(2);
    EXPECT_LT(glm::distance(body->centerOfMass(), start + glm::vec3(0, -0.1f, 0.3f)), 1e-3f);
}

// The tuned parts show from outside: each plate in front of its bumper's face, every rim standing
// out of both faces of its tyre (a rim flush with the tyre flickers on a far car).
TEST_F(CarTemplateTest, ThePlatesStandClearOfTheBumpersAndTheRimsOutOfTheTyres) {
    const CarData* van = ModelOf("car_delivery_cargon");
    ASSERT_TRUE(van);
    Car* car = Spawn(*van);
    Transform& root = car->transform();
    struct End {
        const char* plate;
        const char* bumper;
        // 1 for the front and -1 for the back. Multiplying z by it mirrors the back end, so the
        // same inequalities serve both.
        float sign;
    };
    for (const End& end : {End{"FrontPlate", "FrontBumper", 1}, End{"BackPlate", "BackBumper", -1}}) {
        SCOPED_TRACE(end.plate);
        Transform* plate = root.Find(end.plate);
        Transform* bumper = root.Find(end.bumper);
        ASSERT_TRUE(plate && bumper);
        // Distance from the car's origin to the bumper's outer face. A back bumper at z -2 with
        // depth 0.2 gives 2 + 0.1 = 2.1; a plate at -2.12, 0.02 thick, has its back at 2.11, which
        // is in front of the face by less than 0.02.
        const float bumperFace = end.sign * bumper->localPosition().z + bumper->localScale().z / 2;
        const float plateBack = end.sign * plate->localPosition().z - plate->localScale().z / 2;
        EXPECT_GT(plateBack, bumperFace);
        EXPECT_LT(plateBack, bumperFace + 0.02f) << "on the bumper, not in the air before it";
        const float bumperBottom = bumper->localPosition().y - bumper->localScale().y / 2;
        const float bumperTop = bumper->localPosition().y + bumper->localScale().y / 2;
        // Both edges of the plate must fall within the bumper's height, so it neither hangs below
        // nor sticks out above.
        EXPECT_GT(plate->localPosition().y - plate->localScale().y / 2, bumperBottom);
        EXPECT_LT(plate->localPosition().y + plate->localScale().y / 2, bumperTop);
    }
    for (const char* wheel : {"WheelFL", "WheelRR"}) {
        SCOPED_TRACE(wheel);
        Transform* tyre = root.Find(wheel)->Find("Tyre");
        ASSERT_TRUE(tyre);
        // The width runs along the tyre's own y axis. World scale is used because the rims are
        // children of the tyre, and their local scale is only relative to it.
        const float tyreWidth = tyre->lossyScale().y;
        int rims = 0;
        for (Transform* rim : tyre->children()) {
            ++rims;
            // Half the difference is what shows on each side of a centred rim: a tyre 0.2 wide
            // with a rim of 0.23 leaves 0.015.
            EXPECT_GT((rim->lossyScale().y - tyreWidth) / 2, 0.01f) << rim->gameObject()->name();
        }
        // Also catches a tyre with no children, for which the loop above would check nothing.
        EXPECT_EQ(rims, 6);
    }
}

TEST_F(CarTemplateTest, TheRigKeepsTheTyresOnTheWheelsAndTurnsTheSteeringWheel) {
    Car* car = Spawn(Model());
    auto* rig = car->GetComponent<SuspensionRig>();
    ASSERT_TRUE(rig);
    EXPECT_EQ(rig->wheels.size(), 4u);
    // The rig must turn the very object the car's settings name, not another one like it.
    EXPECT_EQ(rig->steerWheel.wheel.get(), car->GetComponentInChildren<CarSettings>()->steerWheel.get());
    auto* dvk = car->GetComponent<DVK_CarControllerV3>();
    dvk->canControl = true;
    dvk->StartEngine();
    // The steering input stays at -1 for the whole second, and the rig's wheel must follow to the
    // same side, beyond -50.
    dvk->steering = -1;
    Engine::Get().RunSeconds(1.0);
    EXPECT_LT(rig->steeringWheelAngle(), -50);
    for (const auto& w : rig->wheels) {
        glm::vec3 at;
        glm::quat rot;
        // The collider's pose is the reference for the drawn tyre. The rotation is filled in as
        // well, but only the position is compared.
        w.collider->GetWorldPose(at, rot);
        EXPECT_NEAR(glm::distance(w.visual->transform().position(), at), 0, 1e-4f);
    }
}

}  // namespace
