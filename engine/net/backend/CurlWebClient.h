#pragma once

#include "engine/net/WebClient.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

namespace detail {
class CurlWorker;
}

/// Web requests through libcurl on one worker thread. Neither the library nor the thread exists until the
/// first request: a client that is never asked costs nothing. The worker only ever sees copies of addresses
/// and produces plain results; `Poll()` on the main thread hands them to the request objects, which the
/// worker never touches. Destroying the client stops the worker, joins it, and ends every unfinished
/// request with an error.
///
/// Every request is bounded, so a slow or hostile server can neither hang a routine nor fill memory:
/// see `Limits`. Only http and https are spoken, redirects included; certificates are checked; proxy
/// settings from the environment are ignored so that a stray http_proxy cannot reroute the game's calls.
class CurlWebClient : public WebClient {
public:
    struct Limits {
        std::chrono::milliseconds connectTimeout{3000}; ///< to have a connection
        std::chrono::milliseconds totalTimeout{8000};   ///< for the whole request, redirects included
        std::size_t maxBodyBytes = 64 * 1024;           ///< a longer body fails with "response too large"
        long maxRedirects = 3;
        std::size_t maxPending = 32; ///< requests beyond this many unfinished ones fail at once
    };

    /// A client with the default limits above.
    CurlWebClient();
    explicit CurlWebClient(Limits limits);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    void Poll() override;

protected:
    void Start(const std::shared_ptr<WebRequest>& request) override;

private:
    Limits limits_;
    std::unique_ptr<detail::CurlWorker> worker_;
    std::unordered_map<std::uint64_t, std::shared_ptr<WebRequest>> pending_;
    std::uint64_t nextId_ = 1;
};

} // namespace engine
