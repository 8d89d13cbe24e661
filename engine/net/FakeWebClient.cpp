/*
 * Finishes web requests from a table of prepared replies, either at once or after a number of
 * `Poll` calls. The table is searched when the answer is due, so entries changed while a request
 * waits still affect it.
 */
#include "engine/net/FakeWebClient.h"

#include "engine/net/Url.h"

namespace engine {

void FakeWebClient::Answer(std::string url, long responseCode, std::string body) {
    // Replaces an earlier entry for the same address, including one set by `Fail`.
    table_[std::move(url)] = Reply{responseCode, std::move(body), ""};
}

void FakeWebClient::Fail(std::string url, std::string error) {
    table_[std::move(url)] = Reply{0, "", std::move(error)};
}

void FakeWebClient::Start(const std::shared_ptr<WebRequest>& request) {
    // Recorded before the delay is looked at, so waiting requests are listed too.
    requested_.push_back(request->url());
    if (delayFrames_ == 0) {
        Respond(*request);
        return;
    }
    pending_.push_back(Pending{request, delayFrames_});
}

void FakeWebClient::Poll() {
    // Answers are handed out after the list is settled, so a routine that sends a new request from the
    // answer's continuation never changes the list being walked.
    std::vector<std::shared_ptr<WebRequest>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Counts down before testing, so a delay of 1 is answered by the next `Poll`.
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(it->request));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& request : due) Respond(*request);
}

void FakeWebClient::Respond(WebRequest& request) const {
    const std::string& url = request.url();
    const Reply* reply = nullptr;
    if (auto exact = table_.find(url); exact != table_.end()) {
        reply = &exact->second;
    } else {
        size_t longest = 0;
        for (const auto& [key, value] : table_) {
            if (key.empty() || key.back() != '*') continue;
            const size_t prefix = key.size() - 1;
            // `>=` lets a lone "*" match with a prefix of 0; with `>` it would never be chosen.
            if (prefix >= longest && url.compare(0, prefix, key, 0, prefix) == 0) {
                longest = prefix;
                reply = &value;
            }
        }
    }
    if (!reply) {
        Finish(request, 0, "", "cannot connect to " + Url::ForLog(url));
        return;
    }
    Finish(request, reply->code, reply->body, reply->error);
}

} // namespace engine
