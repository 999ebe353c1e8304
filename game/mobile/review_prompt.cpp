/*
 * Asks the player for a rating, through the store's own flow or through a five-star dialog that
 * can lead into it. The dialog is built from a template, stops game time in Start, records the
 * tapped star, and on a high rating hands over to InappReviewManager before closing. The store
 * flow runs as a routine on that manager, so it does not depend on the dialog staying alive. A
 * separate panel shows a loading text, then an OK text, and also holds time still. Whatever closes
 * a dialog must restore the time scale.
 */
#include "game/mobile/review_prompt.h"

#include <charconv>
#include <memory>

#include "game/mobile/mobile_widgets.h"
#include "game/mobile/ad_constants.h"
#include "game/mobile/ad_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/core/time.h"
#include "platform/services/store_review_client.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void InappReviewManager::Awake() {
    if (Instance && Instance != this) {
        // Removes just this component, not its object, which also carries the ad components in the
        // phone build.
        Destroy(this);
        return;
    }
    Instance = this;
}

void InappReviewManager::OnDestroy() {
    // The check matters for a rejected copy: its destruction must not clear the pointer to the
    // manager that serves.
    if (Instance == this) Instance = nullptr;
}

void InappReviewManager::showRateMenu() { StartCoroutine(requireRate()); }

Routine InappReviewManager::requireRate() {
    // Real time, so the delay passes even while a dialog holds the time scale at 0.
    co_await WaitForSecondsRealtime(0.1f);
    // The store answers later; its answer goes into shared state, never into this routine's frame,
    // which may be gone by then.
    struct Answer {
        bool done = false, ok = false, launched = false;
        StoreReviewClient::ReviewInfo info;
    };
    auto answer = std::make_shared<Answer>();
    StoreReviewClient::RequestReviewFlow([answer](bool ok, StoreReviewClient::ReviewInfo info) {
        answer->done = true;
        answer->ok = ok;
        answer->info = info;
    });
    Answer* got = answer.get();  // the frame keeps `answer` alive while it waits
    co_await WaitUntil([got] { return got->done; });
    if (!answer->ok) co_return;  // the store could not review: nothing changes, nothing is said
    // Counts launches, not requests: a refused request has already left the routine above.
    ++flowsLaunched;
    StoreReviewClient::LaunchReviewFlow(answer->info, [answer] { answer->launched = true; });
    co_await WaitUntil([got] { return got->launched; });
}

// --- the five-star dialog ---------------------------------------------------------------------

namespace {
Color StarColor(const std::string& sprite) {
    return sprite == "star_active" ? Color(1, 0.8f, 0.1f, 1) : Color(0.45f, 0.45f, 0.5f, 1);
}

// Builds either layout; `portrait` changes the panel's size and nothing else. The listener sits on
// the root and gets pointers to the parts it will change, so those parts must stay in the same
// tree.
void BuildDialog(GameObject& root, bool portrait) {
    root.AddComponent<Canvas>()->sortingOrder = 1050;
    Image* shade = GameObject::Create("shade", &root.transform())->AddComponent<Image>();
    // Anchors at opposite corners with no extra size stretch the shade over the whole parent.
    shade->anchorMin = glm::vec2(0);
    shade->anchorMax = glm::vec2(1);
    shade->sizeDelta = glm::vec2(0);
    shade->color = Color(0, 0, 0, 0.6f);
    GameObject* panel = GameObject::Create("ratePanel", &root.transform());
    Image* back = panel->AddComponent<Image>();
    back->sizeDelta = portrait ? glm::vec2(640, 760) : glm::vec2(900, 520);
    back->color = Color(0.96f, 0.96f, 0.97f, 1);
    Transform* p = &panel->transform();
    auto* dialog = root.AddComponent<NativeAndroidRateDialogListener>();
    dialog->title = MobileWidgets::Label(p, "title", "", 40, glm::vec2(0, 170), glm::vec2(860, 70));
    dialog->title->color = Color(0.1f, 0.1f, 0.12f, 1);
    Text* ask = MobileWidgets::Label(p, "question", "Tap a star to rate it", 28, glm::vec2(0, 110), glm::vec2(860, 50));
    ask->color = Color(0.3f, 0.3f, 0.35f, 1);
    for (int i = 0; i < 5; ++i) {
        // The name is data: starsClicked parses it back into the rating, and it must match the
        // star's position in `stars`.
        GameObject* star = GameObject::Create(std::to_string(i), p);
        Button* b = star->AddComponent<Button>();
        // Steps of 120 from -240 give -240, -120, 0, 120 and 240, a row centred on the panel.
        b->anchoredPosition = glm::vec2(-240 + 120 * i, 20);
        b->sizeDelta = glm::vec2(96, 96);
        Image* image = star->AddComponent<Image>();
        image->sprite = dialog->passiveStar;
        image->color = StarColor(image->sprite);
        dialog->stars.push_back(image);
        b->onClick.AddListener([dialog, star] { dialog->starsClicked(star); });
    }
    GameObject* finalObj = GameObject::Create("finalPanel", p);
    Text* thanks = MobileWidgets::Label(&finalObj->transform(), "thanks", "Thank you! Please rate us in the store.", 28, glm::vec2(0, -70),
                           glm::vec2(860, 50));
    thanks->color = Color(0.1f, 0.45f, 0.15f, 1);
    finalObj->SetActive(false);
    dialog->finalPanel = finalObj;
    dialog->rateButton = MobileWidgets::ColouredButton(p, "rateButton", "Rate", glm::vec2(150, -170), glm::vec2(260, 80), Color(0.2f, 0.55f, 0.95f, 1), 30);
    dialog->exitButton = MobileWidgets::ColouredButton(p, "exitButton", "Later", glm::vec2(-150, -170), glm::vec2(260, 80), Color(0.6f, 0.6f, 0.65f, 1), 30);
    dialog->rateButton->onClick.AddListener([dialog] { dialog->rateInStoreClicked(); });
    dialog->exitButton->onClick.AddListener([dialog] { dialog->laterBtnClicked(); });
}
}  // namespace

