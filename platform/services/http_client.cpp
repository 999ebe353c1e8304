/*
 * Encodes fields as a form body, posts it and folds the outcome into one HttpResult. PostFormNow
 * checks the address first, lets CurlExchange run the request and drops the answer's body;
 * HttpPost runs that same call through a BackgroundRequest. The status stays 0 unless the server
 * answered, which is how Describe tells a refusal from a failure.
 */
#include "platform/services/http_client.h"

#include <cctype>

#include <curl/curl.h>

#include "platform/services/curl_exchange.h"

namespace {

std::string Encode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // isalnum is undefined for negative values and the shifts below need 0..255, hence unsigned
    // char. '/' is 0x2F, so it becomes %2F.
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

// Without a write function libcurl prints the body to stdout; returning less than it was given
// would abort the transfer.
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
        // A written pair holds at least '=', so an empty body means the first pair. The pair "a
        // b", "1&2" gives a+b=1%262.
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
    // Spaces, control characters and non-ASCII bytes must already be percent-encoded, or the
    // address is refused.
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
    const std::string body = EncodeForm(fields);
    const CurlOutcome outcome = CurlExchange::Perform(url, timeoutSeconds, [&body](CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl does not copy this body, so it has to stay alive until Perform returns.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Discard);
    });
    if (!outcome.answered) {
        result.error = outcome.error;
    } else {
        result.status = outcome.status;
        result.sent = outcome.status >= 200 && outcome.status < 300;
        if (!result.sent) result.error = "the server answered " + std::to_string(outcome.status);
    }
    return result;
}

HttpPost::HttpPost(std::string url, HttpClient::Fields fields, double timeoutSeconds, Callback onDone)
    : request_([url = std::move(url), fields = std::move(fields),
                timeoutSeconds] { return HttpClient::PostFormNow(url, fields, timeoutSeconds); },
               std::move(onDone)) {}
