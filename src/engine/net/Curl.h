#pragma once

#include <curl/curl.h>

namespace tuskwatch {

/// libcurl, loaded by the first request. With the thirty libraries that it needs it would otherwise slow every start
/// of a game that seldom uses the network.
class Curl {
public:
    /// Raises `std::runtime_error` when the library is not installed.
    static const Curl& Library();

private:
    Curl();
    void* Find(const char* name) const;

    void* _library;

public:
#define TUSKWATCH_CURL(name) decltype(&::curl_##name) name = reinterpret_cast<decltype(name)>(Find("curl_" #name))
    TUSKWATCH_CURL(easy_init);
    TUSKWATCH_CURL(easy_setopt);
    TUSKWATCH_CURL(easy_getinfo);
    TUSKWATCH_CURL(easy_strerror);
    TUSKWATCH_CURL(easy_cleanup);
    TUSKWATCH_CURL(slist_append);
    TUSKWATCH_CURL(slist_free_all);
    TUSKWATCH_CURL(multi_init);
    TUSKWATCH_CURL(multi_add_handle);
    TUSKWATCH_CURL(multi_perform);
    TUSKWATCH_CURL(multi_info_read);
    TUSKWATCH_CURL(multi_remove_handle);
    TUSKWATCH_CURL(multi_cleanup);
#undef TUSKWATCH_CURL
};

}  // namespace tuskwatch
