#include "core/net/HttpUtils.h"

#include "engine/flow/Time.h"
#include "engine/net/Http.h"
#include "engine/scene/Object.h"

namespace tuskwatch {
namespace {

bool IsToken(std::string_view text) {
    constexpr std::string_view kTokenCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-.^_`|~";
    return !text.empty() && text.find_first_not_of(kTokenCharacters) == std::string_view::npos;
}

/// Percent-encodes quotes and line breaks, as browsers do, and the backslash and control characters too:
/// each of them could end the quoted name or its header early.
std::string EscapedFilename(std::string_view filename) {
    std::string escaped;
    for (const unsigned char c : filename) {
        escaped += c < ' ' || c == '"' || c == '\\' ? fmt::format("%{:02X}", c) : std::string(1, c);
    }
    return escaped;
}

/// The local time, in tenths of a microsecond since the year 1.
std::string NewBoundary() {
    using namespace std::chrono;
    const duration<int64_t, std::ratio<1, 10'000'000>> ticks = Time::LocalNow() - local_days{year{1} / 1 / 1};
    return fmt::format("----{:x}", ticks.count());
}

Routine Exchange(HttpRequest request, HttpUtils::Callback onSuccess, HttpUtils::Callback onFailure) {
    if (!IsToken(request.method)) {
        co_await NextFrame{};
        if (onFailure) onFailure("The method is not an HTTP token");
        co_return;
    }
    const Async<std::string> answer = Http::Get().Send(std::move(request));
    co_await answer;
    if (answer.Succeeded()) {
        if (onSuccess) onSuccess(answer.Result());
    } else if (onFailure) {
        onFailure(answer.Error());
    }
}

}  // namespace

HttpUtils& HttpUtils::Instance() {
    Ref<HttpUtils>& instance = Runtime::Local<Ref<HttpUtils>>();
    if (!instance) {
        Object& host = Object::Create("HttpUtils");
        host.KeepAcrossScenes();
        instance = &host.AddComponent<HttpUtils>();
    }
    return *instance;
}

void HttpUtils::SendRequest(std::string method, std::string url, Callback onSuccess, Callback onFailure,
                            std::string jsonData) {
    Instance().StartRoutine(
        Request(std::move(method), std::move(url), std::move(onSuccess), std::move(onFailure), std::move(jsonData)));
}

void HttpUtils::SendPostRequest(std::string url, std::string bytes, std::string filename, Callback onSuccess,
                                Callback onFailure) {
    Instance().StartRoutine(RequestFromData(std::move(url), std::move(onSuccess), std::move(onFailure),
                                            std::move(bytes), std::move(filename)));
}

Routine HttpUtils::Request(std::string method, std::string url, Callback onSuccess, Callback onFailure,
                           std::string jsonData) {
    HttpRequest request{.method = std::move(method), .url = std::move(url), .body = std::move(jsonData)};
    if (!request.body.empty()) request.headers.emplace_back("content-type", "application/json");
    return Exchange(std::move(request), std::move(onSuccess), std::move(onFailure));
}

Routine HttpUtils::RequestFromData(std::string url, Callback onSuccess, Callback onFailure, std::string dataBytes,
                                   std::string filename) {
    const std::string boundary = NewBoundary();
    HttpRequest request{.method = "POST", .url = std::move(url)};
    request.headers.emplace_back("content-type", "multipart/form-data; boundary=" + boundary);
    request.body = fmt::format(
        "\r\n--{0}\r\n"
        "Content-Disposition: form-data; name=\"picture\"; filename=\"{1}\"\r\nContent-Type: image/jpeg\r\n\r\n"
        "{2}\r\n--{0}--\r\n",
        boundary, EscapedFilename(filename), dataBytes);
    return Exchange(std::move(request), std::move(onSuccess), std::move(onFailure));
}

}  // namespace tuskwatch
