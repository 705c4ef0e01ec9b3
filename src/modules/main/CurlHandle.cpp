/*
 * Resolves libcurl's functions by name at run time into one table of pointers, which every caller
 * of the accessor then shares.
 */
#include "modules/main/CurlHandle.h"

#include "platform/DelayedLibrary.h"

const TCurlApi &CurlApi()
{
    // Threads that make the first call together wait here while one runs the initializer; an
    // exception leaves the static unset, so a later call starts over.
    static const TCurlApi api = [] {
        // The interface version that curl/curl.h describes.
        const TDelayedLibrary library("libcurl.so.4");
        TCurlApi functions{};
        // decltype only reads the header's signature, so this makes no link-time reference to
        // libcurl.
        decltype(&curl_global_init) globalInit = nullptr;
        library.Resolve(globalInit, "curl_global_init");
        library.Resolve(functions.EasyInit, "curl_easy_init");
        library.Resolve(functions.EasyCleanup, "curl_easy_cleanup");
        library.Resolve(functions.EasyReset, "curl_easy_reset");
        library.Resolve(functions.EasySetopt, "curl_easy_setopt");
        library.Resolve(functions.EasyGetinfo, "curl_easy_getinfo");
        library.Resolve(functions.EasyPerform, "curl_easy_perform");
        library.Resolve(functions.EasyStrerror, "curl_easy_strerror");
        library.Resolve(functions.SlistAppend, "curl_slist_append");
        library.Resolve(functions.SlistFreeAll, "curl_slist_free_all");
        // Runs before the table is returned, so no caller can reach EasyInit through it earlier.
        globalInit(CURL_GLOBAL_DEFAULT);
        return functions;
    }();
    return api;
}
