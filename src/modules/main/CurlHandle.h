#pragma once

// A curl handle that cleans itself up, and the library's one-time start.

#include <memory>
#include <mutex>

#include <curl/curl.h>

struct TCurlDeleter
{
    void operator()(CURL *Curl) const { curl_easy_cleanup(Curl); }
};
using TCurlHandle = std::unique_ptr<CURL, TCurlDeleter>;

inline void GlobalCurlInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
