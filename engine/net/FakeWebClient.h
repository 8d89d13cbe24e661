#pragma once

#include "engine/net/WebClient.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Answers requests from a table, for tests and headless runs that need the game's web services
/// without a network. An address ending in '*' in the table matches every address that starts with
/// the part before it (the longest such entry wins; an exact entry beats all). An address with no entry
/// fails with "cannot connect to <origin>", as an unreachable host would.
class FakeWebClient : public WebClient {
public:
    /// `url` answers with this status and body.
    void Answer(std::string url, long responseCode, std::string body);
    /// `url` fails with `error` and no response.
    void Fail(std::string url, std::string error);

    /// Answers are handed out `frames` polls after the request (0, the default: inside `Get` itself).
    void SetDelayFrames(int frames) { delayFrames_ = frames < 0 ? 0 : frames; }
    /// Every address that reached the client, in order (addresses refused by `Get` never do).
    const std::vector<std::string>& requested() const { return requested_; }

    void Poll() override;

protected:
    void Start(const std::shared_ptr<WebRequest>& request) override;

private:
    struct Reply {
        long code = 0;
        std::string body;
        std::string error;
    };
    struct Pending {
        std::shared_ptr<WebRequest> request;
        int framesLeft;
    };

    void Respond(WebRequest& request) const;

    std::map<std::string, Reply> table_;
    std::vector<Pending> pending_;
    std::vector<std::string> requested_;
    int delayFrames_ = 0;
};

} // namespace engine
