/*
 * Fetches one address into memory with a cap on the body's size. GetNow hands Collect a Sink that
 * points into its own result, so the body grows in place while Perform blocks. HttpGet runs the
 * same call on a worker through BackgroundRequest.
 */
#include "platform/services/http_get.h"

#include <curl/curl.h>

#include "platform/services/curl_exchange.h"
#include "platform/services/http_client.h"

namespace {

struct Sink {
    std::string* body;
    std::size_t limit;
    bool overflow = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    Sink* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // Checked before appending: with a limit of 10 and 8 bytes held, 2 more fit, while 3 end the
    // transfer.
    if (sink->body->size() + n > sink->limit) {
        sink->overflow = true;
        return 0;  // ends the transfer
    }
    sink->body->append(data, n);
    return n;
}

}  // namespace

HttpGetResult HttpGetClient::GetNow(const std::string& url, double timeoutSeconds, std::size_t maxBytes) {
    HttpGetResult result;
    if (!HttpClient::IsPostableUrl(url)) {
        result.error = "not an http(s) address: '" + url + "'";
        return result;
    }
    Sink sink{&result.body, maxBytes};
    const CurlOutcome outcome = CurlExchange::Perform(url, timeoutSeconds, [&sink](CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // cookies of this request only, none kept
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    });
    // Tested first because libcurl reports the stopped transfer as a plain write error, which
    // would hide the real reason.
    if (sink.overflow) {
        result.error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
        result.body.clear();
    } else if (!outcome.answered) {
        result.error = outcome.error;
    } else {
        result.status = outcome.status;
        result.ok = outcome.status >= 200 && outcome.status < 300;
        // An answer outside 2xx keeps its body beside the error.
        if (!result.ok) result.error = "the server answered " + std::to_string(outcome.status);
    }
    return result;
}

HttpGet::HttpGet(std::string url, double timeoutSeconds, Callback onDone, std::size_t maxBytes)
    : request_([url = std::move(url), timeoutSeconds,
                maxBytes] { return HttpGetClient::GetNow(url, timeoutSeconds, maxBytes); },
               std::move(onDone)) {}
