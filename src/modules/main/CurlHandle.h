#pragma once

// libcurl's functions as the client calls them, and a curl handle that cleans itself up.

#include <memory>

#include <curl/curl.h>

// The functions of libcurl that the transport and the downloads call. The library and the twenty it brings
// along (TLS, LDAP, SSH, ...) are loaded at the first call rather than before the log-on window shows.
struct TCurlApi
{
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_easy_reset) EasyReset;
    decltype(&curl_easy_setopt) EasySetopt;
    decltype(&curl_easy_getinfo) EasyGetinfo;
    decltype(&curl_easy_perform) EasyPerform;
    decltype(&curl_easy_strerror) EasyStrerror;
    decltype(&curl_slist_append) SlistAppend;
    decltype(&curl_slist_free_all) SlistFreeAll;
};

// libcurl opened and started once (its global start on the first call, as before any handle); throws
// EDelayedLibraryError when it cannot be had, and the next call tries again.
const TCurlApi &CurlApi();

struct TCurlDeleter
{
    void operator()(CURL *Curl) const { CurlApi().EasyCleanup(Curl); }
};
using TCurlHandle = std::unique_ptr<CURL, TCurlDeleter>;
