/*
 * Sends HTTP requests through one libcurl multi handle, without threads or waiting. Send checks
 * the request, makes the shared Session if need be, and gives Deliveries a callback that returns
 * false until the request has ended. Each such call moves all transfers on, notes in the Session
 * which have finished, and then settles its own request if it is among them. Errors in the setup
 * fail the result in the same way instead of reaching the caller as exceptions.
 */
#include "engine/net/Http.h"

#include <map>
#include <optional>

#include "engine/flow/Deliveries.h"
#include "engine/net/Curl.h"

namespace tuskwatch {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
constexpr long kPatienceSeconds = 30;  ///< for a connection, and for the next byte
constexpr long kFirstErrorStatus = 400;

/// A line break would let a value smuggle in a header or a request of its own.
void RequireOneLine(std::string_view text) {
    // The length is given because the set includes a zero character, which would otherwise end the
    // literal. In a request's text it would cut the line short once passed on as a C string.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
        throw std::invalid_argument("The request has a line break in its method, address or headers");
    }
}

}  // namespace

/// The connections, which all requests share.
class Http::Session {
public:
    class Exchange;

    // Every exchange shares ownership of the session, so this runs only after the last of them has
    // removed its handle.
    ~Session() { curl.multi_cleanup(multi); }

    /// Moves every exchange on as far as it can go without waiting.
    void Poll() {
        int count = 0;
        curl.multi_perform(multi, &count);
        while (const CURLMsg* message = curl.multi_info_read(multi, &count)) {
            // The library reports each end only once, and the exchange that polls may not be the
            // one that ended, so the result is kept for its owner to find.
            if (message->msg == CURLMSG_DONE) outcomes[message->easy_handle] = message->data.result;
        }
    }

    const Curl& curl = Curl::Library();
    CURLM* const multi = curl.multi_init();
    std::map<CURL*, CURLcode> outcomes;
};

/// One request and its answer.
class Http::Session::Exchange {
public:
    // The library keeps pointers to this object, to the body and to the header list, so the
    // exchange has to stay where it is until its handle is cleaned up.
    Exchange(std::shared_ptr<Session> session, HttpRequest request)
        : _session(std::move(session)), _request(std::move(request)) {
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
        // Gives up when less than a byte a second arrives for that long. There is no limit on the
        // whole transfer, so a slow but steady download may finish.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetMethodAndBody();
        for (const auto& [name, value] : _request.headers) AddHeader(name + ": " + value);
        // Set only after the last header, since the list's head is null until the first one is
        // appended.
        Set(CURLOPT_HTTPHEADER, _headers);
        _curl.multi_add_handle(_session->multi, _easy);
    }

    ~Exchange() {
        // A later handle may get the same address and would then find this one's result.
        _session->outcomes.erase(_easy);
        // The order matters: the handle leaves the multi handle before it is cleaned up, and the
        // headers go last because the handle refers to them.
        _curl.multi_remove_handle(_session->multi, _easy);
        _curl.easy_cleanup(_easy);
        _curl.slist_free_all(_headers);
    }

    bool TryToFinish(const Async<std::string>& work) {
        _session->Poll();
        const auto outcome = _session->outcomes.find(_easy);
        if (outcome == _session->outcomes.end()) {
            const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
            // The length is -1 while unknown. With 50 of 200 bytes received, the progress is 0.25.
            if (length > 0) work.SetProgress(static_cast<float>(_answer.size()) / length);
            return false;
        }
        // The status comes first, because to the library an error page that arrives whole is a
        // success.
        if (const long status = Info<long>(CURLINFO_RESPONSE_CODE); status >= kFirstErrorStatus) {
            work.Fail(fmt::format("HTTP status {}", status));
        } else if (outcome->second == CURLE_WRITE_ERROR) {
            work.Fail("The answer is too long");
        } else if (outcome->second != CURLE_OK) {
            work.Fail(_curl.easy_strerror(outcome->second));
        } else {
            work.Complete(std::move(_answer));
        }
        return true;
    }

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Exchange& exchange = *static_cast<Exchange*>(self);
        // Returning less than was offered makes the library stop with CURLE_WRITE_ERROR, which
        // TryToFinish reports as too long an answer. With a limit of 10 and 8 bytes held, 2 more
        // are taken but 3 are refused.
        if (std::cmp_greater(exchange._answer.size() + count, exchange._request.maxResponseBytes)) return 0;
        exchange._answer.append(bytes, count);
        return count;
    }

    void SetMethodAndBody() {
        const bool isPost = _request.method == "POST";
        if (isPost || !_request.body.empty()) {
            Set(CURLOPT_POSTFIELDS, _request.body.data());
            // With the size given, a body may contain zero bytes.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            // Headers without a value keep the library from adding its own.
            AddHeader("Content-Type:");
            AddHeader("Expect:");
        }
        // Without this the library would wait for a body that an answer to HEAD never has.
        if (_request.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
        // Setting a body makes the library send a POST, so the name has to be put back for methods
        // such as PUT.
        if (!isPost) Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    }

    void AddHeader(const std::string& line) { _headers = _curl.slist_append(_headers, line.c_str()); }

    template <class T>
    void Set(CURLoption option, T value) {
        // The library takes variadic arguments and cannot convert them, so the value must have the
        // exact type that the option expects, such as 1L rather than 1.
        _curl.easy_setopt(_easy, option, value);
    }

    template <class T>
    T Info(CURLINFO which) const {
        T value{};
        _curl.easy_getinfo(_easy, which, &value);
        return value;
    }

    std::shared_ptr<Session> _session;
    const Curl& _curl = _session->curl;
    HttpRequest _request;
    CURL* _easy = _curl.easy_init();
    curl_slist* _headers = nullptr;
    std::string _answer;
};

Http::Http() = default;
Http::~Http() = default;

Async<std::string> Http::Send(HttpRequest request) {
    const auto work = Async<std::string>::Pending();
    try {
        RequireOneLine(request.method + request.url);
        for (const auto& [name, value] : request.headers) RequireOneLine(name + value);
        // Raises when libcurl cannot be loaded; the session then stays null and the next request
        // tries again.
        if (!_session) _session = std::make_shared<Session>();
        const auto exchange = std::make_shared<Session::Exchange>(_session, std::move(request));
        Deliveries::Add([exchange, work] { return exchange->TryToFinish(work); });
    } catch (const std::exception& error) {
        // The text is copied because the exception is gone by the time this runs.
        Deliveries::Add([work, reason = std::string(error.what())] {
            work.Fail(reason);
            return true;
        });
    }
    return work;
}

}  // namespace tuskwatch
