/*
 * Collects the feedback form and posts it to a configurable web address, showing one stage after
 * another. The address is looked up when the panel is built and checked again on sending. Send
 * creates post_, which also marks a post as running; its callback leads to Finished, which shows
 * thanks or the reason for failure. Hiding the panel drops the post.
 */
#include "game/trading/tablet_feed_backs_panel.h"

#include <cstdlib>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/services/url_opener.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"
#include "platform/widgets/toggle.h"

namespace {

// A toggle that isn't set counts as off, and below a missing field counts as empty, so an
// incomplete page still sends what it has.
bool On(const Ref<Toggle>& t) { return t && t->isOn(); }
std::string TextOf(const Ref<InputField>& f) { return f ? f->text : std::string(); }
void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.get()) g->SetActive(shown);
}

}  // namespace

const FeedbackFormSettings& FeedbackFormSettings::Shipped() {
    // Read on first use and kept for the rest of the run; a later change to the file isn't seen.
    // If reading fails, the error is logged and the settings keep the defaults for whatever wasn't
    // read.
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

// The first source present decides, and later ones aren't tried. A player file that exists but
// can't be parsed therefore doesn't fall back to the shipped address. An environment variable set
// to nothing counts as absent.
std::string FeedbackFormSettings::Address(std::string* problem) {
    std::string from, url;
    if (const char* env = std::getenv(kEnvironmentVariable); env && *env) {
        url = env;
        from = std::string("the environment variable ") + kEnvironmentVariable;
    } else if (const auto own = Application::persistentDataPath() / kPlayerFile; Files::Exists(own)) {
        FeedbackFormSettings s;
        std::string error;
        const auto text = Files::ReadAll(own);
        if (!text || !FromJsonText(*text, s, &error, own.string())) {
            Log::Warning("Feedback: " + own.string() + " cannot be read " + error);
        }
        url = s.url;
        from = own.string();
    } else {
        url = Shipped().url;
        from = "data/trading/feedback_form.json";
    }
    std::string why;
    if (url.empty()) {
        why = std::string("no feedback form address is set (") + kEnvironmentVariable + " or <data>/" + kPlayerFile + ")";
    } else if (!UrlOpener::IsWebAddress(url)) {
        why = "the feedback form address in " + from + " is not a web address";
        // Emptied so that callers need only test for an empty address; the reason names the source
        // and leaves the address out.
        url.clear();
    }
    if (!why.empty()) {
        // The log is told once per run, but problem is filled on every call so that the page can
        // always explain itself.
        static bool told = false;
        if (!told) Log::Warning("Feedback: " + why + "; the form cannot be sent");
        told = true;
    }
    if (problem) *problem = why;
    return url;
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
    // "-" marks a question left unanswered, and the first toggle wins if both are on. With yes on
    // and neither good nor bad, the form gets "Yes" and "-".
    const std::string liking = On(yes) ? "Yes" : On(no) ? "No" : "-";
    const std::string speed = On(good) ? "Good" : On(bad) ? "Bad" : "-";
    return {{"entry.1575201979", TextOf(feedbackField)},
            {"entry.943344268", TextOf(bugsField)},
            {"entry.724059281", liking},
            {"entry.758093653", speed},
            {"entry.1259654096", Application::version()}};
}

// The checks run from cheapest to last: a post already running, an empty form, then an unusable
// address. The first two return silently, while the last shows the failed page. True means only
// that a post was started, not that it arrived.
bool TabletFeedBacksPanel::Send() {
    if (post_) return false;
    // The version is sent too but doesn't count here, as it is there even when the player has
    // entered nothing.
    const bool any = !TextOf(feedbackField).empty() || !TextOf(bugsField).empty() || On(yes) || On(no) || On(good) ||
                     On(bad);
    if (!any) return false;
    // URL is a public field and may have changed since it was looked up, so it is checked again.
    // In that case addressProblem can be empty, hence the general reason.
    if (URL.empty() || !UrlOpener::IsWebAddress(URL)) {
        const std::string why = addressProblem.empty() ? "the feedback form address is not a web address" : addressProblem;
        if (Text* t = failedText.get()) t->text = "Your feedback cannot be sent: " + why + ".";
        Show(thanksPanel, false);
        Show(failedPanel, true);
        Show(sendPanel, true);  // the texts are kept
        return false;
    }
    Show(sendPanel, false);
    Show(thanksPanel, false);
    Show(failedPanel, false);
    Show(sendingPanel, true);
    // The callback holds a Ref instead of a bare this, and an answer that finds the panel gone is
    // dropped.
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
    // Success leaves the form hidden behind the thanks page; it comes back when the panel is next
    // enabled. A failure shows the reason and the form together.
    if (result.sent) {
        Show(thanksPanel, true);
        return;
    }
    if (Text* t = failedText.get()) t->text = "Your feedback was not sent (" + result.Describe() + "). Try again later.";
    Show(failedPanel, true);
    Show(sendPanel, true);  // the texts are kept for another try
}
