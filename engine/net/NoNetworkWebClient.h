#pragma once

#include "engine/net/WebClient.h"

namespace engine {

/// A device without network: every request fails at once with "no network connection". The default
/// client, so a run that never installs one (tests, headless bots) behaves like a phone in flight mode.
class NoNetworkWebClient : public WebClient {
public:
    static constexpr const char* kError = "no network connection";

protected:
    void Start(const std::shared_ptr<WebRequest>& request) override;
};

} // namespace engine
