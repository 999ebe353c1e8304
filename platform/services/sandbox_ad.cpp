/*
 * Plays out the life of one full-screen ad: a load that succeeds or fails by a seeded draw, a
 * panel over the game, and a close that may earn a reward. The constructor starts the load at
 * once, Show acts only after that load has set loaded_, and Close only while the panel is up. The
 * panel belongs to the main thread, while callbacks run on worker threads that are handed copies
 * of the values they report. The destructor cuts waits short and joins those threads before the
 * members go away.
 */
#include "platform/services/sandbox_ad.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

// The match is exact, so an empty or differently spelt name gives Unknown.
AdValue::PrecisionType PrecisionOf(const std::string& name) {
    if (name == "ESTIMATED") return AdValue::PrecisionType::Estimated;
    if (name == "PUBLISHER_PROVIDED") return AdValue::PrecisionType::PublisherProvided;
    if (name == "PRECISE") return AdValue::PrecisionType::Precise;
    return AdValue::PrecisionType::Unknown;
}

Widget* FullScreen(Widget* w) {
    w->anchorMin = glm::vec2(0);
    w->anchorMax = glm::vec2(1);
    w->sizeDelta = glm::vec2(0);
    return w;
}

}  // namespace

SandboxAd::SandboxAd(std::string format, std::string unitId, Callbacks callbacks, uint64_t seed)
    : format_(std::move(format)), callbacks_(std::move(callbacks)) {
    const MobileAdsSandbox::Unit* found = MobileAdsSandbox::FindUnit(format_);
    const bool hasUnit = found && !unitId.empty();
    // Copied because the worker reads it after this constructor has returned. The default Unit
    // only fills the gap for an unknown format; hasUnit keeps it from loading.
    const MobileAdsSandbox::Unit unit = found ? *found : MobileAdsSandbox::Unit{};
    std::mt19937_64 random(seed);
    // The draw is at least 0 and below 1, and the seed fixes it, so the same seed and fill give
    // the same outcome. A fill of 0 never loads.
    const bool filled = hasUnit && std::uniform_real_distribution<double>(0, 1)(random) < unit.fill;
    Later([this, unit, hasUnit, filled] {
        if (!Wait(std::clamp(unit.latencySeconds, 0.0, 10.0))) return;
        if (filled) {
            // Set before the callback, so a handler that asks loaded() already gets true.
            loaded_ = true;
            if (callbacks_.onLoaded) callbacks_.onLoaded();
        } else if (callbacks_.onLoadFailed) {
            callbacks_.onLoadFailed(hasUnit ? unit.failureCode : 1, hasUnit ? "No fill." : "No ad unit for " + format_ + ".");
        }
    });
}

SandboxAd::~SandboxAd() {
    {
        // The flag changes under the mutex Wait sleeps with; otherwise a worker could test it,
        // miss the notify and sleep out its full time.
        std::lock_guard lock(waitMutex_);
        *alive_ = false;
    }
    wake_.notify_all();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    // Destroying a std::thread that is still joinable ends the program. A thread cannot join
    // itself either, so the ad must not be destroyed from inside one of its own callbacks.
    for (std::thread& t : workers)
        if (t.joinable()) t.join();
    if (panel_) Destroy(panel_);
}

// Each call gets a thread of its own, kept until the destructor, so order holds only among
// callbacks made within one piece of work. Work that has begun is not interrupted; it learns of
// the destruction through Wait.
void SandboxAd::Later(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    workers_.emplace_back([alive = alive_, work = std::move(work)] {
        if (*alive) work();
    });
}

bool SandboxAd::Wait(double seconds) {
    std::unique_lock lock(waitMutex_);
    wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !*alive_; });
    return *alive_;
}

void SandboxAd::Show() {
    // shown_ is never set back, so one object shows one ad: a second Show fails even after the
    // first was closed.
    if (!loaded_ || shown_) {
        Later([this] {
            if (callbacks_.onShowFailed) callbacks_.onShowFailed(4, "The ad is not ready to be shown.");
        });
        return;
    }
    shown_ = true;
    shownAt_ = std::chrono::steady_clock::now();
    GameObject* canvas = GameObject::Create("SandboxAd");
    canvas->AddComponent<Canvas>()->sortingOrder = 1000;  // above every scene's panels
    GameObject* back = GameObject::Create("adBackground", &canvas->transform());
    Image* background = back->AddComponent<Image>();
    FullScreen(background);
    background->color = Color(0.05f, 0.05f, 0.08f, 1);
    GameObject* label = GameObject::Create("adText", &canvas->transform());
    Text* text = label->AddComponent<Text>();
    text->text = "Sandbox ad: " + format_;
    text->fontSize = 48;
    text->alignment = Text::Align::Center;
    text->sizeDelta = glm::vec2(1200, 100);
    GameObject* close = GameObject::Create("closeAdButton", &canvas->transform());
    Button* button = close->AddComponent<Button>();
    button->anchorMin = button->anchorMax = glm::vec2(1, 1);
    button->anchoredPosition = glm::vec2(-90, -90);
    button->sizeDelta = glm::vec2(120, 120);  // a fingertip's size
    close->AddComponent<Image>()->color = Color(0.8f, 0.8f, 0.8f, 1);
    Text* cross = GameObject::Create("Text", &close->transform())->AddComponent<Text>();
    cross->text = "X";
    cross->fontSize = 56;
    cross->alignment = Text::Align::Center;
    cross->sizeDelta = glm::vec2(120, 120);
    // The handler holds a bare this, so the panel must not outlive the ad.
    button->onClick.AddListener([this] { Close(); });
    panel_ = canvas;

    const MobileAdsSandbox::Unit* unit = MobileAdsSandbox::FindUnit(format_);
    const AdValue value{unit ? unit->paidMicros : 0, unit ? unit->currency : "", PrecisionOf(unit ? unit->precision : "")};
    const ResponseInfo response{unit ? unit->adapterClassName : ""};
    Later([this, value, response] {
        if (callbacks_.onOpened) callbacks_.onOpened();
        if (callbacks_.onPaid) callbacks_.onPaid(value, response);
    });
}

void SandboxAd::Close() {
    // Makes a second close do nothing, so onClosed is reported once.
    if (!panel_) return;
    Destroy(panel_);
    panel_ = nullptr;
    const MobileAdsSandbox::Unit* unit = MobileAdsSandbox::FindUnit(format_);
    const double watched = std::chrono::duration<double>(std::chrono::steady_clock::now() - shownAt_).count();
    // With rewardAfterSeconds at 5, closing after 4.9 seconds earns nothing and closing after 5
    // does. The time runs from Show.
    const bool rewarded = (format_ == "REWARDED" || format_ == "REWARDED_INTERSTITIAL") &&
                          watched >= (unit ? unit->rewardAfterSeconds : 0);
    const double rewardDelay = unit ? std::clamp(unit->rewardDelaySeconds, 0.0, 10.0) : 0;
    // Without a delay the reward comes before onClosed. With a delay of 2, onClosed comes first
    // and the reward 2 seconds later, unless the ad is destroyed in between, which drops it.
    Later([this, rewarded, rewardDelay] {
        if (rewarded && rewardDelay <= 0 && callbacks_.onReward) callbacks_.onReward();
        if (callbacks_.onClosed) callbacks_.onClosed();
        if (rewarded && rewardDelay > 0 && Wait(rewardDelay) && callbacks_.onReward) callbacks_.onReward();
    });
}
