#pragma once
// The tablet's feedback form: a free text, a bug report and two yes/no questions, posted to the
// web form whose address is a setting (see FeedbackFormSettings). While the post runs the sending page shows;
// then the thanks page when the form answered with success, else the failed page with the reason
// (no network, no answer in time, an error status). An empty form posts nothing.

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/services/http_client.h"

class GameObject;
class InputField;
class Text;
class Toggle;

// The form's address is a setting, not part of the game's files: a form address lets anyone post
// into that form, so it ships empty. It is taken, in this order, from the environment variable
// TORVANE_FEEDBACK_URL, from "url" in <data>/FeedbackForm.json, and from
// data/trading/feedback_form.json (which also holds the time-out). An address that is not a plain
// http(s) address counts as unset; `problem` then tells the player and the log why nothing is sent.
// The address itself is never logged.
struct FeedbackFormSettings {
    static constexpr const char* kEnvironmentVariable = "TORVANE_FEEDBACK_URL";
    static constexpr const char* kPlayerFile = "FeedbackForm.json";

    std::string url;
    float timeoutSeconds = 10;
    template <class V>
    void Fields(V& v) {
        v("url", url);
        v("timeoutSeconds", timeoutSeconds);
    }
    static const FeedbackFormSettings& Shipped();
    // The address in force now, or empty with `problem` set.
    static std::string Address(std::string* problem = nullptr);
};

class TabletFeedBacksPanel : public Component {
public:
    Ref<GameObject> sendPanel, sendingPanel, thanksPanel, failedPanel;
    Ref<Text> failedText;
    Ref<InputField> feedbackField, bugsField;
    Ref<Toggle> yes, no, good, bad;
    std::string addressProblem;  // why URL is empty (declared first: URL's initialiser sets it)
    std::string URL = FeedbackFormSettings::Address(&addressProblem);
    float timeoutSeconds = FeedbackFormSettings::Shipped().timeoutSeconds;

    // False when the form is empty (nothing posted) or a post is already running.
    bool Send();
    bool posting() const { return static_cast<bool>(post_); }
    HttpClient::Fields FormFields() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Finished(const HttpResult& result);
    std::unique_ptr<HttpPost> post_;
};
