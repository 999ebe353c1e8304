/*
 * Fills the tablet's empty page objects with widgets and wires them to the component that runs
 * each page. A builder adds the component to its page, creates the texts, images and slots, and
 * stores them in the component's fields; BuildPostExtras instead extends a post panel it is given.
 * Clicks travel back through lambdas that hold plain pointers to those components or to the
 * tablet's opener, so these must live as long as the buttons. Slots, web pages and the gallery
 * start hidden, and many texts start empty, for the components to fill and show.
 */
#include "game/scenes/tablet_pages.h"

#include <string>

#include "game/frame/skill_data.h"
#include "game/scenes/scene_widgets.h"
#include "game/trading/get_photos_panel.h"
#include "game/trading/show_car_price.h"
#include "game/trading/tablet_car_sale_site.h"
#include "game/trading/tablet_car_slot.h"
#include "game/trading/tablet_main_menu.h"
#include "game/trading/tablet_photo_slot.h"
#include "game/trading/tablet_post_panel.h"
#include "game/trading/tablet_tax_panel.h"
#include "game/trading/tablet_web_site.h"
#include "game/ui/panel_opener.h"
#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {

constexpr int kCarSlots = 8;
constexpr int kPostPhotos = 4;
constexpr int kGallerySlots = 12;
// Numbers handed to the tablet's PanelOpener, so they have to agree with the order of its pages;
// moving a page there means changing its number here.
constexpr int kSitePage = 3, kTaxPage = 4, kWebPage = 5, kFeedbackPage = 2;

Image* MakeImage(Transform* parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    auto* image = GameObject::Create(name, parent)->AddComponent<Image>();
    image->anchoredPosition = at;
    image->sizeDelta = size;
    return image;
}

// Starts empty because the owning component writes the text; only the place and the width are
// settled here.
Text* Label(Transform* parent, const std::string& name, glm::vec2 at, float width = 300) {
    return SceneWidgets::MakeText(parent, name, "", at, {width, 36}, 24);
}

struct WebPageText {
    std::string url, title, text;
};

// A file that cannot be read or has the wrong form gives an empty list and a log entry, and
// BuildWebPage then creates neither pages nor links.
std::vector<WebPageText> ShippedWebPages() {
    std::vector<WebPageText> pages;
    const auto file = Application::contentPath() / "trading" / "tablet_web_pages.json";
    const auto text = Files::ReadAll(file);
    std::string error;
    // When the file could not be read at all, nothing is parsed and `error` stays empty, so the
    // log line then names just the file.
    const std::optional<Json> json = text ? ParseJson(*text, &error) : std::nullopt;
    // The tests run in this order so that "pages" is looked up only in an object known to contain
    // it.
    if (!json || !json->is_object() || !json->contains("pages") || !(*json)["pages"].is_array()) {
        Log::Error("Tablet: cannot read " + file.string() + " " + error + "; the web pages are empty");
        return pages;
    }
    for (const Json& p : (*json)["pages"]) {
        // A skipped entry leaves no gap: an object, a number and another object give pages 0 and
        // 1. Absent keys turn into empty strings.
        if (!p.is_object()) continue;
        pages.push_back({p.value("url", std::string()), p.value("title", std::string()), p.value("text", std::string())});
    }
    return pages;
}

}  // namespace

void TabletPages::BuildHome(Transform* page, PanelOpener* tabletPages) {
    auto* home = page->gameObject()->AddComponent<Tablet_MainMenu>();
    home->officeNameText = SceneWidgets::MakeText(page, "officeNameText", "", {0, 250}, {1000, 60}, 40);
    const struct {
        const char* name;
        const char* label;
        int page;
    } sites[] = {{"carSaleSiteButton", "Car sale site", kSitePage},
                 {"taxSiteButton", "Taxes", kTaxPage},
                 {"webSiteButton", "Web", kWebPage},
                 {"feedbackSiteButton", "Feedback", kFeedbackPage},
                 {"decorationSiteButton", "Decoration", PanelOpener::kDecorationPage}};
    // Five buttons 90 apart stand at 100, 10, -80, -170 and -260.
    float y = 100;
    for (const auto& site : sites) {
        // The lambda outlives the loop, so it takes the page number by value and not a reference
        // to the table row.
        const int target = site.page;
        SceneWidgets::MakeButton(page, site.name, site.label, {0, y}, {400, 64},
                                 [tabletPages, target] { tabletPages->OpenPanel(target); });
        y -= 90;
    }
}