void NativeAndroidRateDialogListener::RegisterTemplates() {
    // The Has checks let this be called repeatedly; a name already registered is left as it is.
    if (!Templates::Has(kTemplate)) Templates::Register(kTemplate, [](GameObject& root) { BuildDialog(root, false); });
    if (!Templates::Has(kPortraitTemplate))
        Templates::Register(kPortraitTemplate, [](GameObject& root) { BuildDialog(root, true); });
}

void NativeAndroidRateDialogListener::Start() {
    Time::setTimeScale(0);
    // Rate stays disabled until a star is tapped, so the starting index of 1 is not sent as a
    // choice.
    if (rateButton) rateButton->interactable = false;
    if (title) title->text = std::string("Enjoying ") + kProductName;
}

void NativeAndroidRateDialogListener::starsClicked(GameObject* star) {
    if (!star) return;
    int value = 0;
    const std::string& name = star->name();
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be a number: "3" is accepted, "3x" stops here and leaves the rating
    // unchanged.
    if (error != std::errc() || end != name.data() + name.size()) return;  // not a star
    index = value;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        // Positions count from 0, so tapping "3" lights 0 to 3, four stars, and greys the last.
        stars[i]->sprite = static_cast<int>(i) <= index ? activeStar : passiveStar;
        stars[i]->color = StarColor(stars[i]->sprite);
    }
    if (rateButton) rateButton->interactable = true;
    if (index > 2 && finalPanel) finalPanel->SetActive(true);
}

void NativeAndroidRateDialogListener::rateInStoreClicked() {
    // Above 2 means the fourth or fifth star. A lower rating skips the store and the rated mark,
    // and simply closes the dialog.
    if (index > 2) {
        if (InappReviewManager* review = InappReviewManager::Instance) review->showRateMenu();
        AdConstants::userHasRatedApp();
    }
    laterBtnClicked();
}

// Both buttons end here, so time resumes whichever is pressed. The scale is set to 1, not to the
// value it had before the dialog opened.
void NativeAndroidRateDialogListener::laterBtnClicked() {
    Time::setTimeScale(1);
    Destroy(gameObject());
}

// --- the loading-then-OK panel ----------------------------------------------------------------

void IOSRateMenuSupportManager::Start() {
    Time::setTimeScale(0);
    if (txt_Loading) txt_Loading->gameObject()->SetActive(true);
    if (txt_Ok) txt_Ok->gameObject()->SetActive(false);
}

void IOSRateMenuSupportManager::Update() {
    // Repeated each frame, so the game stays stopped even if something else, such as the star
    // dialog closing, sets the scale back to 1.
    Time::setTimeScale(0);
    if (timer >= 0) {
        // Unscaled time is needed because scaled time stands still here. From 1, at 1.2 per
        // second, the timer runs out after about 0.83 seconds.
        timer -= 1.2f * Time::unscaledDeltaTime();
        // Once below 0 the outer test fails, so the texts are swapped a single time.
        if (timer < 0) {
            if (txt_Loading) txt_Loading->gameObject()->SetActive(false);
            if (txt_Ok) txt_Ok->gameObject()->SetActive(true);
        }
    }
}

void IOSRateMenuSupportManager::okButtonCLicked() {
    Time::setTimeScale(1);
    Destroy(gameObject());
}
