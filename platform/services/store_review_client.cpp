/*
 * Answers review requests through the main-thread queue and puts up a small panel with a Close
 * button for the review itself. A request takes its result from the available flag, while a launch
 * looks at neither that flag nor the id it is given. The launch count and the id counter are
 * shared by all callers.
 */
#include "platform/services/store_review_client.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/main_thread_queue.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {
int g_launches = 0;
int g_nextId = 1;
}  // namespace

void StoreReviewClient::RequestReviewFlow(std::function<void(bool, ReviewInfo)> onDone) {
    // Read now and carried in the closure, so a Reset before the queue runs cannot change an
    // answer already on its way.
    const bool ok = available;
    // A refused request uses up a number too: success, refusal, success answer with ids 1, 0 and
    // 3.
    const int id = g_nextId++;
    MainThreadQueue::Enqueue([ok, id, onDone = std::move(onDone)] {
        if (onDone) onDone(ok, ReviewInfo{ok ? id : 0});
    });
}

void StoreReviewClient::LaunchReviewFlow(const ReviewInfo&, std::function<void()> onDone) {
    ++g_launches;
    GameObject* canvas = GameObject::Create("StoreReviewPanel");
    DontDestroyOnLoad(canvas);
    canvas->AddComponent<Canvas>()->sortingOrder = 1100;
    Image* back = GameObject::Create("reviewBackground", &canvas->transform())->AddComponent<Image>();
    back->sizeDelta = glm::vec2(700, 320);
    back->color = Color(0.97f, 0.97f, 0.97f, 1);
    Text* text = GameObject::Create("reviewText", &canvas->transform())->AddComponent<Text>();
    text->text = "Store review (stand-in)";
    text->fontSize = 32;
    text->color = Color(0.1f, 0.1f, 0.1f, 1);
    text->alignment = Text::Align::Center;
    text->sizeDelta = glm::vec2(680, 80);
    text->anchoredPosition = glm::vec2(0, 60);
    GameObject* close = GameObject::Create("closeReviewButton", &canvas->transform());
    Button* button = close->AddComponent<Button>();
    button->sizeDelta = glm::vec2(220, 80);
    button->anchoredPosition = glm::vec2(0, -80);
    close->AddComponent<Image>()->color = Color(0.2f, 0.5f, 0.9f, 1);
    Text* label = GameObject::Create("Text", &close->transform())->AddComponent<Text>();
    label->text = "Close";
    label->fontSize = 30;
    label->alignment = Text::Align::Center;
    label->sizeDelta = glm::vec2(220, 80);
    button->onClick.AddListener([canvas, onDone] {
        Destroy(canvas);
        // Queued rather than called here, so the caller's code does not run inside the click
        // dispatch of a button that is being destroyed.
        if (onDone) MainThreadQueue::Enqueue(onDone);
    });
}

int StoreReviewClient::launches() { return g_launches; }

// The id counter is left running, so ids handed out before a reset do not come back.
void StoreReviewClient::Reset() {
    available = true;
    g_launches = 0;
}
