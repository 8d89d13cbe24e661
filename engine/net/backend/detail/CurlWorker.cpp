#include "engine/net/backend/detail/CurlWorker.h"

#include "engine/net/Url.h"
#include "engine/net/backend/detail/CurlLibrary.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <sstream>
#include <utility>

namespace engine::detail {
namespace {

constexpr const char* kTooLarge = "response too large";

/// One transfer in flight. Owned by the worker thread alone.
struct Transfer {
    std::uint64_t id = 0;
    std::size_t limit = 0;
    std::string body;
    bool tooLarge = false;
    char errors[CURL_ERROR_SIZE] = {};
};

// The body is counted here, as it arrives, so that a server that lies about (or leaves out) its length
// still cannot make us hold more than the limit. Returning short makes curl abort the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (bytes > transfer->limit - transfer->body.size()) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// curl's messages rarely quote an address, but when one does it must not carry the query (which may hold
// account names) into the game's log: every word that looks like an address is cut to its origin.
std::string WithoutQueries(const std::string& message) {
    std::istringstream words(message);
    std::string out, word;
    while (words >> word) {
        if (!out.empty()) out += ' ';
        out += word.find("://") != std::string::npos ? Url::ForLog(word) : word;
    }
    return out;
}

CURL* MakeEasy(const CurlLibrary& curl, const std::string& url, Transfer& transfer,
               const CurlWebClient::Limits& limits) {
    CURL* easy = curl.easy_init();
    if (!easy) return nullptr;
        // The protocols are the one guard the request cannot go without: a library older than the header
        // it was built against refuses the option, and then nothing is fetched.
#if LIBCURL_VERSION_NUM >= 0x075500
    const bool guarded = curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                         curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
#else
    const long web = CURLPROTO_HTTP | CURLPROTO_HTTPS;
    const bool guarded = curl.easy_setopt(easy, CURLOPT_PROTOCOLS, web) == CURLE_OK &&
                         curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, web) == CURLE_OK;
#endif
    if (!guarded) {
        curl.easy_cleanup(easy);
        return nullptr;
    }
    curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(easy, CURLOPT_PROXY, "");
    curl.easy_setopt(easy, CURLOPT_USERAGENT, "VelvetRope/1.0");
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errors);
    curl.easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    return easy;
}

CurlWorker::Result Conclude(const CurlLibrary& curl, CURL* easy, Transfer& transfer, CURLcode code) {
    CurlWorker::Result result{transfer.id, 0, "", ""};
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.responseCode);
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = kTooLarge;
    } else if (code != CURLE_OK) {
        result.error = WithoutQueries(transfer.errors[0] ? transfer.errors : curl.easy_strerror(code));
        if (result.error.empty()) result.error = "request failed";
    } else {
        result.body = std::move(transfer.body);
    }
    return result;
}

} // namespace

CurlWorker::CurlWorker(const CurlWebClient::Limits& limits) : limits_(limits), curl_(CurlLibrary::Get()) {
    if (curl_) multi_ = curl_->multi_init();
    thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    if (multi_) curl_->multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    if (multi_) curl_->multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlWorker::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    if (multi_) curl_->multi_wakeup(static_cast<CURLM*>(multi_));
}

std::vector<CurlWorker::Result> CurlWorker::TakeResults() {
    std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void CurlWorker::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::vector<Result> finished;
    auto publish = [&] {
        if (finished.empty()) return;
        std::lock_guard lock(mutex_);
        for (auto& result : finished) results_.push_back(std::move(result));
        finished.clear();
    };

    for (;;) {
        std::vector<Job> jobs;
        {
            std::lock_guard lock(mutex_);
            if (stop_) break;
            jobs.swap(jobs_);
        }
        for (auto& job : jobs) {
            auto transfer = std::make_unique<Transfer>();
            transfer->id = job.id;
            transfer->limit = limits_.maxBodyBytes;
            CURL* easy = multi ? MakeEasy(*curl_, job.url, *transfer, limits_) : nullptr;
            if (!easy || curl_->multi_add_handle(multi, easy) != CURLM_OK) {
                if (easy) curl_->easy_cleanup(easy);
                finished.push_back(Result{job.id, 0, "", "the network is not available"});
                continue;
            }
            running.emplace(easy, std::move(transfer));
        }

        int stillRunning = 0;
        if (multi) curl_->multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = multi ? curl_->multi_info_read(multi, &queued) : nullptr) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            auto it = running.find(easy);
            if (it != running.end()) {
                finished.push_back(Conclude(*curl_, easy, *it->second, code));
                running.erase(it);
            }
            curl_->multi_remove_handle(multi, easy);
            curl_->easy_cleanup(easy);
        }
        publish();

        // Sleeps until a socket is ready, a curl timer is due (curl shortens the wait itself) or
        // Submit/the destructor wakes it.
        if (multi)
            curl_->multi_poll(multi, nullptr, 0, 500, nullptr);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    for (auto& [easy, transfer] : running) {
        curl_->multi_remove_handle(multi, easy);
        curl_->easy_cleanup(easy);
    }
}

} // namespace engine::detail
