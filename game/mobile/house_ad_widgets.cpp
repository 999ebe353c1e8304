/*
 * Chooses which game to promote, passes over the ones already installed, and runs the image and
 * video corner widgets that show it. Build lays out a widget's objects hidden, Start wires the
 * press and starts the Rotation coroutine, and each pass of Rotation picks an entry through
 * HouseAds::PickNext, stores its package id in appId and reveals the parts in steps. Download
 * reads appId at the moment of the press, so it opens the game picked last. The sequence counters
 * are static and outlive a widget, so a new widget carries on where the previous one stopped. A
 * pass that finds nothing to show destroys the widget.
 */
#include "game/mobile/house_ad_widgets.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/mobile/mobile_widgets.h"
#include "game/mobile/cross_promo_manager.h"
#include "game/mobile/nq_analysis_manager.h"
#include "game/mobile/promo_images.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/render/video_player.h"
#include "platform/services/android_activity.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/raw_image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"

namespace HouseAds {

// An empty id counts as not installed. Each call asks the device for its package list again, so an
// app installed while a widget runs is noticed at the next pick.
bool IsInstalled(const std::string& packageId) {
    if (packageId.empty()) return false;
    const std::vector<std::string> installed = AndroidActivity::InstalledPackages();
    return std::find(installed.begin(), installed.end(), packageId) != installed.end();
}

// An entry with an empty id is shown when its turn comes, but is never chosen as the replacement
// for an installed one.
int PickNext(int& seq, const std::vector<std::string>& packageIds) {
    const int count = static_cast<int>(packageIds.size());
    if (count == 0) return -1;
    // The counter outlives the list it was used with, so it may point past the end of a shorter
    // one; it then restarts at 0.
    if (seq < 0 || seq >= count) seq = 0;
    int chosen = seq;
    if (!packageIds[chosen].empty() && IsInstalled(packageIds[chosen])) {
        chosen = -1;
        // The search starts at 0, not at seq. With three entries of which only entry 1 is not
        // installed, seq 2 gives chosen 1 and leaves seq at 2, so entry 1 is shown again next
        // time.
        for (int i = 0; i < count; ++i)
            if (!packageIds[i].empty() && !IsInstalled(packageIds[i])) {
                chosen = i;
                break;
            }
        if (chosen < 0) return -1;
    }
    // With three entries, showing entry 2 wraps seq to 0.
    seq = (chosen + 1) % count;
    return chosen;
}

// Lays the widgets out for the current screen size on each call and looks the object up in the
// result. A null, inactive or unplaced object gives an empty rect.
ImmediateGui::Rect ScreenRectOf(const GameObject* object) {
    if (!object || !object->activeInHierarchy()) return {};
    const glm::vec2 screen(Screen::width(), Screen::height());
    const auto layout = RectLayout::Layout(screen);
    const LaidOutWidget* laid = RectLayout::Find(layout, object);
    if (!laid) return {};
    const UIRect r = laid->rect;
    // The layout counts y upwards from the bottom while the result counts down from the top, so
    // the rect's upper edge becomes its y. On a screen 1080 high, a rect from y 24 to 268 gives y
    // 812 and height 244.
    return {r.min.x, screen.y - r.max.y, r.size().x, r.size().y};
}

}  // namespace HouseAds

namespace {

// A missing file quietly means no lists. Parsing runs with exceptions off, so malformed text
// yields a discarded value, which fails the object check below and is logged.
nlohmann::json ShippedWidgets() {
    const auto text = Files::ReadAll(Application::contentPath() / "mobile" / "house_ad_widgets.json");
    if (!text) return nlohmann::json::object();
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("house_ad_widgets.json is not an object; the house-ad widgets have no lists");
        return nlohmann::json::object();
    }
    return doc;
}

