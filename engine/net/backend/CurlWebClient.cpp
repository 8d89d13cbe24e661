#include "engine/net/backend/CurlWebClient.h"

#include "engine/net/Url.h"
#include "engine/net/backend/detail/CurlWorker.h"
#include "engine/platform/Log.h"

namespace engine {

CurlWebClient::CurlWebClient() : CurlWebClient(Limits{}) {}

CurlWebClient::CurlWebClient(Limits limits) : limits_(limits) {}

CurlWebClient::~CurlWebClient() {
    worker_.reset();
    for (auto& [id, request] : pending_) Finish(*request, 0, "", "cancelled: the network client stopped");
}

void CurlWebClient::Start(const std::shared_ptr<WebRequest>& request) {
    if (pending_.size() >= limits_.maxPending) {
        Finish(*request, 0, "", "too many requests at once");
        return;
    }
    // The library and its thread come with the first request: most runs make none (the country is saved
    // once found), and the TLS stack alone is megabytes.
    if (!worker_) worker_ = std::make_unique<detail::CurlWorker>(limits_);
    const std::uint64_t id = nextId_++;
    pending_.emplace(id, request);
    worker_->Submit(detail::CurlWorker::Job{id, request->url()});
}

void CurlWebClient::Poll() {
    if (!worker_) return;
    for (auto& result : worker_->TakeResults()) {
        auto it = pending_.find(result.id);
        if (it == pending_.end()) continue;
        // Taken out of the table before it is finished, so nothing the answer sets off can see it twice.
        std::shared_ptr<WebRequest> request = std::move(it->second);
        pending_.erase(it);
        Finish(*request, result.responseCode, std::move(result.body), std::move(result.error));
        if (!request->error().empty())
            Log::Info("web: GET " + Url::ForLog(request->url()) + " failed: " + request->error());
    }
}

} // namespace engine
