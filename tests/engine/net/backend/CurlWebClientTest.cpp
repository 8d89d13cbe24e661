/*
 * Runs the curl client against a loopback server: lazy start, bodies and statuses, size and time
 * limits, redirects, logging and shutdown. Get hands a request to the client's worker thread, and
 * the outcome reaches the request object during Poll, so most tests poll in a loop until it is
 * done. Handlers run on the server's own thread. The server is declared before the client in each
 * test, so the client goes away first, while the server is still up.
 */
#include "engine/net/backend/CurlWebClient.h"

#include "engine/net/backend/detail/CurlLibrary.h"
#include "engine/platform/Log.h"
#include "tests/engine/net/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

using engine::CurlWebClient;
using engine::WebRequest;
using net_test::LoopbackHttpServer;
using namespace std::chrono_literals;

namespace {

/// Polls the client as the frame loop would until the request ends or `patience` runs out.
bool RunUntilDone(engine::WebClient& client, const std::shared_ptr<WebRequest>& request,
                  std::chrono::milliseconds patience = 5000ms) {
    // The steady clock keeps the deadline right even if the system time is changed during the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    // Asks the request again after the loop, so an answer delivered by the last Poll still counts
    // as success.
    return request->isDone();
}

// The total limit is below the connect limit on purpose: a loopback connection opens at once, so
// the whole-request limit is the one that has to end a stalled answer.
CurlWebClient::Limits ShortLimits() {
    CurlWebClient::Limits limits;
    limits.connectTimeout = 500ms;
    limits.totalTimeout = 400ms;
    return limits;
}

// Linux keeps one entry per thread of the process in this directory, so the number of entries is
// the number of threads.
size_t ThreadCount() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

} // namespace

TEST(CurlWebClient, OpensTheLibraryAndStartsItsThreadOnlyWithTheFirstRequest) {
    // The server starts its thread here, before the baseline is counted, so that thread does not
    // appear as growth later.
    LoopbackHttpServer server(
        [](const std::string&, const std::atomic<bool>&) { return LoopbackHttpServer::Response(200, "FR"); });
    // An earlier test in the same process may already have opened the library, and then the check
    // for a closed one below would mean nothing.
    const bool openedBefore = engine::detail::CurlLibrary::Opened();
    const size_t threads = ThreadCount();
    CurlWebClient client;
    // Polling an unused client must not start the worker either.
    client.Poll();
    EXPECT_EQ(ThreadCount(), threads) << "a client nobody asks has no worker";
    if (!openedBefore) {
        EXPECT_FALSE(engine::detail::CurlLibrary::Opened());
    }

    auto request = client.Get(server.Url("/json.gp"));
    EXPECT_TRUE(engine::detail::CurlLibrary::Opened());
    // Exactly one more thread than before: the worker started by Get.
    EXPECT_EQ(ThreadCount(), threads + 1);
    ASSERT_TRUE(RunUntilDone(client, request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "FR");
}

TEST(CurlWebClient, AnswersWithBodyAndStatusAndTreatsErrorStatusesAsErrors) {
    LoopbackHttpServer server([](const std::string& path, const std::atomic<bool>&) {
        if (path == "/json.gp") return LoopbackHttpServer::Response(200, R"({"geoplugin_countryCode":"FR"})");
        return LoopbackHttpServer::Response(404, "<!DOCTYPE html>missing");
    });
    CurlWebClient client;
    auto ok = client.Get(server.Url("/json.gp"));
    auto missing = client.Get(server.Url("/nothing"));
    // No Poll has run yet, so both requests must look unfinished even if the server has already
    // answered.
    EXPECT_FALSE(ok->isDone()) << "an answer reaches the request only through Poll on the main thread";

    ASSERT_TRUE(RunUntilDone(client, ok));
    EXPECT_EQ(ok->error(), "");
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_EQ(ok->text(), R"({"geoplugin_countryCode":"FR"})");

    // This request may have finished during the loop for the first one, in which case the call
    // returns at once.
    ASSERT_TRUE(RunUntilDone(client, missing));
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->error(), "HTTP 404");
    // The body of an error page stays readable next to the error.
    EXPECT_EQ(missing->text(), "<!DOCTYPE html>missing");
}

TEST(CurlWebClient, RefusesBodiesOverTheLimitWhetherOrNotTheServerAnnouncesTheirLength) {
    struct Case {
        size_t size;
        bool withLength;
        bool accepted;
    };
    // The limit is 64 * 1024 = 65536 bytes inclusive: that size passes and 65537 is refused.
    // Without an announced length the client learns the size only while receiving, so the limit
    // has to hold for the incoming bytes too.
    const Case cases[] = {
        {64 * 1024, true, true},       {64 * 1024, false, true},    {64 * 1024 + 1, true, false},
        {64 * 1024 + 1, false, false}, {1024 * 1024, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + (c.withLength ? " with length" : " without length"));
        LoopbackHttpServer server([&](const std::string&, const std::atomic<bool>&) {
            return LoopbackHttpServer::Response(200, std::string(c.size, 'x'), "", c.withLength);
        });
        CurlWebClient client;
        auto request = client.Get(server.Url("/big"));
        ASSERT_TRUE(RunUntilDone(client, request));
        if (c.accepted) {
            EXPECT_EQ(request->error(), "");
            EXPECT_EQ(request->text().size(), c.size);
        } else {
            EXPECT_EQ(request->error(), "response too large");
            // The part received before the limit was hit is not handed out.
            EXPECT_EQ(request->text(), "");
        }
    }
}

