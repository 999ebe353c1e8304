// The inspection report as the town builds it, in the real window: its first page and, after the
// page is turned with the next-page button, its second. Every text of a page must be drawn where
// it stands, in colours that read on the report's paper, inside the report and clear of the
// others. Both pages are written as PNGs (torvane_inspection_report/) for a person to look at.

#include <filesystem>
#include <string>
#include <vector>

#include "game/cars/car_data.h"
#include "game/scenes/scene_widgets.h"
#include "game/scenes/trading_interface.h"
#include "game/trading/expertise_raport.h"
#include "platform/backend/sdl/screenshot.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/widgets/book.h"
#include "platform/widgets/text.h"
#include "platform/widgets/ui_query.h"
#include "window_fixture.h"

namespace {
// Clearly darker than the paper (about 0.9 bright); white print would be brighter than it.
bool Ink(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b < 0.6f; }
bool Red(Color c) { return c.r > 0.45f && c.r > c.g + 0.25f && c.r > c.b + 0.25f; }
bool Green(Color c) { return c.g > c.r + 0.12f && c.g > c.b + 0.1f; }

template <class Pred>
int Count(const ScreenImage& image, const UIRect& rect, Pred pred) {
    int n = 0;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y)
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); ++x)
            n += pred(image.Pixel(x, image.height - 1 - y));  // rects have a bottom-left origin
    return n;
}

bool Overlap(const UIRect& a, const UIRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// What a lying seller claims: 12,000 km fewer and the damage hidden.
struct Records {
    CarData real, claimed;
    Records() {
        real.model = "Riyo";
        real.mileage = 84000;
        real.year = 2011;
        real.damageValue = 30;
        real.paintValue = 10;
        real.plateNumber = "34 TV 210";
        real.specialID = "K7Q";
        claimed = CarData::CreateCopyData(real);
        claimed.mileage = 72000;
        claimed.damageValue = 0;
    }
};
}  // namespace

class WindowInspectionReportTest : public WindowTest {
protected:
    static std::filesystem::path Folder() {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "torvane_inspection_report";
        std::filesystem::create_directories(dir);
        return dir;
    }

    // The texts of a page that hold something: each drawn in its rect, inside the report and
    // apart from the others.
    static void ExpectPageReadable(const ScreenImage& image, GameObject* report, GameObject* page) {
        const std::vector<LaidOutWidget> layout = RectLayout::Layout({kWidth, kHeight});
        const LaidOutWidget* paper = RectLayout::Find(layout, report);
        ASSERT_NE(paper, nullptr);
        std::vector<std::pair<Text*, UIRect>> texts;
        for (Text* text : page->GetComponentsInChildren<Text>()) {
            if (text->text.empty()) continue;
            const LaidOutWidget* at = RectLayout::Find(layout, text->gameObject());
            ASSERT_NE(at, nullptr) << text->gameObject()->name() << " is not shown";
            texts.emplace_back(text, at->rect);
        }
        ASSERT_GT(texts.size(), 10u);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto& [text, rect] = texts[i];
            const std::string what = text->gameObject()->transform().parent()->gameObject()->name() + "/" +
                                     text->gameObject()->name() + " '" + text->text + "'";
            EXPECT_TRUE(paper->rect.Contains(rect.min) && paper->rect.Contains(rect.max)) << what << " leaves the report";
            const auto readable = [](Color c) { return Ink(c) || Red(c) || Green(c); };
            EXPECT_GT(Count(image, rect, readable), 5) << what << " does not read on the paper";
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(Overlap(rect, texts[j].second))
                    << what << " overlaps " << texts[j].first->gameObject()->name() << " '" << texts[j].first->text << "'";
        }
    }

    static UIRect RectOf(const std::string& path) {
        const std::vector<LaidOutWidget> layout = RectLayout::Layout({kWidth, kHeight});
        const LaidOutWidget* at = RectLayout::Find(layout, UIQuery::Find(path));
        return at ? at->rect : UIRect{};
    }
};

TEST_F(WindowInspectionReportTest, BothPagesReadOnThePaperAndTheLiesShowRed) {
    // The shipped English texts: the longest of them must fit their columns too.
    ASSERT_TRUE(Localization::Load());
    GameObject* canvas = SceneWidgets::MakeCanvas("GameCanvas");
    BuildCarBuyInterface(&canvas->transform());
    ExpertiseRaport* report = FindObjectOfType<ExpertiseRaport>(true);
    ASSERT_NE(report, nullptr);
    const Records records;
    report->Init(records.real, records.claimed);
    report->gameObject()->SetActive(true);
    EXPECT_FALSE(report->IsResultOK);

    const std::string page0 = "GameCanvas/ExpertiseRaport/page0/";
    ScreenImage first = Shot();
    EXPECT_TRUE(WritePng(first, Folder() / "page1.png"));
    ExpectPageReadable(first, report->gameObject(), UIQuery::Find("GameCanvas/ExpertiseRaport/page0"));
    // The real mileage stands in red where the seller's word differs; a true row is green.
    EXPECT_EQ(UIQuery::TextOf(page0 + "row_Mileage/current"), "72,000");
    EXPECT_GT(Count(first, RectOf(page0 + "row_Mileage/result"), Red), 12);
    EXPECT_GT(Count(first, RectOf(page0 + "row_Damage/state"), Red), 12);
    EXPECT_GT(Count(first, RectOf(page0 + "row_Year/result"), Green), 12);
    EXPECT_EQ(Count(first, RectOf(page0 + "row_Year/result"), Red), 0);

    std::string why;
    ASSERT_TRUE(UIQuery::Click("GameCanvas/ExpertiseRaport/nextPageButton", &why)) << why;
    for (int frame = 0; frame < 2000 && report->book->isTurning(); ++frame) Shot(1);
    ASSERT_EQ(report->book->currentPage(), 1);
    ScreenImage second = Shot();
    EXPECT_TRUE(WritePng(second, Folder() / "page2.png"));
    ExpectPageReadable(second, report->gameObject(), UIQuery::Find("GameCanvas/ExpertiseRaport/page1"));
    // The first page is gone: its rows are no longer drawn.
    EXPECT_EQ(RectOf(page0 + "row_Mileage/result"), UIRect{});
    EXPECT_EQ(UIQuery::TextOf("GameCanvas/ExpertiseRaport/page1/specialIDText"), "K7Q");
}