void TabletPages::BuildCarSaleSite(Transform* page, PanelOpener* tabletPages, Tablet_PostPanel* post) {
    auto* site = page->gameObject()->AddComponent<Tablet_CarSaleSite>();
    site->panelOpener = tabletPages;
    site->postPanel = post;
    // Each row ties a button to the field that receives its label, through a pointer to member.
    // The row's position is also the category number given to SetCategory, so the rows cannot be
    // reordered freely.
    const struct {
        const char* button;
        const char* label;
        Ref<Text> Tablet_CarSaleSite::*text;
    } categories[] = {{"allCarsButton", "leftAllCars", &Tablet_CarSaleSite::leftAllCars},
                      {"salesCarsButton", "leftSalesCar", &Tablet_CarSaleSite::leftSalesCar},
                      {"notSalesCarsButton", "leftNotSalesCar", &Tablet_CarSaleSite::leftNotSalesCar}};
    for (int c = 0; c < 3; ++c) {
        Button* b = SceneWidgets::MakeButton(page, categories[c].button, "", {-560, 250.0f - 90 * c}, {260, 64},
                                             [site, c] { site->SetCategory(c); });
        // MakeButton returns the button, not its label, so the label is fetched by the child name
        // it uses. The site gets the Text to write to, as the button was made with an empty
        // caption.
        site->*categories[c].text = b->transform().Find("Text")->gameObject()->GetComponent<Text>();
    }
    site->noHaveCarText =
        SceneWidgets::MakeText(page, "noHaveCarText", "You have no cars yet.", {150, 0}, {800, 40})->gameObject();
    for (int i = 0; i < kCarSlots; ++i) {
        // Two columns, filled row by row: slot 5 has column 1 and row 2, so it stands at x = -200
        // + 500 = 300 and y = 280 - 340 = -60. The integer division is what picks the row.
        const glm::vec2 at{-200.0f + 500 * (i % 2), 280.0f - 170 * (i / 2)};
        GameObject* box = SceneWidgets::MakePanel(page, "carSlot" + std::to_string(i), at, {480, 160});
        auto* slot = box->AddComponent<Tablet_CarSlot>();
        Transform* s = &box->transform();
        slot->stateBar = MakeImage(s, "stateBar", {-235, 0}, {10, 160});
        slot->carIcon = MakeImage(s, "carIcon", {-160, 10}, {120, 120});
        slot->carColor = MakeImage(s, "carColor", {-160, -65}, {120, 16});
        slot->carName = Label(s, "carName", {80, 60});
        slot->carInfo = Label(s, "carInfo", {80, 28});
        slot->carYear = Label(s, "carYear", {0, -4}, 140);
        slot->carKM = Label(s, "carKM", {150, -4}, 140);
        slot->carState = Label(s, "carState", {80, -45});
        // The slot and the button belong to the same box, so the plain pointer in the lambda stays
        // valid for as long as the button does.
        SceneWidgets::MakeButton(s, "sellButton", "Post", {180, -55}, {110, 44}, [slot] { slot->Click_SellButton(); });
        site->carSlots.push_back(slot);
        // Hidden until there is a car to show; the site reaches the box through the slot it has
        // just stored.
        box->SetActive(false);
    }
}

void TabletPages::BuildTaxPage(Transform* page) {
    auto* tax = page->gameObject()->AddComponent<Tablet_TaxPanel>();
    // Each row gives the widget name, the caption and the field for the amount. A new tax line
    // needs one more row here and a matching Ref<Text> in the panel.
    const struct {
        const char* name;
        const char* label;
        Ref<Text> Tablet_TaxPanel::*text;
    } rows[] = {{"officeTax", "Office tax", &Tablet_TaxPanel::officeTax},
                {"carText", "Car tax", &Tablet_TaxPanel::carText},
                {"bankText", "Bank tax", &Tablet_TaxPanel::bankText},
                {"employeeText", "Employee tax", &Tablet_TaxPanel::employeeText},
                {"totalText", "Total", &Tablet_TaxPanel::totalText}};
    float y = 250;
    for (const auto& row : rows) {
        SceneWidgets::MakeText(page, std::string(row.name) + "Label", row.label, {-200, y}, {350, 40});
        // The dash stands in until the panel writes an amount. The caption beside it is not
        // stored, since it stays the same.
        tax->*row.text = SceneWidgets::MakeText(page, row.name, "-", {200, y}, {350, 40});
        y -= 70;
    }
    // The loop leaves y one step below the last row: 250 less five steps of 70 is -100, which puts
    // the button at -140. It moves down by itself when a row is added.
    SceneWidgets::MakeButton(page, "payAllTaxButton", "Pay all taxes", {0, y - 40}, {360, 64},
                             [tax] { tax->PayToAllTax(); });
}

