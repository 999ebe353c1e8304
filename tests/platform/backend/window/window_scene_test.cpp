// The real window under a virtual display: what the frame shows for a scene and its widgets.

#include <algorithm>
#include <filesystem>

#include "platform/backend/sdl/font_library.h"
#include "platform/backend/sdl/gl_scene_renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"
#include "window_fixture.h"

namespace {
// The largest difference in a single channel, with alpha left out: {0.9, 0.05, 0.05} against {0.8,
// 0.05, 0.25} gives 0.2. A bound on it therefore holds for red, green and blue separately.
float distance(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

// The test is a plain function pointer, so it can be a function or a lambda without captures, but
// not one that captures.
int countPixels(const ScreenImage& image, bool (*test)(Color)) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += test(image.Pixel(x, y)) ? 1 : 0;
    return n;
}

GameObject* canvas() {
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<Canvas>();
    return go;
}

}  // namespace

// A widget at a rect given in the window's pixels from the bottom-left.
template <class W>
W* widgetAt(GameObject* parent, const char* name, glm::vec2 bottomLeft, glm::vec2 size) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    W* w = go->AddComponent<W>();
    // With both anchors and the pivot at zero, the position is the offset of the widget's
    // bottom-left corner from its parent's, and sizeDelta is the whole size. Anchors set apart
    // would make the size depend on the parent as well.
    w->anchorMin = w->anchorMax = w->pivot = glm::vec2(0);
    // Callers think in window pixels while the widget's fields hold canvas units, so both position
    // and size go through Units. The layout then gives the pixels back: {10, 10} with size {80,
    // 40} is laid out as {10, 10} to {90, 50}.
    w->anchoredPosition = WindowTest::Units(bottomLeft);
    w->sizeDelta = WindowTest::Units(size);
    return w;
}

TEST_F(WindowTest, EveryShapeIsDrawnInItsColourWhereTheCameraSeesIt) {
    struct Case {
        Renderer::Shape shape;
        glm::vec3 scale;
    };
    const Case cases[] = {{Renderer::Shape::Box, {1, 1, 1}},        {Renderer::Shape::Sphere, {1, 1, 1}},
                          {Renderer::Shape::Cylinder, {1, 1, 1}},   {Renderer::Shape::Capsule, {2, 1, 2}},
                          {Renderer::Shape::Plane, {2, 1, 2}}};
    for (const Case& c : cases) {
        // Each shape gets a stage of its own. Without the reset, the previous red shape could
        // still stand at the sampled point and let a missing one pass.
        ResetAll();
        Camera* cam = BuildStage();
        // The plane is flat, so it lies just above height 0, clear of anything drawn at exactly
        // that height. The other shapes are centred half a metre up.
        const glm::vec3 at = c.shape == Renderer::Shape::Plane ? glm::vec3(0, 0.02f, 0) : glm::vec3(0, 0.5f, 0);
        AddShape(c.shape, at, c.scale, {0.9f, 0.05f, 0.05f, 1});
        const ScreenImage image = Shot();
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);
        const glm::vec3 p = cam->WorldToScreenPoint(at, {kWidth, kHeight});
        // At takes a point counted from the bottom-left, as WorldToScreenPoint gives it, whereas
        // ScreenImage::Pixel counts rows from the top. Mixing the two would sample the mirrored
        // row.
        const Color seen = At(image, p);
        EXPECT_TRUE(Reddish(seen)) << "shape " << static_cast<int>(c.shape) << ": " << seen.r << "," << seen.g << "," << seen.b;
    }
}

