#pragma once
// Plain GET requests over libcurl for the phone layer's probes and remote settings, run on a
// worker thread; the answer comes back on the main thread through the MainThreadQueue. A request
// whose owner let go of it before the answer came is answered to nobody.
//
// Only well-formed http(s) addresses are asked. A request counts as answered only when the server
// sent a 2xx status; no answer, a time-out or any other status is a failure.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/services/background_request.h"

struct HttpGetResult {
    bool ok = false;    // a 2xx answer came back
    int status = 0;     // the HTTP status, 0 when no answer came
    std::string body;   // the answer's body (at most the request's byte limit)
    std::string error;  // why it failed; empty when ok
};

class HttpGetClient {
public:
    HttpGetClient() = delete;
    // Asks now, on the calling thread, waiting at most `timeoutSeconds` for the whole exchange.
    // A body past `maxBytes` ends the request as a failure.
    static HttpGetResult GetNow(const std::string& url, double timeoutSeconds, std::size_t maxBytes = 1 << 20);
};

// One request in flight. The destructor waits for the worker (bounded by the time-out) and drops
// the answer if it has not been delivered yet.
class HttpGet {
public:
    using Callback = std::function<void(const HttpGetResult&)>;

    HttpGet(std::string url, double timeoutSeconds, Callback onDone, std::size_t maxBytes = 1 << 20);

    bool finished() const { return request_.finished(); }  // the worker is done

private:
    BackgroundRequest<HttpGetResult> request_;
};
