/*
 * Runs one blocking libcurl request on a handle of its own: the shared options first, then the
 * caller's, then the transfer and the clean-up. A transport failure comes back as text in the
 * outcome. An HTTP error status such as 404 still counts as answered and is left to the caller to
 * judge.
 */
#include "platform/services/curl_exchange.h"

#include <mutex>

#include <curl/curl.h>

namespace {

void InitCurlOnce() {
    // Requests start on several worker threads, and curl_global_init is not thread-safe in every
    // libcurl.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlOutcome CurlExchange::Perform(const std::string& url, double timeoutSeconds,
                                  const std::function<void(CURL*)>& configure) {
    CurlOutcome outcome;
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        outcome.error = "the web client could not start";
        return outcome;
    }
    // 2.5 seconds becomes 2500 ms; zero or a negative value falls back to 10000 ms.
    const long timeoutMs = timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds * 1000) : 10000;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Runs after the shared options, so the caller can override them; whatever it points the
    // handle at must live until Perform returns.
    if (configure) configure(curl);
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        outcome.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        outcome.answered = true;
        outcome.status = static_cast<int>(status);
    }
    curl_easy_cleanup(curl);
    return outcome;
}
