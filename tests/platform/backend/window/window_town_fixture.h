#pragma once
// The real town in the window: the game booted in a fresh data folder, the town loaded and past
// its start, and helpers that keep each picture under the test's own output folder and check that
// the texts of a panel are drawn where they belong.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "game/frame/cash_manager.h"
#include "game/frame/time_seams.h"
#include "game/player/tutorial_manager.h"
#include "game/scenes/game_scenes.h"
#include "platform/backend/sdl/screenshot.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/prefs.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/services/store_client.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "window_fixture.h"

class WindowTownTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = std::filesystem::temp_directory_path() / ("torvane_window_town_" + std::to_string(::getpid()) + "_" + test);
        std::filesystem::remove_all(folder_);
        Application::SetPersistentDataPath(folder_);
        Prefs::Reset();
        TimeSeams::Reset();
        StoreClient::Reset();
        CashManager::Reset();
        TutorialManager::skipTutorial = skipTutorial_;
        ASSERT_TRUE(BootGame());
        ASSERT_TRUE(SceneManager::LoadScene(kTownScene));
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        Engine::Get().RunSeconds(5);  // the start's own notices are gone by now (drawn meanwhile)
        // The town's settings may have asked for another size: each test says its own.
        Screen::SetResolution(1280, 720, false);
        Shot(1);
    }
    void TearDown() override {
        WindowTest::TearDown();
        TutorialManager::skipTutorial = false;
        CashManager::Reset();
        StoreClient::Reset();
        TimeSeams::Reset();
        Prefs::Reset();
        Application::SetPersistentDataPath({});
        std::filesystem::remove_all(folder_);
    }

    // The town as after the tutorial, unless a test says otherwise before SetUp.
    bool skipTutorial_ = true;

    static bool RunUntilLog(std::string_view text, double limit = 30) {
        for (double waited = 0; waited < limit && !Log::Contains(text); waited += Engine::kHeadlessFrameStep)
            Engine::Get().Frame();
        return Log::Contains(text);
    }

    // The picture kept for a look by eye: <working folder>/window_shots/<suite>.<test>/<name>.png.
    static void Keep(const ScreenImage& image, const std::string& name) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::filesystem::path file = std::filesystem::current_path() / "window_shots" /
                                           (std::string(info->test_suite_name()) + "." + info->name()) / (name + ".png");
        std::string why;
        EXPECT_TRUE(WritePng(image, file, &why)) << why;
    }

    // Every shown, non-empty text below `root` that no opaque image in front of it covers, with
    // where the layout puts it.
    static std::vector<LaidOutWidget> ShownTexts(GameObject* root, glm::vec2 screen) {
        const std::vector<LaidOutWidget> layout = RectLayout::Layout(screen);
        auto below = [root](const GameObject* go) {
            for (const Transform* t = &go->transform(); t; t = t->parent())
                if (t->gameObject() == root) return true;
            return false;
        };
        auto covered = [&](size_t at) {
            const UIRect& r = layout[at].rect;
            for (size_t i = at + 1; i < layout.size(); ++i) {
                const Image* image = layout[i].object->GetComponent<Image>();
                const UIRect& c = layout[i].rect;
                if (image && image->enabled() && image->color.a * layout[i].alpha > 0.98f && c.min.x <= r.min.x &&
                    c.min.y <= r.min.y && c.max.x >= r.max.x && c.max.y >= r.max.y)
                    return true;
            }
            return false;
        };
        std::vector<LaidOutWidget> out;
        for (size_t i = 0; i < layout.size(); ++i) {
            const LaidOutWidget& w = layout[i];
            const Text* text = w.object->GetComponent<Text>();
            if (!text || !text->enabled() || text->plainText().empty() || w.alpha < 0.5f) continue;
            if (below(w.object) && !covered(i)) out.push_back(w);
        }
        return out;
    }

    // Draws the screen with and without the texts below `root`: each must put ink inside its own
    // rect, none outside every text's rect, all on screen, and no two may share room. Returns the
    // picture with the texts, which is kept as `name`.
    static ScreenImage CheckTexts(GameObject* root, const std::string& name, int minTexts) {
        const glm::vec2 screen(Screen::width(), Screen::height());
        Shot(3);  // new letters reach the font atlas on the frame after they are first asked for
        // The world stands still between the two pictures, so only the texts tell them apart.
        const float scale = Time::timeScale();
        Time::setTimeScale(0);
        const std::vector<LaidOutWidget> texts = ShownTexts(root, screen);
        EXPECT_GE(static_cast<int>(texts.size()), minTexts) << name;
        const ScreenImage with = Shot();
        Keep(with, name);
        std::vector<std::string> saved;
        for (const LaidOutWidget& w : texts) {
            Text* t = w.object->GetComponent<Text>();
            saved.push_back(t->text);
            t->text.clear();
        }
        const ScreenImage without = Shot();
        for (size_t i = 0; i < texts.size(); ++i) texts[i].object->GetComponent<Text>()->text = saved[i];
        Time::setTimeScale(scale);

        auto label = [](const LaidOutWidget& w) { return w.object->name() + " \"" + w.object->GetComponent<Text>()->plainText() + "\""; };
        std::vector<int> ink(texts.size(), 0);
        int stray = 0;
        for (int row = 0; row < with.height; ++row)
            for (int x = 0; x < with.width; ++x) {
                const Color a = with.Pixel(x, row), b = without.Pixel(x, row);
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.15f) continue;
                const glm::vec2 p(x + 0.5f, with.height - 1 - row + 0.5f);  // bottom-left origin
                bool inside = false;
                for (size_t i = 0; i < texts.size(); ++i) {
                    UIRect r = texts[i].rect;
                    r.min -= glm::vec2(2);
                    r.max += glm::vec2(2);
                    if (r.Contains(p)) ++ink[i], inside = true;
                }
                stray += !inside;
            }
        EXPECT_LT(stray, 20) << name << ": letters drawn outside every text's rect (clipped or spilling)";
        for (size_t i = 0; i < texts.size(); ++i) {
            const UIRect& r = texts[i].rect;
            const std::string plain = texts[i].object->GetComponent<Text>()->plainText();
            const int letters = static_cast<int>(std::count_if(plain.begin(), plain.end(), [](char c) { return c != ' '; }));
            EXPECT_GT(ink[i], std::min(15, 3 * letters)) << name << ": " << label(texts[i]) << " shows no letters";
            EXPECT_TRUE(r.min.x >= -1 && r.min.y >= -1 && r.max.x <= screen.x + 1 && r.max.y <= screen.y + 1)
                << name << ": " << label(texts[i]) << " is off the screen";
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const UIRect& o = texts[j].rect;
                const glm::vec2 lo = glm::max(r.min, o.min), hi = glm::min(r.max, o.max);
                const glm::vec2 shared = glm::max(hi - lo, glm::vec2(0));
                EXPECT_LT(shared.x * shared.y, 0.1f * std::min(r.size().x * r.size().y, o.size().x * o.size().y) + 1)
                    << name << ": " << label(texts[i]) << " overlaps " << label(texts[j]);
            }
        }
        return with;
    }

    std::filesystem::path folder_;
};
