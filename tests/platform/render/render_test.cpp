/*
 * Checks the state that drawing starts from: material properties, the lists of existing renderers
 * and lights, and the screen, quality and render settings. Objects are made through
 * GameObject::Create and AddComponent on top of the engine fixture, and their state is then read
 * back. Where objects are destroyed one by one, a frame is run before the lists are read. The
 * settings and the lists are static and outlive a single object, so the settings test resets what
 * it touches, and the registry test counts on starting with empty lists.
 */
#include <string>
#include <vector>

#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "support/engine_fixture.h"

namespace {
using RenderTest = EngineTest;
}

TEST_F(RenderTest, MaterialsHoldTheirPropertiesByValue) {
    auto* a = GameObject::Create("a")->AddComponent<Renderer>();
    auto* b = GameObject::Create("b")->AddComponent<Renderer>();
    // A new renderer already holds one material, so material() can be used without any set-up. Its
    // colour is white and its emission black until something is set.
    ASSERT_EQ(a->materials.size(), 1u);
    Material& m = a->material();
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::black());
    EXPECT_TRUE(m.HasProperty("_Color"));

    m.setColor(Color::red());
    m.SetFloat("_Glossiness", 0.7f);
    m.SetTexture("_MainTex", "asphalt");
    m.EnableKeyword("_EMISSION");
    // color() and setColor() are another way to the "_Color" property, so a value set through one
    // is read back through GetColor.
    EXPECT_EQ(m.GetColor("_Color"), Color::red());
    EXPECT_EQ(m.GetFloat("_Glossiness"), 0.7f);
    EXPECT_EQ(m.GetTexture("_MainTex"), "asphalt");
    EXPECT_TRUE(m.HasProperty("_MainTex"));
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
    // Unset properties read as nothing.
    EXPECT_FALSE(m.HasProperty("_Missing"));
    // Reading an unset property gives zero, an empty string or black, so callers need HasProperty
    // to tell "never set" from "set to zero".
    EXPECT_EQ(m.GetFloat("_Missing"), 0);
    EXPECT_EQ(m.GetTexture("_Missing"), "");
    EXPECT_EQ(m.GetColor("_Missing"), Color::black());

    m.EnableKeyword("_EMISSION");
    // Floats, textures, colours and keywords are each changed on the copy below, because a share
    // of any one of them would show up in the first renderer's material.
    b->materials = a->materials;  // a copy, not a share, of every kind of property
    b->material().setColor(Color::blue());
    b->material().SetFloat("_Glossiness", 0.1f);
    b->material().SetTexture("_MainTex", "gravel");
    b->material().DisableKeyword("_EMISSION");
    EXPECT_EQ(a->material().color(), Color::red());
    EXPECT_EQ(a->material().GetFloat("_Glossiness"), 0.7f);
    EXPECT_EQ(a->material().GetTexture("_MainTex"), "asphalt");
    EXPECT_TRUE(a->material().IsKeywordEnabled("_EMISSION"));
    Material plain("plain");
    // Assignment onto an existing material is a separate path from copying a list of them. `plain`
    // must keep 0.1 when its source moves on to 0.2, and it takes over the source's name as well.
    plain = b->material();  // assigned over, then changed
    b->material().SetFloat("_Glossiness", 0.2f);
    EXPECT_EQ(plain.GetFloat("_Glossiness"), 0.1f);
    EXPECT_EQ(plain.name, b->material().name);
    // With the list empty there is no first element to return, so material() has to add a default
    // one. The size of 1 shows that it was stored in the list.
    b->materials.clear();
    EXPECT_EQ(b->material().color(), Color::white());  // a fresh one appears
    EXPECT_EQ(b->materials.size(), 1u);
}

