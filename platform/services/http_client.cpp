#include "platform/services/http_client.h"

#include <cctype>
#include <mutex>

#include <curl/curl.h>

#include "platform/core/log.h"
#include "platform/core/main_thread_queue.h"

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Encode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

std::string HttpResult::Describe() const {
    if (sent) return "sent (" + std::to_string(status) + ")";
    if (status != 0) return "refused (" + std::to_string(status) + ")";
    return "failed: " + error;
}

std::string HttpClient::EncodeForm(const Fields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        body += Encode(key) + '=' + Encode(value);
    }
    return body;
}

bool HttpClient::IsPostableUrl(const std::string& url) {
    std::string rest;
    if (url.rfind("http://", 0) == 0) rest = url.substr(7);
    else if (url.rfind("https://", 0) == 0) rest = url.substr(8);
    else return false;
    if (rest.empty() || rest[0] == '/' || rest[0] == ':') return false;
    for (unsigned char c : url)
        if (c <= ' ' || c >= 0x7f) return false;
    return true;
}

HttpResult HttpClient::PostFormNow(const std::string& url, const Fields& fields, double timeoutSeconds) {
    HttpResult result;
    if (!IsPostableUrl(url)) {
        result.error = "not an http(s) address: '" + url + "'";
        return result;
    }
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "the web client could not start";
        return result;
    }
    const std::string body = EncodeForm(fields);
    const long timeoutMs = timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds * 1000) : 10000;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        result.status = static_cast<int>(status);
        result.sent = status >= 200 && status < 300;
        if (!result.sent) result.error = "the server answered " + std::to_string(status);
    }
    curl_easy_cleanup(curl);
    return result;
}

HttpPost::HttpPost(std::string url, HttpClient::Fields fields, double timeoutSeconds, Callback onDone)
    : state_(std::make_shared<State>()) {
    state_->onDone = std::move(onDone);
    worker_ = std::thread([state = state_, url = std::move(url), fields = std::move(fields), timeoutSeconds] {
        HttpResult result = HttpClient::PostFormNow(url, fields, timeoutSeconds);
        state->finished = true;
        MainThreadQueue::Enqueue([state, result = std::move(result)] {
            if (state->cancelled || !state->onDone) return;
            Callback onDone = state->onDone;  // the owner may let go of the post from inside
            onDone(result);
        });
    });
}

HttpPost::~HttpPost() {
    state_->cancelled = true;
    state_->onDone = nullptr;
    if (worker_.joinable()) worker_.join();
}
