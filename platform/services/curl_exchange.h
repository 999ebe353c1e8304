#pragma once
// One blocking exchange over libcurl with the options every request of the game shares: http(s)
// only (redirects too, at most five), one time-out for connecting and for the whole exchange, no
// signals (worker threads). The caller adds what its request needs (method, body, sink).

#include <functional>
#include <string>

typedef void CURL;

struct CurlOutcome {
    bool answered = false;  // the exchange ran to an answer
    int status = 0;         // the HTTP status when answered
    std::string error;      // why no answer came; empty when answered
};

namespace CurlExchange {
// `configure` sets the request's own options on the handle before it runs.
CurlOutcome Perform(const std::string& url, double timeoutSeconds, const std::function<void(CURL*)>& configure);
}  // namespace CurlExchange