// The member pointer names the field that receives the media text, so one reader serves both entry
// types. A missing list or one that is not an array gives an empty result, and elements that are
// not objects are skipped.
template <class Entry>
std::vector<Entry> ReadList(const char* widget, const char* mediaField, std::string Entry::*media) {
    std::vector<Entry> out;
    const nlohmann::json doc = ShippedWidgets();
    const auto it = doc.find(widget);
    if (it == doc.end() || !it->is_array()) return out;
    for (const nlohmann::json& e : *it) {
        if (!e.is_object()) continue;
        Entry entry;
        // An absent field reads as empty text, but one that is present must be a string, because
        // value() throws on another type.
        entry.*media = e.value(mediaField, "");
        entry.bundleId = e.value("bundleId", "");
        entry.appId = e.value("appId", "");
        out.push_back(entry);
    }
    return out;
}

GameObject* Panel(Transform* parent, const char* name, glm::vec2 size, glm::vec2 at, Color colour) {
    GameObject* go = GameObject::Create(name, parent);
    Image* image = go->AddComponent<Image>();
    image->sizeDelta = size;
    image->anchoredPosition = at;
    image->color = colour;
    return go;
}

// A 320 x 180 picture, not a press target: the press area under it takes the press.
GameObject* Picture(Transform* parent, const char* name, glm::vec2 at) {
    GameObject* go = GameObject::Create(name, parent);
    RawImage* raw = go->AddComponent<RawImage>();
    raw->sizeDelta = glm::vec2(320, 180);
    raw->anchoredPosition = at;
    raw->raycastTarget = false;
    return go;
}

// A bottom-right corner frame of the canvas, 336 x 244 canvas units.
GameObject* Corner(Transform* canvas, const char* name, float fromRight) {
    GameObject* root = GameObject::Create(name, canvas);
    Image* frame = root->AddComponent<Image>();
    // Anchor and pivot both sit at the bottom-right corner, so fromRight is the gap between the
    // canvas edge and the frame's right edge. The image widget uses 24 and ends at 24 + 336 = 360;
    // the video widget uses 384, which leaves 24 between them.
    frame->anchorMin = frame->anchorMax = frame->pivot = glm::vec2(1, 0);
    frame->anchoredPosition = glm::vec2(-fromRight, 24);
    frame->sizeDelta = glm::vec2(336, 244);
    frame->color = Color(0.08f, 0.09f, 0.11f, 0.85f);
    return root;
}

}  // namespace

std::vector<AdWidget::CustomAdWidget> LoadShippedImageAds() {
    return ReadList<AdWidget::CustomAdWidget>("imageAds", "adRender", &AdWidget::CustomAdWidget::adRender);
}

std::vector<VideoAdWidget::CustomVideoWidget> LoadShippedVideoAds() {
    return ReadList<VideoAdWidget::CustomVideoWidget>("videoAds", "videoClip", &VideoAdWidget::CustomVideoWidget::videoClip);
}

// ---- the image widget ----

AdWidget* AdWidget::Build(Transform* canvas) {
    GameObject* root = Corner(canvas, "AdWidget", 24);
    AdWidget* w = root->AddComponent<AdWidget>();
    w->customAds = LoadShippedImageAds();  // used once isCustomWidget is set
    GameObject* click = GameObject::Create("clickableButton", &root->transform());
    Image* hit = click->AddComponent<Image>();
    hit->sizeDelta = glm::vec2(336, 244);
    // Fully transparent, so the press area covers the whole frame without being seen.
    hit->color = Color(0, 0, 0, 0);
    w->clickableButton = click->AddComponent<Button>();
    w->renderImage = Picture(&root->transform(), "renderImage", glm::vec2(0, 24));
    w->adLogo = MobileWidgets::Label(&root->transform(), "adLogo", "AD", 18, glm::vec2(-140, 100), glm::vec2(40, 24))->gameObject();
    w->downloadButton = Panel(&root->transform(), "downloadButton", glm::vec2(200, 40), glm::vec2(0, -96), Color(0.2f, 0.7f, 0.3f, 1));
    // This panel only looks like a button; it lets the press through to clickableButton, which has
    // the listener.
    w->downloadButton->GetComponent<Image>()->raycastTarget = false;
    MobileWidgets::Label(&w->downloadButton->transform(), "Text", "DOWNLOAD", 22, glm::vec2(0, 0), glm::vec2(200, 40));
    // Everything starts hidden, and Rotation reveals it once there is something to promote.
    for (GameObject* go : {w->renderImage, w->adLogo, w->downloadButton}) go->SetActive(false);
    click->SetActive(false);
    return w;
}