void TabletPages::BuildWebPage(Transform* page) {
    auto* web = page->gameObject()->AddComponent<Tablet_WebSite>();
    web->urlText = SceneWidgets::MakeText(page, "urlText", "", {0, 330}, {1200, 40});
    GameObject* loading = SceneWidgets::MakePanel(page, "loadingPage", {0, 0}, {1200, 500});
    web->loadingPage = loading;
    SceneWidgets::MakeText(&loading->transform(), "loadingText", "Loading...", {0, 60}, {600, 40});
    web->loadingBar = MakeImage(&loading->transform(), "loadingBar", {0, 0}, {800, 24});
    // Lets the bar show progress by its filled part, without a change of size.
    web->loadingBar->fillMethod = Image::FillMethod::Horizontal;
    loading->SetActive(false);
    GameObject* pagesRoot = SceneWidgets::MakePanel(page, "pages", {0, -20}, {1200, 560});
    // The web pages have an opener of their own, apart from the tablet's, so switching between
    // them leaves the tablet on this page.
    auto* opener = pagesRoot->AddComponent<PanelOpener>();
    opener->onEnableOpener = false;  // the site opens its pages after loading them
    web->panelOpener = opener;
    const std::vector<WebPageText> shipped = ShippedWebPages();
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        GameObject* p = SceneWidgets::MakePanel(&pagesRoot->transform(), "webPage" + std::to_string(i), {0, 0}, {1200, 500});
        SceneWidgets::MakeText(&p->transform(), "title", shipped[i].title, {0, 180}, {1100, 50}, 36);
        SceneWidgets::MakeText(&p->transform(), "body", shipped[i].text, {0, 0}, {1100, 200});
        p->SetActive(false);
        // Panels and urls grow together, so one index names the same page in both and in the
        // link's OpenPage call. Adding to one list alone would shift them against each other.
        opener->panels.push_back(p);
        web->urls.push_back(shipped[i].url);
        const int index = static_cast<int>(i);
        // Links hang on the tablet page and not on the web page they open, so they stay visible
        // while pages change. The first three stand at x = -400, 0 and 400.
        SceneWidgets::MakeButton(page, "link" + std::to_string(i), shipped[i].title, {-400.0f + 400 * index, -340}, {360, 50},
                                 [web, index] { web->OpenPage(index); });
    }
}