// The glow the window draws follows both emission names however they are set, and a copied
// material keeps its own.
TEST_F(RenderTest, MaterialGlowFollowsBothEmissionColours) {
    Material m;
    EXPECT_EQ(m.glow(), glm::vec3(0));
    // Both colours take part in the glow: 0.5 red from one name and 0.25 green from the other give
    // (0.5, 0.25, 0). Setting one to black takes away its own share and leaves the other's. Alpha
    // has no part in the result.
    m.SetColor("_EmissiveColor", {0.5f, 0, 0, 1});
    EXPECT_EQ(m.glow(), glm::vec3(0.5f, 0, 0));
    m.SetColor("_EmissionColor", {0, 0.25f, 0, 1});
    EXPECT_EQ(m.glow(), glm::vec3(0.5f, 0.25f, 0));
    m.SetColor("_EmissiveColor", Color::black());
    EXPECT_EQ(m.glow(), glm::vec3(0, 0.25f, 0));
    m.SetColor("_Color", {0.1f, 0.2f, 0.3f, 0.4f});
    // The copy is made before the original turns white, so it must keep the earlier colour and the
    // glow that goes with it.
    Material copy = m;
    m.setColor(Color::white());
    EXPECT_EQ(copy.color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(copy.glow(), glm::vec3(0, 0.25f, 0));
}

TEST_F(RenderTest, WearFadesTheDrawnColourAndDirtLiesOverIt) {
    Material m;
    m.setColor({1, 0, 0, 0.5f});
    EXPECT_EQ(m.shownColor(), Color(1, 0, 0, 0.5f));
    m.SetFloat("_Worn_Level", 1);
    // Full wear pulls pure red towards a paler tone, so red drops below 1 and green rises above 0.
    // This colour is kept as the yardstick for the clamping check at the end.
    const Color worn = m.shownColor();
    EXPECT_LT(worn.r, 1.0f);
    EXPECT_GT(worn.g, 0.0f);
    EXPECT_FLOAT_EQ(worn.a, 0.5f) << "wear never changes how see-through it is";
    m.SetFloat("_DirtyStrength", 1);
    EXPECT_NE(m.shownColor(), worn);
    // A NaN compares false with everything, so an ordinary clamp to 0..1 would let it through into
    // the colour. Dirt goes back to 0 so that the last two checks see wear alone.
    m.SetFloat("_Worn_Level", std::nanf(""));
    m.SetFloat("_DirtyStrength", 0);
    EXPECT_EQ(m.shownColor(), Color(1, 0, 0, 0.5f)) << "a value that is not a number counts as none";
    m.SetFloat("_Worn_Level", 7);
    EXPECT_EQ(m.shownColor(), worn) << "clamped to fully worn";
}

// What the window walks each frame: every renderer and light that exists, in the order made,
// never one that was freed, including after a whole scene went.
TEST_F(RenderTest, RegistriesListWhatExistsInOrder) {
    std::vector<Renderer*> made;
    for (int i = 0; i < 5; ++i) made.push_back(GameObject::Create("r" + std::to_string(i))->AddComponent<Renderer>());
    Light* light = GameObject::Create("sun")->AddComponent<Light>();
    EXPECT_EQ(Renderer::All().Items(), made);
    EXPECT_EQ(Light::All().Items(), std::vector<Light*>{light});

    // Two ways to leave the list are tried: destroying the whole object, and destroying the
    // component while its object stays. Neither pointer may be followed after the frame has run.
    Destroy(made[1]->gameObject());
    Destroy(made[3]);  // the component alone
    Frames(1);
    const std::vector<Renderer*> left{made[0], made[2], made[4]};
    EXPECT_EQ(Renderer::All().Items(), left);
    // The late renderer is made after two others have gone. The order must still be 2, 4, late,
    // which would fail if a newcomer took a freed place or if the last entry were moved into a
    // gap.
    Renderer* late = GameObject::Create("late")->AddComponent<Renderer>();
    Destroy(made[0]->gameObject());
    Frames(1);
    EXPECT_EQ(Renderer::All().Items(), (std::vector<Renderer*>{made[2], made[4], late}));

    // No frame is run after this call, so both lists have to be empty as soon as it returns.
    Engine::Get().DestroySceneObjects(Engine::Get().activeScene());
    EXPECT_TRUE(Renderer::All().Items().empty());
    EXPECT_TRUE(Light::All().Items().empty());
}

TEST_F(RenderTest, ScreenAndQualitySettings) {
    Screen::Reset();
    using R = Screen::Resolution;
    EXPECT_EQ(Screen::resolutions(), (std::vector<R>{{1280, 720}, {1600, 900}, {1920, 1080}}));
    EXPECT_EQ(Screen::currentResolution(), (R{1920, 1080}));
    Screen::SetResolution(1600, 900, false);
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_EQ(Screen::height(), 900);
    EXPECT_FALSE(Screen::fullScreen);
    // A width of 0 refuses the call as a whole: the size stays 1600 x 900 and full screen stays
    // off, although the call asked for it.
    Screen::SetResolution(0, 900, true);
    EXPECT_EQ(Screen::currentResolution(), (R{1600, 900}));
    EXPECT_FALSE(Screen::fullScreen);
    EXPECT_TRUE(Log::Contains("refused the resolution 0x900"));

    // The list is sorted, the repeated 800 x 600 is kept once and the negative size is dropped, so
    // four entries become two.
    Screen::SetAvailableResolutions({{2560, 1440}, {800, 600}, {800, 600}, {-1, 5}});
    EXPECT_EQ(Screen::resolutions(), (std::vector<R>{{800, 600}, {2560, 1440}}));
    // An empty list brings back the three default sizes, so there is always something to choose
    // from.
    Screen::SetAvailableResolutions({});
    EXPECT_EQ(Screen::resolutions().size(), 3u);
    Screen::Reset();
    EXPECT_TRUE(Screen::fullScreen);

    // Levels are clamped to 0..5 instead of refused: -3 becomes 0 and 99 becomes 5.
    for (auto [asked, got] : std::vector<std::pair<int, int>>{{2, 2}, {-3, 0}, {99, 5}}) {
        QualitySettings::SetQualityLevel(asked);
        EXPECT_EQ(QualitySettings::level, got) << asked;
    }
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::level, 0);

    // Both values are moved away from their defaults first, or Reset could do nothing and still
    // pass.
    RenderSettings::fog = true;
    RenderSettings::skyExposure = 3;
    RenderSettings::Reset();
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::skyExposure, 1);
}