TEST(CurlWebClient, GivesUpOnAServerThatNeverAnswers) {
    // The handler has to watch stopping, because the server's destructor joins this thread and
    // would otherwise wait forever.
    LoopbackHttpServer server([](const std::string&, const std::atomic<bool>& stopping) {
        while (!stopping) std::this_thread::sleep_for(5ms);
        return std::string();
    });
    CurlWebClient client(ShortLimits());
    const auto start = std::chrono::steady_clock::now();
    auto request = client.Get(server.Url("/stall"));
    // The patience is longer than the 3000 ms checked below, so an answer that comes too late is
    // reported as late and not merely as missing.
    ASSERT_TRUE(RunUntilDone(client, request, 5000ms));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
    // No status line ever arrived, so there is no code to report.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_LT(took, 3000ms) << "the whole-request limit was not honoured";
}

TEST(CurlWebClient, StopsARedirectLoopAfterThreeRedirects) {
    LoopbackHttpServer server([](const std::string&, const std::atomic<bool>&) {
        // Each path gets the same redirect, so the chain ends only when the client gives up.
        return LoopbackHttpServer::Response(302, "", "Location: /again\r\n");
    });
    CurlWebClient client;
    auto request = client.Get(server.Url("/again"));
    ASSERT_TRUE(RunUntilDone(client, request));
    EXPECT_NE(request->error(), "");
    // Each response closes its connection, so connections and requests match: 1 + 3 = 4.
    EXPECT_EQ(server.connections(), 4) << "the first request and three redirects, no more";
}

TEST(CurlWebClient, NeverReadsLocalFilesDirectlyOrThroughARedirect) {
    LoopbackHttpServer server([](const std::string&, const std::atomic<bool>&) {
        return LoopbackHttpServer::Response(302, "", "Location: file:///etc/passwd\r\n");
    });
    CurlWebClient client;
    auto direct = client.Get("file:///etc/passwd");
    // The address is refused inside Get, so the request is finished without any Poll.
    EXPECT_TRUE(direct->isDone());
    EXPECT_NE(direct->error(), "");
    EXPECT_EQ(direct->text(), "");

    auto redirected = client.Get(server.Url("/to-file"));
    ASSERT_TRUE(RunUntilDone(client, redirected));
    EXPECT_NE(redirected->error(), "");
    // The text "root:" would show that the redirect had been followed into the local file.
    EXPECT_EQ(redirected->text().find("root:"), std::string::npos);
}

TEST(CurlWebClient, LogsFailuresWithTheHostButNotTheQuery) {
    LoopbackHttpServer server([](const std::string&, const std::atomic<bool>&) {
        return LoopbackHttpServer::Response(500, "oops");
    });
    std::vector<std::string> lines;
    // Log lines may come from a thread other than the test's, so the sink locks around the vector.
    std::mutex mutex;
    auto previous = engine::Log::SetSink([&](engine::Log::Level, std::string_view line) {
        std::lock_guard lock(mutex);
        lines.emplace_back(line);
    });
    {
        // The inner scope destroys the client while the sink is still installed. The sink refers
        // to local variables, and the lines are read without the lock afterwards.
        CurlWebClient client;
        auto request = client.Get(server.Url("/countryCode?lat=1&lng=2&username=secret-account"));
        ASSERT_TRUE(RunUntilDone(client, request));
        EXPECT_EQ(request->error(), "HTTP 500");
    }
    engine::Log::SetSink(previous);
    ASSERT_FALSE(lines.empty());
    // Neither the query nor the path may appear in any line, whichever step logged it.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("secret-account"), std::string::npos) << line;
        EXPECT_EQ(line.find("countryCode"), std::string::npos) << line;
    }
    EXPECT_NE(lines.back().find("127.0.0.1"), std::string::npos) << lines.back();
}

TEST(CurlWebClient, ShuttingDownEndsUnfinishedRequestsAndJoinsTheWorker) {
    LoopbackHttpServer server([](const std::string&, const std::atomic<bool>& stopping) {
        while (!stopping) std::this_thread::sleep_for(5ms);
        return std::string();
    });
    // Declared outside the inner scope so that the request can be examined after its client is
    // gone.
    std::shared_ptr<WebRequest> request;
    const auto start = std::chrono::steady_clock::now();
    {
        CurlWebClient client; // default 8 s limit: only the shutdown can end this request quickly
        request = client.Get(server.Url("/stall"));
        client.Poll();
        // Gives the worker time to get into the transfer, so the shutdown interrupts a running
        // request and not one still waiting.
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2000ms);
    // Nobody polls after the client is gone, so its destructor must have finished the request
    // itself.
    EXPECT_TRUE(request->isDone());
    EXPECT_NE(request->error(), "");
}