void TabletPages::BuildPostExtras(Transform* page, Tablet_PostPanel* post) {
    post->gearsText = Label(page, "gearsText", {-300, 100}, 400);
    post->buyPriceText = Label(page, "buyPriceText", {-300, 60}, 400);
    post->masrafPriceText = Label(page, "masrafPriceText", {-300, 20}, 400);
    // Each row pairs the two fields of one condition, its read-out and its bar. The name serves as
    // the caption and as the start of the widget names, so changing it alters both.
    const struct {
        const char* name;
        Ref<Text> Tablet_PostPanel::*text;
        Ref<Image> Tablet_PostPanel::*bar;
    } conditions[] = {{"damage", &Tablet_PostPanel::damageText, &Tablet_PostPanel::damageFillAmount},
                      {"paint", &Tablet_PostPanel::paintText, &Tablet_PostPanel::paintFillAmount},
                      {"dirt", &Tablet_PostPanel::dirtText, &Tablet_PostPanel::dirtyFillAmount},
                      {"fuel", &Tablet_PostPanel::fuelText, &Tablet_PostPanel::fuelFillAmount}};
    float y = -20;
    for (const auto& c : conditions) {
        SceneWidgets::MakeText(page, std::string(c.name) + "Label", c.name, {-560, y}, {120, 32}, 22);
        post->*c.text = Label(page, std::string(c.name) + "Text", {-440, y}, 100);
        Image* bar = MakeImage(page, std::string(c.name) + "FillAmount", {-280, y}, {200, 18});
        bar->fillMethod = Image::FillMethod::Horizontal;
        // The same row decides text and bar, so the two read-outs on a line belong to the same
        // condition.
        post->*c.bar = bar;
        y -= 40;
    }
    post->tutorialText = SceneWidgets::MakeText(page, "tutorialText", "Ask less than the purchase price plus 10,000.",
                                                {0, 350}, {900, 36}, 22)
                             ->gameObject();

    // The price gauge beside the price field.
    GameObject* gaugeRoot = SceneWidgets::MakePanel(page, "showCarPrice", {590, 80}, {220, 300});
    auto* gauge = gaugeRoot->AddComponent<ShowCarPrice>();
    Transform* g = &gaugeRoot->transform();
    // The group sits on the gauge's root, so one setting can fade all the read-outs below it
    // together.
    gauge->group = gaugeRoot->AddComponent<CanvasGroup>();
    gauge->lowPriceText = Label(g, "lowPriceText", {0, 120}, 220);
    gauge->lowAverageText = Label(g, "lowAverageText", {0, 85}, 220);
    gauge->averageText = Label(g, "averageText", {0, 50}, 220);
    gauge->upAverageText = Label(g, "upAverageText", {0, 15}, 220);
    gauge->highAverageText = Label(g, "highAverageText", {0, -20}, 220);
    // The gauge keeps the marker's object and not its Image, as it does with the skill hint below.
    gauge->point = MakeImage(g, "point", {0, -90}, {8, 80})->gameObject();
    gauge->skillInfo = SceneWidgets::MakeText(g, "skillInfo", "Learn the best price skill to read the gauge.", {0, -145},
                                              {220, 30}, 18)
                           ->gameObject();
    // The skill is looked up once, while building, and handed to the gauge, which therefore needs
    // no search by name later.
    gauge->bestPriceSkill = SkillData::Shipped().GetSkill("bestPrice");
    post->showCarPrice = gauge;

    // The post's photos: a click picks one from the gallery, "x" removes it.
    GameObject* row = SceneWidgets::MakePanel(page, "postPhotos", {250, -300}, {900, 130});
    post->postPhotos = row;
    // The loop index is the photo's number throughout: the icon lands at carIcons[i], and both
    // buttons pass the same i to the post.
    for (int i = 0; i < kPostPhotos; ++i) {
        // Four photos 220 apart stand at -330, -110, 110 and 330, centred in the row.
        const glm::vec2 at{-330.0f + 220 * i, 0};
        Transform* r = &row->transform();
        Button* pick = SceneWidgets::MakeButton(r, "photo" + std::to_string(i), "", at, {200, 120},
                                                [post, i] { post->SelectPhotoSlot(i); });
        post->carIcons.push_back(MakeImage(&pick->transform(), "icon", {0, 0}, {190, 110}));
        // A sibling of the photo button, not its child, so its press has a listener of its own.
        // The offset puts it on the corner: it spans 67 to 103 across, and the photo button ends
        // at 100.
        SceneWidgets::MakeButton(r, "removePhoto" + std::to_string(i), "x", at + glm::vec2{85, 45}, {36, 36},
                                 [post, i] { post->RemovePhotoSlot(i); });
    }

    GameObject* galleryRoot = SceneWidgets::MakePanel(page, "photoPanel", {0, 0}, {1400, 760});
    auto* gallery = galleryRoot->AddComponent<GetPhotosPanel>();
    Transform* gr = &galleryRoot->transform();
    gallery->noHavePhotoText =
        SceneWidgets::MakeText(gr, "noHavePhotoText", "No photos yet: take some with the camera.", {0, 0}, {900, 40})
            ->gameObject();
    for (int i = 0; i < kGallerySlots; ++i) {
        // Six columns and two rows: slot 7 has column 1 and row 1, so it stands at x = -500 + 200
        // = -300 and y = 250 - 220 = 30. Changing the slot count alone adds rows downwards.
        const glm::vec2 at{-500.0f + 200 * (i % 6), 250.0f - 220 * (i / 6)};
        GameObject* box = SceneWidgets::MakePanel(gr, "photoSlot" + std::to_string(i), at, {180, 200});
        auto* slot = box->AddComponent<TabletPhotoSlot>();
        slot->texture = MakeImage(&box->transform(), "texture", {0, 20}, {170, 150});
        // The slot stores the button's object, so the whole button can be shown or hidden, not
        // just its press.
        slot->selectBttn =
            SceneWidgets::MakeButton(&box->transform(), "selectBttn", "Use", {-45, -80}, {80, 36}, [slot] { slot->Select(); })
                ->gameObject();
        slot->removeBttn = SceneWidgets::MakeButton(&box->transform(), "removeBttn", "Delete", {45, -80}, {80, 36},
                                                    [slot] { slot->Remove(); })
                               ->gameObject();
        gallery->photoSlots.push_back(slot);
        box->SetActive(false);
    }
    // Going back is left to the post panel, which holds the gallery as photoPanel, so the gallery
    // needs no link to the post.
    SceneWidgets::MakeButton(gr, "backButton", "Back", {0, -330}, {240, 56}, [post] { post->BackToPostPanel(); });
    post->photoPanel = gallery;
    // The gallery is larger than the pieces it shares the page with, so it stays hidden until a
    // photo is to be picked.
    galleryRoot->SetActive(false);
}
