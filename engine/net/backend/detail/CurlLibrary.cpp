/*
 * Loads libcurl at run time and fills a table of function pointers from it. Get does this once,
 * while initialising a static: open the library, bind the calls, run the global init, then hand
 * out the table. A failure at any step logs a warning and leaves null as the answer for the rest
 * of the run, with no second attempt.
 */
#include "engine/net/backend/detail/CurlLibrary.h"

#include "engine/platform/Log.h"

#include <dlfcn.h>

#include <atomic>

namespace engine::detail {
namespace {

#if defined(__APPLE__)
constexpr const char* kSoname = "libcurl.4.dylib";
#else
constexpr const char* kSoname = "libcurl.so.4";
#endif

// Set as the last step of a successful Get, so it stays false after a failure. Reading it does not
// load anything.
std::atomic<bool> opened{false};

template <typename Fn> bool Find(void* handle, const char* name, Fn& fn, std::string& missing) {
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
    // Keeps the first missing name only; later lookups still run. A 7.67 library, for instance,
    // yields "it has no curl_multi_wakeup".
    if (!fn && missing.empty()) missing = name;
    return fn != nullptr;
}

} // namespace

std::string CurlLibrary::Bind(void* handle) {
    std::string missing;
    Find(handle, "curl_global_init", global_init, missing);
    Find(handle, "curl_easy_init", easy_init, missing);
    Find(handle, "curl_easy_setopt", easy_setopt, missing);
    Find(handle, "curl_easy_getinfo", easy_getinfo, missing);
    Find(handle, "curl_easy_cleanup", easy_cleanup, missing);
    Find(handle, "curl_easy_strerror", easy_strerror, missing);
    Find(handle, "curl_multi_init", multi_init, missing);
    Find(handle, "curl_multi_cleanup", multi_cleanup, missing);
    Find(handle, "curl_multi_add_handle", multi_add_handle, missing);
    Find(handle, "curl_multi_remove_handle", multi_remove_handle, missing);
    Find(handle, "curl_multi_perform", multi_perform, missing);
    Find(handle, "curl_multi_info_read", multi_info_read, missing);
    Find(handle, "curl_multi_poll", multi_poll, missing);
    Find(handle, "curl_multi_wakeup", multi_wakeup, missing);
    VersionInfo versionInfo = nullptr;
    if (Find(handle, "curl_version_info", versionInfo, missing)) {
        const curl_version_info_data* info = versionInfo(CURLVERSION_NOW);
        // One byte each for major, minor and patch: 7.68.0 is 0x074400.
        version = info ? info->version_num : 0;
    }
    return missing.empty() ? "" : "it has no " + missing;
}

const CurlLibrary* CurlLibrary::Get() {
    // Opened once for the whole run: the TLS stack it brings cannot be let go of again anyway.
    static const CurlLibrary* library = []() -> const CurlLibrary* {
        // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL
        // keeps curl's symbols out of the lookup of other libraries.
        void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // Reading dlerror also clears it, so it is called once and the result kept.
            const char* why = dlerror();
            Log::Warning(std::string("web: cannot open ") + kSoname + " (" + (why ? why : "not found") +
                         "); no web requests this run");
            return nullptr;
        }
        // Static, because the returned pointer must outlive this lambda.
        static CurlLibrary curl;
        if (std::string why = curl.Bind(handle); !why.empty()) {
            Log::Warning(std::string("web: ") + kSoname + " is too old (" + why +
                         "); no web requests this run");
            return nullptr;
        }
        if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            Log::Warning("web: libcurl did not start; no web requests this run");
            return nullptr;
        }
        opened = true;
        return &curl;
    }();
    return library;
}

bool CurlLibrary::Opened() {
    return opened;
}

} // namespace engine::detail
