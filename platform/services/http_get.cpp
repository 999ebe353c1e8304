#include "platform/services/http_get.h"

#include <mutex>

#include <curl/curl.h>

#include "platform/core/main_thread_queue.h"
#include "platform/services/http_client.h"

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
    std::string* body;
    std::size_t limit;
    bool overflow = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
    Sink* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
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
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "the web client could not start";
        return result;
    }
    const long timeoutMs = timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds * 1000) : 10000;
    Sink sink{&result.body, maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // cookies of this request only, none kept
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    if (sink.overflow) {
        result.error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
        result.body.clear();
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        result.ok = status >= 200 && status < 300;
        if (!result.ok) result.error = "the server answered " + std::to_string(status);
    }
    curl_easy_cleanup(curl);
    return result;
}

HttpGet::HttpGet(std::string url, double timeoutSeconds, Callback onDone, std::size_t maxBytes)
    : state_(std::make_shared<State>()) {
    state_->onDone = std::move(onDone);
    worker_ = std::thread([state = state_, url = std::move(url), timeoutSeconds, maxBytes] {
        HttpGetResult result = HttpGetClient::GetNow(url, timeoutSeconds, maxBytes);
        state->finished = true;
        MainThreadQueue::Enqueue([state, result = std::move(result)] {
            if (state->cancelled || !state->onDone) return;
            Callback onDone = state->onDone;  // the owner may let go of the request from inside
            onDone(result);
        });
    });
}

HttpGet::~HttpGet() {
    state_->cancelled = true;
    state_->onDone = nullptr;
    if (worker_.joinable()) worker_.join();
}