TEST_F(WindowTest, LeftAndRightSkyAndGroundAreWhereTheyBelong) {
    Camera* cam = BuildStage();
    AddShape(Renderer::Shape::Box, {0, 0.5f, 0}, {1, 1, 1}, {0.9f, 0.05f, 0.05f, 1});
    AddShape(Renderer::Shape::Sphere, {2, 0.5f, 0}, {1, 1, 1}, {0.05f, 0.1f, 0.9f, 1});
    const ScreenImage image = Shot();
    const glm::vec3 red = cam->WorldToScreenPoint({0, 0.5f, 0}, {kWidth, kHeight});
    const glm::vec3 blue = cam->WorldToScreenPoint({2, 0.5f, 0}, {kWidth, kHeight});
    EXPECT_NEAR(red.x, kWidth / 2.0f, 2);
    EXPECT_GT(blue.x, red.x + 40);  // +x is to the right of a camera looking along +z
    EXPECT_TRUE(Reddish(At(image, red)));
    const Color b = At(image, blue);
    EXPECT_TRUE(b.b > 0.4f && b.r < 0.2f) << b.r << "," << b.g << "," << b.b;
    // The top row is sky, the bottom row ground.
    EXPECT_LT(distance(image.Pixel(kWidth / 2, 0), GlSceneRenderer::SkyColor()), 0.02f);
    const Color ground = image.Pixel(kWidth / 2, kHeight - 1);
    // The ground is compared with a grey made from its own red channel, so this passes for grey of
    // any brightness: {0.40, 0.41, 0.38} is 0.02 away. The next check keeps black from passing as
    // grey.
    EXPECT_LT(distance(ground, {ground.r, ground.r, ground.r, 1}), 0.03f);  // grey
    EXPECT_GT(ground.r, 0.2f);
}

TEST_F(WindowTest, LightEmissionAndSeeThroughMaterials) {
    Camera* cam = BuildStage();
    Renderer* box = AddShape(Renderer::Shape::Box, {0, 0.5f, 0}, {1, 1, 1}, {0.9f, 0.05f, 0.05f, 1});
    const glm::vec3 p = cam->WorldToScreenPoint({0, 0.5f, 0}, {kWidth, kHeight});
    // The baseline for the dimmer pictures below. They are judged as a share of it, so the test
    // does not depend on the exact lighting formula.
    const float lit = At(Shot(), p).r;

    Light* sun = FindObjectOfType<Light>();
    sun->intensity = 0;
    const float unlit = At(Shot(), p).r;
    EXPECT_LT(unlit, lit * 0.6f);

    // The sun has to be on again here, or the box would be dark for the reason already tested and
    // its colour would prove nothing.
    sun->intensity = 1;
    sun->color = {0, 0, 1, 1};  // a blue sun does not light a red box
    EXPECT_LT(At(Shot(), p).r, lit * 0.6f);

    sun->intensity = 0;
    // With a black surface and no sun, any green that is seen can only come from the emission
    // colour.
    box->material().setColor(Color::black());
    box->material().SetColor("_EmissionColor", {0, 1, 0, 1});
    const Color glow = At(Shot(), p);
    EXPECT_GT(glow.g, 0.9f);
    EXPECT_LT(glow.r, 0.1f);

    // Half see-through white in front of the glowing box: both show.
    sun->color = Color::white();
    sun->intensity = 1;
    AddShape(Renderer::Shape::Box, {0, 0.5f, -2}, {0.6f, 0.6f, 0.1f}, {1, 1, 1, 0.5f});
    const Color mixed = At(Shot(), cam->WorldToScreenPoint({0, 0.5f, -2}, {kWidth, kHeight}));
    // Green comes from both the pane and the glow behind it, red only from the pane. If the lit
    // pane were 0.6 grey, an even blend would give green 0.3 + 0.5 = 0.8 and red 0.3, which meets
    // all three checks.
    EXPECT_GT(mixed.g, 0.6f);
    EXPECT_GT(mixed.r, 0.25f);
    EXPECT_LT(mixed.r, mixed.g);

    // A scaled-to-nothing renderer (a hidden head) is skipped, not drawn as garbage.
    box->transform().setLocalScale({0, 0, 0});
    EXPECT_FALSE(At(Shot(), p).g > 0.9f);
}

