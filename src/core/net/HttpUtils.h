#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace tuskwatch {

/// Sends HTTP requests. Each ends, in a later frame, in one callback: with the answer's body, or with why it failed.
class HttpUtils : public Component {
public:
    using Callback = std::function<void(const std::string&)>;

    /// Made on first use, and kept across scenes.
    static HttpUtils& Instance();

    /// An empty `jsonData` sends no body. Either callback may be empty.
    static void SendRequest(std::string method, std::string url, Callback onSuccess, Callback onFailure,
                            std::string jsonData = {});
    /// Uploads a JPEG picture as the form field "picture".
    static void SendPostRequest(std::string url, std::string bytes, std::string filename, Callback onSuccess,
                                Callback onFailure);

    // The same two, for a routine to await.
    static Routine Request(std::string method, std::string url, Callback onSuccess, Callback onFailure,
                           std::string jsonData = {});
    static Routine RequestFromData(std::string url, Callback onSuccess, Callback onFailure, std::string dataBytes,
                                   std::string filename);
};

}  // namespace tuskwatch
