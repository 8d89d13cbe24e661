#pragma once

#include "engine/net/WebRequest.h"

#include <memory>
#include <string>

namespace engine {

/// Whatever answers web requests: libcurl on a worker thread in the app (backend/CurlWebClient), a table
/// of answers in tests (FakeWebClient), or nothing at all (NoNetworkWebClient, the default).
///
/// All calls are made on the main thread. A client keeps its unfinished requests alive, so a routine may
/// drop its handle without the answer landing in freed memory.
class WebClient {
public:
    virtual ~WebClient() = default;

    /// Creates a request for `url` and starts it. An address that is not http or https with a host is
    /// done at once with the error "unsupported address", without reaching the network.
    std::shared_ptr<WebRequest> Get(std::string url);

    /// Hands finished requests their results. The app calls it once per frame on the current client.
    virtual void Poll() {}

    /// The client `WebRequest::Get` uses.
    static WebClient& Current();
    /// Installs `client` as the current one (nullptr: back to no network). Returns the previous one.
    static std::shared_ptr<WebClient> SetCurrent(std::shared_ptr<WebClient> client);

protected:
    /// Begins fetching a request whose address has been checked.
    virtual void Start(const std::shared_ptr<WebRequest>& request) = 0;

    /// Ends `request`: the only way a request changes. An `error` of "" means success, except that a
    /// status of 400 or above turns into the error "HTTP <code>".
    static void Finish(WebRequest& request, long responseCode, std::string body, std::string error);
};

} // namespace engine