TEST_F(WindowTest, SkyAndFogFollowTheTimeOfDay) {
    Camera* cam = BuildStage();
    AddShape(Renderer::Shape::Box, {0, 20, 400}, {60, 60, 60}, {0.9f, 0.05f, 0.05f, 1});
    cam->transform().LookAt({0, 20, 400});
    // The box stands 400 m away, so the far plane must lie beyond that or the box would be clipped
    // and the sampled point would show sky.
    cam->farClipPlane = 1000;
    struct Case {
        float exposure;
        bool fog;
        Color fogColor;
    };
    const Case cases[] = {{1, false, {}}, {0, false, {}}, {0.5f, false, {}}, {1, true, {0.8f, 0.6f, 0.2f, 1}}};
    for (const Case& c : cases) {
        RenderSettings::skyExposure = c.exposure;
        RenderSettings::fog = c.fog;
        RenderSettings::fogColor = c.fogColor;
        // Density times distance is 0.02 * 400 = 8. With the usual exponential falloff, e^-8
        // leaves about 0.03 % of the box's own colour.
        RenderSettings::fogDensity = 0.02f;
        const ScreenImage image = Shot();
        const Color sky = image.Pixel(2, 2);
        // SkyColor is asked after the settings have changed, so the expected colour belongs to
        // this case's exposure. The fog case must match it too: fog covers the far box but leaves
        // the sky alone.
        EXPECT_LT(distance(sky, GlSceneRenderer::SkyColor()), 0.02f) << c.exposure;
        const Color far = At(image, cam->WorldToScreenPoint({0, 20, 400}, {kWidth, kHeight}));
        if (c.fog) {
            EXPECT_LT(distance(far, c.fogColor), 0.05f);  // 400 m into thick fog: only fog
        } else {
            EXPECT_TRUE(Reddish(far));
            // At exposure 0 the sky may be plain black, where blue is no greater than red, so the
            // hue is checked only for a lit sky.
            if (c.exposure > 0) {
                EXPECT_GT(sky.b, sky.r);
            }
        }
    }
    // Night is darker than day.
    RenderSettings::fog = false;
    RenderSettings::skyExposure = 1;
    const float day = Shot().Pixel(2, 2).b;
    RenderSettings::skyExposure = 0;
    EXPECT_LT(Shot().Pixel(2, 2).b, day * 0.3f);
}

TEST_F(WindowTest, TheMainCameraAndItsFieldOfViewChooseThePicture) {
    Camera* cam = BuildStage();
    AddShape(Renderer::Shape::Box, {0, 0.5f, 0}, {1, 1, 1}, {0.9f, 0.05f, 0.05f, 1});
    const int wide = countPixels(Shot(), Reddish);
    cam->fieldOfView = 30;
    const int narrow = countPixels(Shot(), Reddish);
    EXPECT_GT(wide, 100);
    // Going from 60 to 30 degrees enlarges each side by tan 30 / tan 15, about 2.15, and the area
    // by about 4.6. A factor of 3 leaves room for perspective and edges.
    EXPECT_GT(narrow, wide * 3);  // half the angle: about four times the area

    // A deeper camera looking at the sky: the tagged one still wins, until it loses its tag.
    GameObject* other = GameObject::Create("Other");
    other->transform().setPosition({0, 1, -6});
    // This camera looks about 72 degrees upwards, so the red box is out of its view. The count of
    // red pixels thus tells which camera drew the frame.
    other->transform().LookAt({0, 50, 10});
    other->AddComponent<Camera>()->depth = 5;
    EXPECT_GT(countPixels(Shot(), Reddish), 100);
    cam->gameObject()->tag = "Untagged";
    EXPECT_EQ(countPixels(Shot(), Reddish), 0);
    // With the deeper camera gone, the first one draws again although it is still untagged: the
    // tag gives precedence but is not required.
    other->SetActive(false);
    EXPECT_GT(countPixels(Shot(), Reddish), 100);
}

