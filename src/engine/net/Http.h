#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/flow/Async.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    int64_t maxResponseBytes = 256 << 20;  ///< a longer answer fails the request
};

/// Sends requests without holding up a frame. It speaks only http and https, and verifies certificates.
class Http {
public:
    Http();
    ~Http();
    static Http& Get() { return Runtime::Local<Http>(); }

    /// Completes with the body of the answer. Fails, with a text that says why, when the connection does or the
    /// status is 400 or above ("HTTP status 404").
    Async<std::string> Send(HttpRequest request);

private:
    class Session;
    std::shared_ptr<Session> _session;  ///< made by the first request
};

}  // namespace tuskwatch
