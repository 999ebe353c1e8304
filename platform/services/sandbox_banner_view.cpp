/*
 * Simulates a banner ad: each load waits and draws its outcome on a worker thread, and a
 * successful one has the main thread build the strip on screen. Construction only stores the
 * request, so nothing happens until LoadAd. Visibility is kept apart from the panel, so hiding and
 * showing work before there is anything to see. The shared alive flag ties the worker threads and
 * the main-thread queue to the life of the view.
 */
#include "platform/services/sandbox_banner_view.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/main_thread_queue.h"
#include "platform/render/screen.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_layout.h"
#include "platform/widgets/text.h"

SandboxBannerView::SandboxBannerView(std::string format, std::string unitId, AdSize size, int position)
    : format_(std::move(format)), unitId_(std::move(unitId)), size_(size), position_(position) {}

SandboxBannerView::~SandboxBannerView() {
    *alive_ = false;
    // A load that is already sleeping is not cut short: the join waits out its latency, at most 10
    // seconds, and its callbacks run before the destructor returns.
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (std::thread& t : workers)
        if (t.joinable()) t.join();
    if (GameObject* panel = panel_.get()) Destroy(panel);
}

float SandboxBannerView::GetWidthInPixels() const {
    if (size_.fullWidth) return static_cast<float>(Screen::width());
    // At 320 dpi a width of 320 units becomes 320 * 320 / 160 = 640 pixels. Full-width sizes have
    // returned above, since their width field is 0.
    return size_.width * Screen::dpi / 160.0f;
}

float SandboxBannerView::GetHeightInPixels() const { return size_.height * Screen::dpi / 160.0f; }

ResponseInfo SandboxBannerView::GetResponseInfo() const {
    const MobileAdsSandbox::Unit* unit = MobileAdsSandbox::FindUnit(format_);
    // The adapter name stays empty until a load has succeeded, even when the unit is known.
    return ResponseInfo{loaded() && unit ? unit->adapterClassName : ""};
}

std::string SandboxBannerView::ResponseText() const {
    const ResponseInfo info = GetResponseInfo();
    return "{ \"MediationAdapterClassName\": \"" + info.mediationAdapterClassName + "\" }";
}

void SandboxBannerView::Later(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    workers_.emplace_back([alive = alive_, work = std::move(work)] {
        if (*alive) work();
    });
}

void SandboxBannerView::LoadAd(uint64_t seed) {
    // Counts every request, failed ones included.
    ++loads_;
    const MobileAdsSandbox::Unit* found = MobileAdsSandbox::FindUnit(format_);
    const bool hasUnit = found && !unitId_.empty();
    const MobileAdsSandbox::Unit unit = found ? *found : MobileAdsSandbox::Unit{};
    std::mt19937_64 random(seed);
    const bool filled = hasUnit && std::uniform_real_distribution<double>(0, 1)(random) < unit.fill;
    // A copy for the worker, so a later SetCallbacks on the main thread does not touch what this
    // load is using.
    const Callbacks callbacks = callbacks_;
    Later([this, unit, hasUnit, filled, callbacks, alive = alive_] {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::clamp(unit.latencySeconds, 0.0, 10.0)));
        // A failed load leaves loaded_ and an existing panel as they were, so a banner from an
        // earlier load stays up.
        if (!filled) {
            if (callbacks.onLoadFailed)
                callbacks.onLoadFailed(hasUnit ? unit.failureCode : 1, hasUnit ? "No fill." : "No ad unit for " + format_ + ".");
            return;
        }
        loaded_ = true;
        // The view puts itself on screen; the panel is an engine object, made on the main thread.
        MainThreadQueue::Enqueue([this, alive] {
            // The queue may run this after the view is gone, so the lambda shares ownership of the
            // flag and tests it before touching this. The test and the destructor both run on the
            // main thread and cannot overlap.
            if (*alive) displayLoaded();
        });
        if (callbacks.onLoaded) callbacks.onLoaded();
        if (callbacks.onImpression) callbacks.onImpression();
        if (callbacks.onPaid)
            callbacks.onPaid(AdValue{unit.paidMicros, unit.currency, AdValue::PrecisionType::Estimated});
    });
}

void SandboxBannerView::displayLoaded() {
    // Later successful loads keep the panel the first one built.
    if (panel_) return;
    GameObject* panel = GameObject::Create("SandboxBanner_" + format_);
    panel_ = panel;
    DontDestroyOnLoad(panel);
    panel_->AddComponent<Canvas>()->sortingOrder = 900;  // over the scene's panels, under full-screen ads
    GameObject* strip = GameObject::Create("bannerView", &panel_->transform());
    Image* image = strip->AddComponent<Image>();
    strip_ = image;
    image->color = Color(0.93f, 0.93f, 0.96f, 1);
    image->raycastTarget = false;
    Text* text = GameObject::Create("bannerText", &strip->transform())->AddComponent<Text>();
    text->text = "Sandbox " + format_;
    text->fontSize = 20;
    text->color = Color(0.15f, 0.15f, 0.2f, 1);
    text->alignment = Text::Align::Center;
    text->anchorMin = glm::vec2(0);
    text->anchorMax = glm::vec2(1);
    text->sizeDelta = glm::vec2(0);
    place();
    // A Hide made while the load was still running takes effect here.
    panel_->SetActive(visible_);
}

void SandboxBannerView::place() {
    if (!panel_) return;
    Image* image = strip_.get();
    if (!image) return;
    const float scale = RectLayout::CanvasScale(glm::vec2(Screen::width(), Screen::height()));
    // Pixels become canvas units: 640 pixels at a canvas scale of 2 give a strip 320 units wide.
    image->sizeDelta = glm::vec2(GetWidthInPixels(), GetHeightInPixels()) / scale;
    // Anchor and pivot at the same corner or edge: the strip sits flush against it.
    glm::vec2 at(0.5f);
    switch (position_) {
        case 0: at = {0.5f, 1}; break;
        case 1: at = {0.5f, 0}; break;
        case 2: at = {0, 1}; break;
        case 3: at = {1, 1}; break;
        case 4: at = {0, 0}; break;
        case 5: at = {1, 0}; break;
        // Position 6 and unknown values keep the centre set above.
        default: break;
    }
    image->anchorMin = image->anchorMax = image->pivot = at;
    image->anchoredPosition = glm::vec2(0);
}

void SandboxBannerView::Show() {
    // Remembered even without a panel, because displayLoaded reads it when it builds one.
    visible_ = true;
    if (panel_) panel_->SetActive(true);
}

void SandboxBannerView::Hide() {
    visible_ = false;
    if (panel_) panel_->SetActive(false);
}