TEST_F(WindowTest, OfTwoShapesSharingACentreTheSameOneShowsWhateverElseIsHidden) {
    // Two boxes in one place, as a rim sits in its tyre: their faces are at the same depth.
    Camera* cam = BuildStage();
    AddShape(Renderer::Shape::Box, {0, 0.5f, 0}, {1, 1, 1}, {0.9f, 0.05f, 0.05f, 1});
    AddShape(Renderer::Shape::Box, {0, 0.5f, 0}, {1, 1, 1}, {0.05f, 0.05f, 0.9f, 1});
    // Enough other boxes, nearer and farther, that the draw list is long and gets shuffled.
    std::vector<Renderer*> others;
    for (int i = 0; i < 80; ++i) {
        // 37 and 80 share no factor, so the boxes take each of the 80 steps once, in scattered
        // order: 0, 37, 74, 31 and so on, or 0, 4.625, 9.25, 3.875 m. Creation order is therefore
        // not depth order. Standing 3 m to either side, they stay clear of the sampled centre.
        const float along = static_cast<float>((i * 37) % 80) / 8.0f;  // 0 to 10 m ahead of the camera
        others.push_back(AddShape(Renderer::Shape::Box, {i % 2 ? -3.0f : 3.0f, 0.3f, along - 5.0f}, {0.2f, 0.2f, 0.2f},
                                  {0.9f, 0.9f, 0.1f, 1}));
    }
    const glm::vec3 p = cam->WorldToScreenPoint({0, 0.5f, 0}, {kWidth, kHeight});
    // Either colour is accepted here. What counts is that the choice between the two boxes never
    // changes afterwards.
    const Color first = At(Shot(), p);
    for (unsigned pattern = 1; pattern < 24; ++pattern) {
        // Hides a different scattered set for each pattern. Pattern 1 hides the boxes whose
        // remainder is 0 or 1, such as 19 and 23; pattern 10 hides 11 remainders of 29, and
        // pattern 11 just one.
        for (size_t i = 0; i < others.size(); ++i) others[i]->setEnabled(((i * 7 + pattern * 13) % 29) > pattern % 11);
        const Color seen = At(Shot(1), p);
        EXPECT_LT(distance(seen, first), 0.02f) << "hidden pattern " << pattern;
    }
}

TEST_F(WindowTest, AntiAliasingStillDrawsTheScene) {
    Camera* cam = BuildStage();
    AddShape(Renderer::Shape::Box, {0, 0.5f, 0}, {1, 1, 1}, {0.9f, 0.05f, 0.05f, 1});
    const glm::vec3 p = cam->WorldToScreenPoint({0, 0.5f, 0}, {kWidth, kHeight});
    // The order switches smoothing on, off and on again within one window, so changes in both
    // directions are covered.
    for (int samples : {4, 0, 2}) {
        QualitySettings::antiAliasing = samples;
        EXPECT_TRUE(Reddish(At(Shot(), p))) << samples;
    }
}

TEST_F(WindowTest, WidgetsAreDrawnAtTheirRectsAndHiddenOnesAreNot) {
    BuildStage();
    GameObject* top = canvas();
    Image* panel = widgetAt<Image>(top, "Panel", {10, 10}, {80, 40});
    panel->color = {0, 0, 1, 1};
    Image* bar = widgetAt<Image>(top, "Bar", {200, 200}, {100, 20});
    bar->color = {0, 1, 0, 1};
    bar->fillMethod = Image::FillMethod::Horizontal;
    // The bar spans x 200 to 300, so half a fill ends at 250. The samples below at 225 and 275
    // fall on either side of that edge.
    bar->fillAmount = 0.5f;
    Button* button = widgetAt<Button>(top, "Button", {300, 20}, {120, 40});

    ScreenImage image = Shot();
    // The layout both the drawing and the pointer use says where the panel is.
    const std::vector<LaidOutWidget> layout = RectLayout::Layout({kWidth, kHeight});
    ASSERT_NE(RectLayout::Find(layout, panel->gameObject()), nullptr);
    EXPECT_EQ(RectLayout::Find(layout, panel->gameObject())->rect, (UIRect{{10, 10}, {90, 50}}));
    EXPECT_LT(distance(At(image, {50, 30}), {0, 0, 1, 1}), 0.02f);
    EXPECT_GT(distance(At(image, {95, 30}), {0, 0, 1, 1}), 0.3f);  // just outside
    EXPECT_LT(distance(At(image, {225, 210}), {0, 1, 0, 1}), 0.02f);  // the filled half
    EXPECT_GT(distance(At(image, {275, 210}), {0, 1, 0, 1}), 0.3f);   // the empty half
    const Color face = At(image, {360, 40});
    EXPECT_LT(distance(face, {face.r, face.r, face.r, 1}), 0.1f);  // a plain grey button face
    EXPECT_GT(distance(face, At(Shot(), {360, 100})), 0.1f);

    // Hidden: a CanvasGroup at alpha 0, a disabled Canvas.
    CanvasGroup* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0;
    image = Shot();
    EXPECT_GT(distance(At(image, {50, 30}), {0, 0, 1, 1}), 0.3f);
    // The group is made visible again first, so that only the disabled canvas can explain the
    // panel's absence in the next picture.
    group->alpha = 1;
    top->GetComponent<Canvas>()->setEnabled(false);
    image = Shot();
    EXPECT_GT(distance(At(image, {50, 30}), {0, 0, 1, 1}), 0.3f);
    EXPECT_GT(distance(At(image, {225, 210}), {0, 1, 0, 1}), 0.3f);
    (void)button;
}

