#pragma once

#include <curl/curl.h>

#include <string>

namespace engine::detail {

/// libcurl, opened the first time a request is made rather than when the game starts. With it come the
/// TLS and Kerberos stacks (OpenSSL, GnuTLS, p11-kit, krb5, ...): about 7.5 MiB resident that most runs
/// never use, since the country is looked up once and then saved. OpenSSL pins itself in memory, so once
/// opened the library stays for the rest of the run.
///
/// Only the calls the worker makes are looked up. The header still gives the types and constants; the ABI
/// of libcurl.so.4 has kept them stable since 2006.
class CurlLibrary {
public:
    using GlobalInit = CURLcode (*)(long);
    using EasyInit = CURL* (*)();
    using EasySetopt = CURLcode (*)(CURL*, CURLoption, ...);
    using EasyGetinfo = CURLcode (*)(CURL*, CURLINFO, ...);
    using EasyCleanup = void (*)(CURL*);
    using EasyStrerror = const char* (*)(CURLcode);
    using MultiInit = CURLM* (*)();
    using MultiCleanup = CURLMcode (*)(CURLM*);
    using MultiAddHandle = CURLMcode (*)(CURLM*, CURL*);
    using MultiRemoveHandle = CURLMcode (*)(CURLM*, CURL*);
    using MultiPerform = CURLMcode (*)(CURLM*, int*);
    using MultiInfoRead = CURLMsg* (*)(CURLM*, int*);
    using MultiPoll = CURLMcode (*)(CURLM*, struct curl_waitfd[], unsigned int, int, int*);
    using MultiWakeup = CURLMcode (*)(CURLM*);
    using VersionInfo = curl_version_info_data* (*)(CURLversion);

    GlobalInit global_init = nullptr;
    EasyInit easy_init = nullptr;
    EasySetopt easy_setopt = nullptr;
    EasyGetinfo easy_getinfo = nullptr;
    EasyCleanup easy_cleanup = nullptr;
    EasyStrerror easy_strerror = nullptr;
    MultiInit multi_init = nullptr;
    MultiCleanup multi_cleanup = nullptr;
    MultiAddHandle multi_add_handle = nullptr;
    MultiRemoveHandle multi_remove_handle = nullptr;
    MultiPerform multi_perform = nullptr;
    MultiInfoRead multi_info_read = nullptr;
    MultiPoll multi_poll = nullptr;
    MultiWakeup multi_wakeup = nullptr;
    /// The version of the library opened, as LIBCURL_VERSION_NUM numbers it.
    unsigned version = 0;

    /// The library, opened and initialised on the first call (thread-safe); null, with one log line,
    /// when it cannot be opened or lacks a call (libcurl older than 7.68).
    static const CurlLibrary* Get();
    /// Whether `Get` has opened it in this process.
    static bool Opened();

private:
    CurlLibrary() = default;
    /// Looks every call up in the opened library `handle`; why not, or empty when all are there.
    std::string Bind(void* handle);
};

} // namespace engine::detail