// Clearing the listeners first means one press leads to one Download call.
void AdWidget::Start() {
    if (clickableButton) {
        clickableButton->onClick.RemoveAllListeners();
        clickableButton->onClick.AddListener([this] { Download(); });
    }
    StartCoroutine(Rotation());
}

// The widget holds a reference of its own to the picture besides the texture's, and a missing
// renderImage is tolerated.
void AdWidget::setPicture(std::shared_ptr<const PixelImage> image) {
    picture = std::move(image);
    if (RawImage* raw = renderImage ? renderImage->GetComponent<RawImage>() : nullptr) raw->texture = picture;
}

void AdWidget::show(const std::string& render) {
    // The old picture goes first, so a slow or failed download cannot leave the previous game's
    // picture above the new game's store link.
    setPicture(nullptr);
    if (render.rfind("https://", 0) == 0 || render.rfind("http://", 0) == 0) {
        // The callback may run after the widget is gone. Its copy of the shared flag stays
        // readable then, and OnDestroy has set it to false, so `this` is not touched.
        auto alive = alive_;
        PromoImages::Download(render, [this, alive, render](std::shared_ptr<const PixelImage> image) {
            if (*alive) setPicture(std::move(image));
        });
    } else {
        setPicture(PromoImages::Shipped(render));
    }
}

// Takes the next entry from the widget's own list or from the promotion cards, each with its own
// counter, and sets the picture and appId together. False means there is nothing to show, or no
// CrossPromoManager, and Rotation then removes the widget.
bool AdWidget::pick() {
    if (isCustomWidget) {
        std::vector<std::string> ids;
        for (const CustomAdWidget& ad : customAds) ids.push_back(ad.bundleId);
        const int at = HouseAds::PickNext(customWidetSequence, ids);
        if (at < 0) return false;
        show(customAds[static_cast<size_t>(at)].adRender);
        // The store page is opened by package id, so appId takes the entry's bundleId and not its
        // appId field.
        appId = customAds[static_cast<size_t>(at)].bundleId;
        return true;
    }
    CrossPromoManager* manager = CrossPromoManager::instance;
    if (!manager) return false;
    const std::vector<CrossPromoCreater>& cards = manager->GetCrossPromotions();
    std::vector<std::string> ids;
    for (const CrossPromoCreater& card : cards) ids.push_back(card.bundle_Id);
    const int at = HouseAds::PickNext(CrossPromoManager::seq_CrossPromo, ids);
    if (at < 0) return false;
    show(cards[static_cast<size_t>(at)].sprite_Promo);
    appId = cards[static_cast<size_t>(at)].bundle_Id;
    return true;
}

// One pass lasts about 61.2 seconds: the press area comes on after 0.2, the picture, logo and
// button one second later, and they stay for 60. The waits count real time, so they do not depend
// on the game's time scale.
Routine AdWidget::Rotation() {
    for (;;) {
        if (!pick()) {
            Log::Info("AdWidget: nothing left to promote here; the widget goes");
            Destroy(gameObject());
            co_return;
        }
        co_await WaitForSecondsRealtime{0.2f};
        if (clickableButton) clickableButton->gameObject()->SetActive(true);
        co_await WaitForSecondsRealtime{1};
        for (GameObject* go : {renderImage, adLogo, downloadButton})
            if (go) go->SetActive(true);
        co_await WaitForSecondsRealtime{60};
        // The parts hide while the next picture is fetched. The press area stays on from the first
        // pass and already leads to the newly picked game.
        for (GameObject* go : {renderImage, adLogo, downloadButton})
            if (go) go->SetActive(false);
    }
}

