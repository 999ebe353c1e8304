#include "game/trading/tablet_feed_backs_panel.h"

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"

namespace {

bool On(const Ref<Toggle>& t) { return t && t->isOn(); }
std::string TextOf(const Ref<InputField>& f) { return f ? f->text : std::string(); }
void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->SetActive(shown);
}

}  // namespace

const FeedbackFormSettings& FeedbackFormSettings::Shipped() {
    static const FeedbackFormSettings settings = [] {
        FeedbackFormSettings s;
        const auto file = Application::contentPath() / "trading" / "feedback_form.json";
        const auto text = Files::ReadAll(file);
        std::string error;
        if (!text || !FromJsonText(*text, s, &error, file.string()))
            Log::Error("Feedback: cannot read " + file.string() + " " + error + "; the form cannot be sent");
        return s;
    }();
    return settings;
}

void TabletFeedBacksPanel::OnEnable() {
    if (post_) return;  // a post still running keeps its page
    Show(sendPanel, true);
    Show(sendingPanel, false);
    Show(thanksPanel, false);
    Show(failedPanel, false);
}

void TabletFeedBacksPanel::OnDisable() {
    // Leaving the page lets go of the post: its answer is not waited for.
    if (post_) {
        post_.reset();
        Show(sendingPanel, false);
        Show(sendPanel, true);
    }
}

HttpClient::Fields TabletFeedBacksPanel::FormFields() const {
    const std::string liking = On(yes) ? "Yes" : On(no) ? "No" : "-";
    const std::string speed = On(good) ? "Good" : On(bad) ? "Bad" : "-";
    return {{"entry.1575201979", TextOf(feedbackField)},
            {"entry.943344268", TextOf(bugsField)},
            {"entry.724059281", liking},
            {"entry.758093653", speed},
            {"entry.1259654096", Application::version()}};
}

bool TabletFeedBacksPanel::Send() {
    if (post_) return false;
    const bool any = !TextOf(feedbackField).empty() || !TextOf(bugsField).empty() || On(yes) || On(no) || On(good) ||
                     On(bad);
    if (!any) return false;
    Show(sendPanel, false);
    Show(thanksPanel, false);
    Show(failedPanel, false);
    Show(sendingPanel, true);
    Ref<TabletFeedBacksPanel> self(this);
    post_ = std::make_unique<HttpPost>(URL, FormFields(), timeoutSeconds, [self](const HttpResult& r) {
        if (TabletFeedBacksPanel* me = self.get()) me->Finished(r);
    });
    return true;
}

void TabletFeedBacksPanel::Finished(const HttpResult& result) {
    post_.reset();
    Show(sendingPanel, false);
    Log::Info("Feedback: " + result.Describe());
    if (result.sent) {
        Show(thanksPanel, true);
        return;
    }
    if (Text* t = failedText.get()) t->text = "Your feedback was not sent (" + result.Describe() + "). Try again later.";
    Show(failedPanel, true);
    Show(sendPanel, true);  // the texts are kept for another try
}
