#include "engine/net/WebClient.h"

#include "engine/net/NoNetworkWebClient.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

std::shared_ptr<WebClient>& CurrentSlot() {
    static std::shared_ptr<WebClient> current = std::make_shared<NoNetworkWebClient>();
    return current;
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return WebClient::Current().Get(std::move(url));
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url));
    const auto parsed = Url::Parse(request->url());
    // The check is made here, before any client sees the address, so no backend can be talked into
    // reading a local file or another protocol; the curl backend restricts protocols again for redirects.
    if (!parsed || !parsed->IsWeb()) {
        Finish(*request, 0, "", "unsupported address: only http and https are fetched");
        return request;
    }
    Start(request);
    return request;
}

WebClient& WebClient::Current() {
    return *CurrentSlot();
}

std::shared_ptr<WebClient> WebClient::SetCurrent(std::shared_ptr<WebClient> client) {
    if (!client) client = std::make_shared<NoNetworkWebClient>();
    std::swap(CurrentSlot(), client);
    return client;
}

void WebClient::Finish(WebRequest& request, long responseCode, std::string body, std::string error) {
    if (request.done_) return;
    if (error.empty() && responseCode >= 400) error = "HTTP " + std::to_string(responseCode);
    request.responseCode_ = responseCode;
    request.text_ = std::move(body);
    request.error_ = std::move(error);
    request.done_ = true;
}

} // namespace engine
