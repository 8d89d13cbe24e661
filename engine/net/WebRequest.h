#pragma once

#include <memory>
#include <string>

namespace engine {

class WebClient;

/// One plain web GET, polled from a routine:
///
///     auto request = engine::WebRequest::Get(url);
///     co_await engine::WaitUntil([request] { return request->isDone(); });
///     if (request->error().empty()) Use(request->text());
///
/// The request is answered by the current `WebClient`, always on the main thread (inside `Get` or in the
/// client's per-frame `Poll`), so a routine can read it without locks. A request always ends: done with
/// a body, or done with an error, within the client's time limit.
class WebRequest {
public:
    /// Starts a GET of `url` on `WebClient::Current()`. Only http and https addresses are fetched; any
    /// other is done at once with an error.
    static std::shared_ptr<WebRequest> Get(std::string url);

    /// The address asked for. It may hold account names in its query: log `Url::ForLog(url())` instead.
    const std::string& url() const { return url_; }
    /// True once the request has ended, with or without an error.
    bool isDone() const { return done_; }
    /// Empty when the request succeeded; otherwise why not. An HTTP status of 400 or above is an error
    /// ("HTTP 404") even though a body came back; the body is still in `text()`.
    const std::string& error() const { return error_; }
    /// The response body (empty until done, or when nothing came back).
    const std::string& text() const { return text_; }
    /// The HTTP status code, 0 when no response arrived.
    long responseCode() const { return responseCode_; }

    explicit WebRequest(std::string url) : url_(std::move(url)) {}

private:
    friend class WebClient;

    std::string url_;
    std::string text_;
    std::string error_;
    long responseCode_ = 0;
    bool done_ = false;
};

} // namespace engine
