// A lamp's glowing material follows its light only when the light is switched: on, the light's
// colour times the multiplier; off, black.
#include <gtest/gtest.h>

#include "game/cars/car_light.h"
#include "platform/core/game_object.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "support/engine_fixture.h"

namespace {

class CarLightTest : public EngineTest {};

TEST_F(CarLightTest, TheGlowFollowsTheLightsSwitch) {
    GameObject* go = GameObject::Create("Lamp");
    Light* light = go->AddComponent<Light>();
    light->color = ::Color(0.2f, 0.4f, 0.1f);
    light->setEnabled(false);
    Renderer* glass = go->AddComponent<Renderer>();
    glass->materials.resize(2);
    Car_Light* lamp = go->AddComponent<Car_Light>();
    lamp->renderer = glass;
    lamp->emissionColorID = 1;
    lamp->multiplier = 5;
    ASSERT_EQ(lamp->light, light);  // found on its own object
    Frames(1);
    EXPECT_EQ(glass->materials[1].GetColor("_EmissiveColor"), ::Color(0, 0, 0, 1));

    light->setEnabled(true);
    Frames(1);
    const ::Color lit = glass->materials[1].GetColor("_EmissiveColor");
    EXPECT_FLOAT_EQ(lit.r, 1.0f);
    EXPECT_FLOAT_EQ(lit.g, 2.0f);
    EXPECT_FLOAT_EQ(lit.b, 0.5f);
    EXPECT_EQ(glass->materials[0].GetColor("_EmissiveColor"), ::Color(0, 0, 0, 1));  // only its own material
    EXPECT_TRUE(lamp->setup);

    // Painted over while the switch stays: left alone until the light is switched again.
    glass->materials[1].SetColor("_EmissiveColor", ::Color(9, 9, 9, 1));
    Frames(1);
    EXPECT_EQ(glass->materials[1].GetColor("_EmissiveColor"), ::Color(9, 9, 9, 1));
    light->setEnabled(false);
    Frames(1);
    EXPECT_EQ(glass->materials[1].GetColor("_EmissiveColor"), ::Color(0, 0, 0, 1));
}

}  // namespace
