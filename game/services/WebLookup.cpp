/*
 * Polls a web request until it is done or time is up, then helps the caller tell an answer from a
 * failure and log it.
 */
#include "game/services/WebLookup.h"

#include "engine/platform/Log.h"

engine::Routine WebLookup::Wait(std::shared_ptr<engine::WebRequest> request) {
    const double start = clock();
    // The clock is read only between pauses, so a wait may overrun the limit by about one pause.
    while (!request->isDone() && clock() - start <= kTimeoutSeconds)
        co_await engine::WaitSecondsRealtime(kPollSeconds);
}

void WebLookup::LogError(const engine::WebRequest& request, const std::string& what) {
    if (!request.isDone())
        engine::Log::Warning(what + ": no answer within 8 s");
    else if (!request.error().empty())
        engine::Log::Warning(what + ": " + request.error());
}

bool WebLookup::Answered(const engine::WebRequest& request) {
    return request.isDone() && request.error().empty() && !request.text().empty();
}

std::string WebLookup::ForLog(const std::string& text) {
    constexpr size_t kMax = 200;
    std::string out;
    for (size_t i = 0; i < text.size() && i < kMax; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    if (text.size() > kMax) out += "...";
    return out;
}
