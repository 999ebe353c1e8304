#pragma once
// Web-form posts over libcurl, run on a worker thread so the frame never waits on the network.
// The answer comes back on the main thread through the MainThreadQueue; a post whose owner let
// go of it before the answer came is answered to nobody.
//
// Only well-formed http(s) addresses are posted to. A post counts as sent only when the server
// answered with a 2xx status; no answer, a time-out or any other status is a failure.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/background_request.h"

struct HttpResult {
    bool sent = false;  // a 2xx answer came back
    int status = 0;     // the HTTP status, 0 when no answer came
    std::string error;  // why it failed; empty when sent

    // "sent (200)", "refused (500)", "failed: <reason>".
    std::string Describe() const;
};

class HttpClient {
public:
    HttpClient() = delete;
    using Fields = std::vector<std::pair<std::string, std::string>>;  // posted in this order

    // key=value&... with both sides percent-encoded (form encoding).
    static std::string EncodeForm(const Fields& fields);
    // http:// or https:// with a host; nothing else is posted to.
    static bool IsPostableUrl(const std::string& url);
    // Posts now, on the calling thread, waiting at most `timeoutSeconds` for the whole exchange.
    static HttpResult PostFormNow(const std::string& url, const Fields& fields, double timeoutSeconds);
};

// One post in flight. The destructor waits for the worker (bounded by the time-out) and drops the
// answer if it has not been delivered yet.
class HttpPost {
public:
    using Callback = std::function<void(const HttpResult&)>;

    HttpPost(std::string url, HttpClient::Fields fields, double timeoutSeconds, Callback onDone);

    bool finished() const { return request_.finished(); }  // the worker is done

private:
    BackgroundRequest<HttpResult> request_;
};