TEST_F(WindowTest, RichTextMarkupChangesTheInk) {
    // White text on a black panel; the "ink" is the bright pixels in the text's rect.
    GameObject* top = canvas();
    // The panel is created before the label, so it lies behind it. It fills the window because the
    // ink is counted over the whole picture.
    Image* back = widgetAt<Image>(top, "Back", {0, 0}, {kWidth, kHeight});
    back->color = Color::black();
    Text* text = widgetAt<Text>(top, "Label", {20, 100}, {440, 120});
    text->fontSize = Units(24);
    text->color = Color::white();
    struct Ink {
        // These start values let the first ink pixel set both top and bottom. If there is no ink,
        // top stays below bottom on the screen, so the second pass runs over no rows and the
        // averages remain 0.
        int count = 0, green = 0, top = 100000, bottom = -1;
        double upperX = 0, lowerX = 0;
        int upper = 0, lower = 0;
    };
    auto ink = [&](const std::string& markup) {
        text->text = markup;
        const ScreenImage image = Shot();
        Ink out;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const Color c = image.Pixel(x, y);
                // Green is the channel that white and #00FF00 share at full strength, so both
                // count as ink. The low red below then tells green letters from white ones.
                if (c.g < 0.5f) continue;
                ++out.count;
                if (c.r < 0.3f) ++out.green;
                out.top = std::min(out.top, y);
                out.bottom = std::max(out.bottom, y);
            }
        const int mid = (out.top + out.bottom) / 2;
        for (int y = out.top; y <= out.bottom; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.Pixel(x, y).g >= 0.5f) {
                    // Rows count from the top, so a smaller y is the upper half. Ink on rows 100
                    // to 119 gives mid 109: rows 100 to 108 are upper, 109 to 119 lower.
                    if (y < mid) out.upperX += x, ++out.upper;
                    else out.lowerX += x, ++out.lower;
                }
        if (out.upper) out.upperX /= out.upper;
        if (out.lower) out.lowerX /= out.lower;
        return out;
    };
    const Ink plain = ink("IIIIII");
    ASSERT_GT(plain.count, 50);
    EXPECT_NEAR(plain.upperX, plain.lowerX, 1.0);
    EXPECT_GT(ink("<b>IIIIII</b>").count, plain.count * 1.3);
    const Ink italic = ink("<i>IIIIII</i>");
    EXPECT_GT(italic.upperX, italic.lowerX + 1.5);  // slanted to the right at the top
    const Ink green = ink("<color=#00FF00>IIIIII</color>");
    EXPECT_GT(green.green, plain.count / 2);
    // The size tag takes canvas units just as fontSize does, so 48 pixels are converted first.
    // That is twice the plain 24, and 1.6 leaves room for rounding.
    const Ink big = ink("<size=" + std::to_string(static_cast<int>(Units(48))) + ">IIIIII</size>");
    EXPECT_GT(big.bottom - big.top, (plain.bottom - plain.top) * 1.6);
    // Unknown tags are text, so they show.
    EXPECT_GT(ink("IIIIII<u>").count, plain.count);
}

