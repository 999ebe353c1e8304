/*
 * Drives a car with ten lamps through its input handlers and checks which lamps are lit, how
 * strongly, and what their materials glow. The fixture builds a new car for each test, and the
 * tests find lamps by object name, so they depend on the names MakeCar hands out. Input goes in
 * through the handlers, InputBrake or the raw gas and brake fields; results are read back from the
 * car's flags and the lamps themselves. The lamp handlers react only with the engine running, so
 * tests that expect light from them call StartEngine first. Effects that need time, such as
 * blinking or a gear change, are reached by stepping frames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_light.h"
#include "platform/vehicle/dvk_settings.h"
#include "platform/vehicle/vehicle_test_car.h"
#include "support/engine_fixture.h"

namespace {

using Ind = DVK_CarControllerV3::IndicatorsOn;

class CarLampsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeGround();
        car = MakeCar({0, 0.6f, 0}, "Car", true);
        // Without canControl the lamp handlers ignore input, whatever the engine does.
        car->canControl = true;
    }
    // A second of simulated time passes before the flag is read, so a start that takes a while has
    // finished. A failed ASSERT here leaves only this helper, not the test that called it.
    void StartEngine() {
        car->StartEngine();
        Engine::Get().RunSeconds(1.0);
        ASSERT_TRUE(car->engineRunning);
    }
    // Returns null for an unknown name. The tests use the result directly, so a name must be
    // spelled exactly as in MakeCar.
    DVK_Light* Lamp(const std::string& name) const {
        for (DVK_Light* l : car->allLights)
            if (l->name() == name) return l;
        return nullptr;
    }
    // Slot 1 is read because MakeLamp gives its renderer two materials and sets emissionColorID to
    // 1. The lamp must have at least one renderer.
    static Color Emission(const DVK_Light* l) { return l->renderers[0]->materials[1].GetColor(DVK_Light::kEmissiveColor); }
    // Which of the four indicator lamps are lit, as "FL RL FR RR" ones and zeros.
    std::string Indicators() const {
        std::string s;
        // Listing the lamps side by side makes the left pair read "1100" and the right pair
        // "0011".
        for (const char* n : {"IndFL", "IndRL", "IndFR", "IndRR"}) s += Lamp(n)->isOn ? '1' : '0';
        return s;
    }
    // The indicator patterns seen over some seconds, one entry per change.
    std::vector<std::string> Blinks(double seconds) {
        // The pattern before the first frame is entry 0, so back() is valid from the start and
        // neighbouring entries differ.
        std::vector<std::string> seen{Indicators()};
        // Sixty frames count as one second, so Blinks(2.2) steps 132 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Engine::Get().Frame();
            if (Indicators() != seen.back()) seen.push_back(Indicators());
        }
        return seen;
    }
    // Set anew in SetUp, and once more by the lookup test after it resets the engine. The fixture
    // does not delete it.
    DVK_CarControllerV3* car = nullptr;
};

TEST_F(CarLampsTest, InitSortsTheLampsAndFindsTheirSides) {
    // The five groups below must add up to this total: 2 + 2 + 1 + 4 + 1.
    EXPECT_EQ(car->allLights.size(), 10u);
    EXPECT_EQ(car->headLights.size(), 2u);
    EXPECT_EQ(car->brakeLights.size(), 2u);
    EXPECT_EQ(car->reverseLights.size(), 1u);
    EXPECT_EQ(car->IndicatorLights.size(), 4u);
    EXPECT_EQ(car->InLights.size(), 1u);
    for (DVK_Light* l : car->allLights) {
        EXPECT_EQ(l->carController, car);
        EXPECT_NE(l->lamp, nullptr);
    }
    EXPECT_EQ(Lamp("IndFL")->myIndicator, Ind::Left);
    EXPECT_EQ(Lamp("IndRR")->myIndicator, Ind::Right);
    // The indicators share the car's indicator sound source.
    AudioSource* sound = Lamp("IndFL")->indicatorSound;
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->gameObject()->name(), DVK_Light::kIndicatorSoundName);
    EXPECT_EQ(Lamp("IndRR")->indicatorSound, sound);
    EXPECT_EQ(sound->clip, DVK_Settings::Instance().indicatorClip);
}

TEST_F(CarLampsTest, RightIndicatorBlinksAndAPressMoreTurnsItOff) {
    StartEngine();
    car->DVK_InputManager_OnIndicatorRight();
    EXPECT_EQ(car->indicatorsOn, Ind::Right);
    const std::vector<std::string> seen = Blinks(2.2);
    // Lit at once, then every half second off and on again, only on the right.
    ASSERT_GE(seen.size(), 5u);
    // Entry 0 dates from before the first frame and is not checked. After it, odd entries must be
    // lit and even ones dark: 0011, 0000, 0011 and so on.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], i % 2 ? "0011" : "0000") << i;
    // The run may end in either phase, so sound is required only if the last pattern is lit. A
    // left lamp can answer for the right side because the source is shared.
    EXPECT_TRUE(Lamp("IndFL")->indicatorSound->isPlaying() || seen.back() == "0000");

    car->DVK_InputManager_OnIndicatorRight();
    EXPECT_EQ(car->indicatorsOn, Ind::Off);
    // The flag changes within the call, while lamps and sound are given two frames to follow.
    Engine::Get().RunFrames(2);
    EXPECT_EQ(Indicators(), "0000");
    EXPECT_FALSE(Lamp("IndFL")->indicatorSound->isPlaying());
}

TEST_F(CarLampsTest, HazardWhileTheLeftBlinksLightsAllFourInOnePhase) {
    StartEngine();
    car->DVK_InputManager_OnIndicatorLeft();
    Engine::Get().RunFrames(2);
    ASSERT_EQ(Indicators(), "1100");
    car->DVK_InputManager_OnIndicatorHazard();
    EXPECT_EQ(car->indicatorsOn, Ind::All);
    const std::vector<std::string> seen = Blinks(2.0);
    ASSERT_GE(seen.size(), 4u);
    // Entry 0 may still be the left-only pattern. Any later 1100 or 0011 would mean that the two
    // sides blink out of step.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_TRUE(seen[i] == "1111" || seen[i] == "0000") << seen[i];
    car->DVK_InputManager_OnIndicatorHazard();
    EXPECT_EQ(car->indicatorsOn, Ind::Off);
}

TEST_F(CarLampsTest, WithTheEngineOffLampsDoNotReactAndKillingItClosesThem) {
    car->DVK_InputManager_OnIndicatorRight();
    car->DVK_InputManager_OnLowBeamHeadlights();
    car->DVK_InputManager_OnHighBeamHeadlights();
    car->InputBrake(1);
    EXPECT_EQ(car->indicatorsOn, Ind::Off);
    EXPECT_FALSE(car->lowBeamHeadLightsOn);
    EXPECT_FALSE(car->highBeamHeadLightsOn);
    // Only the flag that goes with the brake lamps is held back; the brake value itself is taken,
    // as the next check shows.
    EXPECT_FALSE(car->isBrake);
    EXPECT_EQ(car->brake, 1.0f) << "the brake itself still works";
    for (DVK_Light* l : car->allLights) EXPECT_FALSE(l->isOn) << l->name();

    // Not controllable, or driven by someone else: no reaction either.
    car->InputBrake(0);
    // With the engine running, the refusals below can come only from canControl or
    // externalController. Each is put back before the next check, so one thing blocks at a time.
    StartEngine();
    car->canControl = false;
    car->DVK_InputManager_OnLowBeamHeadlights();
    EXPECT_FALSE(car->lowBeamHeadLightsOn);
    car->canControl = true;
    car->externalController = true;
    car->DVK_InputManager_OnIndicatorLeft();
    EXPECT_EQ(car->indicatorsOn, Ind::Off);
    car->externalController = false;

    car->DVK_InputManager_OnHighBeamHeadlights();
    car->DVK_InputManager_OnIndicatorHazard();
    car->InputBrake(1);
    Engine::Get().RunFrames(2);
    // Proves that something was lit; otherwise the checks after KillEngine would also pass on
    // lamps that never came on.
    ASSERT_TRUE(Lamp("HeadL")->isOn);
    car->KillEngine();
    EXPECT_FALSE(car->engineRunning);
    // No frame runs after KillEngine, so it has to close the lamps within the call. The flag, the
    // light and the glow are separate states and are checked one by one.
    for (DVK_Light* l : car->allLights) {
        EXPECT_FALSE(l->isOn) << l->name();
        EXPECT_FALSE(l->lamp->enabled()) << l->name();
        EXPECT_EQ(Emission(l), Color::black()) << l->name();
    }
}

// After the engine start no frame is stepped here: the beam and brake handlers must update the
// lamps before they return.
TEST_F(CarLampsTest, HeadlightsTailLightsAndBrakeLights) {
    StartEngine();
    DVK_Light* head = Lamp("HeadL");
    DVK_Light* tail = Lamp("BrakeL");
    DVK_Light* cabin = Lamp("Cabin");

    car->DVK_InputManager_OnLowBeamHeadlights();
    EXPECT_TRUE(car->lowBeamHeadLightsOn);
    EXPECT_TRUE(head->isOn);
    EXPECT_EQ(head->lamp->intensity, head->lowLight);
    EXPECT_TRUE(cabin->isOn);
    EXPECT_EQ(tail->lamp->intensity, tail->lowLight) << "tail lights at low strength";

    // High beam replaces low beam instead of joining it, so at most one of the two flags is set.
    car->DVK_InputManager_OnHighBeamHeadlights();
    EXPECT_FALSE(car->lowBeamHeadLightsOn);
    EXPECT_TRUE(car->highBeamHeadLightsOn);
    EXPECT_EQ(head->lamp->intensity, head->highLight);
    car->DVK_InputManager_OnHighBeamHeadlights();
    EXPECT_FALSE(car->highBeamHeadLightsOn);
    EXPECT_FALSE(head->isOn);
    EXPECT_FALSE(cabin->isOn);
    EXPECT_FALSE(tail->isOn);

    // Braking lights them strongly; releasing with low beam on leaves them at low strength.
    car->DVK_InputManager_OnLowBeamHeadlights();
    car->InputBrake(0.8f);
    EXPECT_TRUE(car->isBrake);
    EXPECT_EQ(tail->lamp->intensity, tail->highLight);
    car->InputBrake(0);
    EXPECT_FALSE(car->isBrake);
    EXPECT_TRUE(tail->isOn);
    EXPECT_EQ(tail->lamp->intensity, tail->lowLight);

    // Headlights off while braking keep the brake lights; without beams a release closes them.
    car->InputBrake(1);
    // Low beam has been on since before the braking, so this press switches it off.
    car->DVK_InputManager_OnLowBeamHeadlights();
    EXPECT_FALSE(head->isOn);
    EXPECT_TRUE(tail->isOn);
    car->InputBrake(0);
    EXPECT_FALSE(tail->isOn);
}

TEST_F(CarLampsTest, EmissionFollowsTheLamp) {
    StartEngine();
    DVK_Light* head = Lamp("HeadR");
    head->lamp->color = Color(1, 0.5f, 0.25f);
    head->Open(true);
    // Strong light multiplies the colour by 10, so (1, 0.5, 0.25) becomes (10, 5, 2.5). The
    // unequal channels would reveal a mix-up.
    EXPECT_EQ(Emission(head), Color(10, 5, 2.5f));
    head->UpdateLight(Color(0, 1, 0));
    EXPECT_EQ(head->lamp->color, Color(0, 1, 0));
    // The lamp was opened strongly, yet the new colour is multiplied by 5, not 10: UpdateLight
    // does not keep the strength.
    EXPECT_EQ(Emission(head), Color(0, 5, 0)) << "a new colour shows at low strength";
    head->Close();
    EXPECT_EQ(Emission(head), Color::black());
    head->UpdateLight(Color(1, 1, 1));
    EXPECT_EQ(Emission(head), Color::black()) << "a closed lamp stays dark";
    EXPECT_EQ(head->renderers[0]->materials[0].GetColor(DVK_Light::kEmissiveColor), Color::black())
        << "only the lamp material glows";

    car->OpenLowLightForTuning(true);
    EXPECT_TRUE(head->isOn);
    car->OpenLowLightForTuning(false);
    EXPECT_FALSE(head->isOn);
}

TEST_F(CarLampsTest, ReverseLightsFollowTheReverseGear) {
    StartEngine();
    DVK_Light* reverse = Lamp("Reverse");
    // The field is written directly, without InputBrake, and the second that follows lets the
    // gearbox react.
    car->brake = 1;  // at a standstill the automatic selects reverse
    Engine::Get().RunSeconds(1.0);
    ASSERT_EQ(car->direction, -1);
    EXPECT_TRUE(reverse->isOn);
    car->brake = 0;
    car->gas = 1;
    Engine::Get().RunSeconds(3.0);
    ASSERT_EQ(car->direction, 1);
    EXPECT_FALSE(reverse->isOn);
}

TEST_F(CarLampsTest, LampLookupFillsTheRenderersOfEmissiveLamps) {
    // SetUp has already built a scene, so this test clears it and makes its own ground and car.
    Engine::Reset();
    std::vector<std::string> asked;
    // The hook must be in place before MakeCar, which runs Init. It holds a reference to the local
    // vector, so it is cleared again before the test ends.
    DVK_Light::lampLookup = [&](DVK_Light& l) { asked.push_back(l.name()); };
    MakeGround();
    car = MakeCar({0, 0.6f, 0}, "Car", true);
    DVK_Light::lampLookup = nullptr;
    EXPECT_EQ(asked.size(), 10u);
}

TEST_F(CarLampsTest, HornAndOnBuy) {
    // The engine is not started: unlike the lamps, the horn works without it.
    car->DVK_InputManager_OnHorn();
    ASSERT_NE(car->hornSound, nullptr);
    EXPECT_EQ(car->hornSound->playCount(), 0) << "no clip, no sound";
    car->hornClip = "Horn1";
    car->DVK_InputManager_OnHorn();
    EXPECT_EQ(car->hornSound->playCount(), 1);

    // Controller, wheels and lamp objects are all switched off first, so that OnBuy has something
    // to restore.
    car->setEnabled(false);
    for (WheelCollider* w : car->allWheelColliders) w->setEnabled(false);
    for (DVK_Light* l : car->allLights) l->gameObject()->SetActive(false);
    car->OnBuy();
    EXPECT_TRUE(car->enabled());
    for (WheelCollider* w : car->allWheelColliders) EXPECT_TRUE(w->enabled());
    for (DVK_Light* l : car->allLights) EXPECT_TRUE(l->gameObject()->activeSelf());
}

}  // namespace