// Analytics is optional here: without a manager the store page still opens.
void AdWidget::Download() {
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance) analytics->AdAnalysis("CP_WIDGET");
    CrossPromoManager::OpenStorePage(appId);
}

// ---- the video widget ----

VideoAdWidget* VideoAdWidget::Build(Transform* canvas) {
    GameObject* root = Corner(canvas, "VideoAdWidget", 384);
    VideoAdWidget* w = root->AddComponent<VideoAdWidget>();
    GameObject* click = GameObject::Create("clickableButton", &root->transform());
    Image* hit = click->AddComponent<Image>();
    hit->sizeDelta = glm::vec2(336, 244);
    hit->color = Color(0, 0, 0, 0);
    w->clickableButton = click->AddComponent<Button>();
    click->SetActive(false);
    w->adAread = MobileWidgets::Label(&root->transform(), "adAread", "AD", 18, glm::vec2(-140, 100), glm::vec2(40, 24))->gameObject();
    w->videoArea = Picture(&root->transform(), "videoArea", glm::vec2(0, 0));
    // The player sits on the widget itself, so the clip runs while its area is still hidden.
    w->videoplayer = root->AddComponent<VideoPlayer>();
    w->videoplayer->targetImage = w->videoArea->GetComponent<RawImage>();
    // This widget has no promotion cards to fall back on; its list is the only source.
    w->customAds = LoadShippedVideoAds();
    w->adAread->SetActive(false);
    w->videoArea->SetActive(false);
    return w;
}

void VideoAdWidget::Start() {
    if (clickableButton) {
        clickableButton->onClick.RemoveAllListeners();
        clickableButton->onClick.AddListener([this] { Download(); });
    }
    StartCoroutine(Rotation());
}

// Works like the image widget's loop, except that the clip's length sets how long a pass lasts. A
// clip that fails to load is logged and the pass carries on.
Routine VideoAdWidget::Rotation() {
    for (;;) {
        std::vector<std::string> ids;
        for (const CustomVideoWidget& ad : customAds) ids.push_back(ad.bundleId);
        const int at = HouseAds::PickNext(customWidetSequence, ids);
        if (at < 0) {
            Log::Info("VideoAdWidget: nothing left to promote here; the widget goes");
            Destroy(gameObject());
            co_return;
        }
        // This reference points into customAds, so it is used only before the first co_await; the
        // list may change while the coroutine waits.
        const CustomVideoWidget& ad = customAds[static_cast<size_t>(at)];
        appId = ad.bundleId;
        std::string error;
        std::shared_ptr<const VideoClip> clip =
            VideoClip::Load(Application::contentPath() / "mobile" / ad.videoClip, &error, PromoImages::limits());
        if (!clip) Log::Warning("VideoAdWidget: no clip: " + error);
        if (videoplayer) {
            videoplayer->clip = clip;
            videoplayer->Stop();
            videoplayer->Play();
        }
        if (clickableButton) clickableButton->gameObject()->SetActive(true);
        // Gives the clip a second to get going before its area appears. It also makes each pass
        // suspend at least once, so the loop cannot spin when nothing plays.
        co_await WaitForSecondsRealtime{1};
        if (adAread) adAread->SetActive(true);
        if (videoArea) videoArea->SetActive(true);
        // A missing player counts as finished, so the wait cannot hang on it.
        co_await WaitUntil{[this] { return !videoplayer || !videoplayer->isPlaying(); }};
        if (adAread) adAread->SetActive(false);
        if (videoArea) videoArea->SetActive(false);
    }
}

void VideoAdWidget::Download() {
    if (NQAnalysisManager* analytics = NQAnalysisManager::Instance) analytics->AdAnalysis("CP_WIDGET");
    CrossPromoManager::OpenStorePage(appId);
}