// The language list names Japanese and Chinese in their own letters: drawn as those letters from
// the first frame they show, not as "?".
TEST_F(WindowTest, JapaneseAndChineseNamesAreDrawnInTheirOwnLetters) {
    GameObject* top = canvas();
    widgetAt<Image>(top, "Back", {0, 0}, {kWidth, kHeight})->color = Color::black();
    Text* text = widgetAt<Text>(top, "Label", {20, 100}, {440, 120});
    text->fontSize = Units(32);
    text->color = Color::white();
    auto picture = [&](const char* utf8) {
        text->text = utf8;
        return Shot(1);
    };
    auto inkDiffers = [](const ScreenImage& a, const ScreenImage& b) {
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) n += (a.Pixel(x, y).g >= 0.5f) != (b.Pixel(x, y).g >= 0.5f);
        return n;
    };
    const ScreenImage names = picture("日本語 中文");
    EXPECT_TRUE(window().fonts().Covers(U'語'));
    // The question marks are grouped three and two, like the names. Had the letters fallen back to
    // "?", the two pictures would match and the difference would be near 0.
    const ScreenImage questions = picture("??? ??");
    EXPECT_GT(inkDiffers(names, questions), 200) << "the names are not question marks";
    EXPECT_EQ(inkDiffers(names, picture("日本語 中文")), 0) << "the same letters the next time";
}

TEST_F(WindowTest, TheCrossHairShowsWhileTheCursorIsLocked) {
    BuildStage();
    // Samples 6 pixels right of the centre, on the horizontal arm. The check before locking shows
    // that the scene itself is not already that bright there.
    auto arm = [] { return Shot().Pixel(kWidth / 2 + 6, kHeight / 2); };
    EXPECT_LT(arm().r, 0.9f);
    Cursor::lockState = Cursor::LockMode::Locked;
    const Color c = arm();
    EXPECT_GT(std::min({c.r, c.g, c.b}), 0.85f);
    Cursor::lockState = Cursor::LockMode::None;
    EXPECT_LT(arm().r, 0.9f);
}

TEST_F(WindowTest, AScreenshotFileHoldsTheFrameTopRowFirst) {
    Camera* cam = BuildStage();
    AddShape(Renderer::Shape::Box, {0, 0.5f, 0}, {1, 1, 1}, {0.9f, 0.05f, 0.05f, 1});
    GameObject* top = canvas();
    widgetAt<Image>(top, "Corner", {0, 0}, {40, 30})->color = {1, 0, 1, 1};  // bottom-left corner
    const ScreenImage image = Shot();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "torvane_window_test" / "shot.png";
    std::string why;
    ASSERT_TRUE(WritePng(image, file, &why)) << why;
    const ScreenImage back = ReadPng(file);
    ASSERT_EQ(back.width, kWidth);
    ASSERT_EQ(back.height, kHeight);
    // PNG is lossless, so each byte must survive, alpha included. This alone would not notice a
    // picture captured upside down, which is why the corner is looked for by row below.
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_LT(distance(back.Pixel(5, kHeight - 5), {1, 0, 1, 1}), 0.02f);  // near the last row
    EXPECT_GT(distance(back.Pixel(5, 5), {1, 0, 1, 1}), 0.3f);
    // The file is not blank: the red box is where the camera sees it, the sky above.
    EXPECT_TRUE(Reddish(At(back, cam->WorldToScreenPoint({0, 0.5f, 0}, {kWidth, kHeight}))));
    EXPECT_LT(distance(back.Pixel(kWidth / 2, 0), GlSceneRenderer::SkyColor()), 0.02f);
    std::filesystem::remove_all(file.parent_path());
}
