/*
 * Finishes each request inside Start itself, so Poll has nothing to deliver.
 */
#include "engine/net/NoNetworkWebClient.h"

namespace engine {

void NoNetworkWebClient::Start(const std::shared_ptr<WebRequest>& request) {
    Finish(*request, 0, "", kError);
}

} // namespace engine
