#pragma once

#include "engine/net/backend/CurlWebClient.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::detail {

class CurlLibrary;

/// The network thread of CurlWebClient: runs every transfer on one curl multi handle and queues plain
/// results for the main thread. Nothing here knows about WebRequest objects.
class CurlWorker {
public:
    struct Job {
        std::uint64_t id;
        std::string url;
    };
    struct Result {
        std::uint64_t id;
        long responseCode;
        std::string body;
        std::string error;
    };

    explicit CurlWorker(const CurlWebClient::Limits& limits);
    /// Stops the thread and joins it; transfers still running are abandoned.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void Submit(Job job);
    std::vector<Result> TakeResults();

private:
    void Run();

    CurlWebClient::Limits limits_;
    const CurlLibrary* curl_; ///< null when libcurl could not be opened: every job fails at once
    void* multi_ = nullptr;   ///< CURLM*, kept opaque so this header needs no curl
    std::mutex mutex_;
    std::vector<Job> jobs_;
    std::vector<Result> results_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace engine::detail
