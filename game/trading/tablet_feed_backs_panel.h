#pragma once
// The tablet's feedback form: a free text, a bug report and two yes/no questions, posted to the
// web form named in data/trading/feedback_form.json. While the post runs the sending page shows;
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

struct FeedbackFormSettings {
    std::string url;
    float timeoutSeconds = 10;
    template <class V>
    void Fields(V& v) {
        v("url", url);
        v("timeoutSeconds", timeoutSeconds);
    }
    static const FeedbackFormSettings& Shipped();
};

class TabletFeedBacksPanel : public Component {
public:
    Ref<GameObject> sendPanel, sendingPanel, thanksPanel, failedPanel;
    Ref<Text> failedText;
    Ref<InputField> feedbackField, bugsField;
    Ref<Toggle> yes, no, good, bad;
    std::string URL = FeedbackFormSettings::Shipped().url;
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
