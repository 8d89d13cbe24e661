/*
 * Checks the parts of web access that need no network: requests without a client, addresses
 * refused before a client sees them, the fake client's answer table, and the address parser.
 * Requests start either from the static WebRequest::Get, which uses the installed client, or
 * directly on a local fake. The installed client is shared by the whole process, so a scope guard
 * swaps it in and restores it.
 */
#include "engine/net/WebClient.h"

#include "engine/net/FakeWebClient.h"
#include "engine/net/NoNetworkWebClient.h"
#include "engine/net/Url.h"

#include <gtest/gtest.h>

using engine::FakeWebClient;
using engine::WebClient;
using engine::WebRequest;

namespace {

/// Installs a client for one test and puts the previous one back.
class CurrentClient {
public:
    // SetCurrent returns the client it replaces, so installing the new one and remembering the old
    // one are a single step.
    explicit CurrentClient(std::shared_ptr<WebClient> client)
        : previous_(WebClient::SetCurrent(std::move(client))) {}
    ~CurrentClient() { WebClient::SetCurrent(previous_); }

private:
    std::shared_ptr<WebClient> previous_;
};

} // namespace

TEST(WebRequest, WithoutAClientEveryRequestFailsAtOnce) {
    CurrentClient none(nullptr);
    auto request = WebRequest::Get("https://ip.example/json.gp");
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), engine::NoNetworkWebClient::kError);
    EXPECT_EQ(request->responseCode(), 0);
}

TEST(WebRequest, AddressesThatAreNotWebAddressesNeverReachTheClient) {
    auto fake = std::make_shared<FakeWebClient>();
    // With this answer in the table, a file address that got past the check would yield text and
    // an entry in requested(), and the test would fail.
    fake->Answer("file:///etc/passwd", 200, "root:x:0:0");
    CurrentClient installed(fake);
    for (const char* url :
         {"file:///etc/passwd", "ftp://host/x", "http://", "javascript:alert(1)", "", "http://bad host/"}) {
        SCOPED_TRACE(url);
        // A refused address still gives a request object, already finished and carrying an error,
        // so callers need no separate path for it.
        auto request = WebRequest::Get(url);
        EXPECT_TRUE(request->isDone());
        EXPECT_NE(request->error(), "");
        EXPECT_EQ(request->text(), "");
    }
    EXPECT_TRUE(fake->requested().empty());
}

TEST(FakeWebClient, AnswersFromItsTable) {
    FakeWebClient fake;
    // A trailing * makes the entry a prefix. The address with lat=1.5 fits both prefixes and gets
    // the longer one's answer, while lat=5 fits only the shorter.
    fake.Answer("http://geo.example/json.gp", 200, "exact");
    fake.Answer("http://geo.example/countryCode?*", 200, "prefix");
    fake.Answer("http://geo.example/countryCode?lat=1*", 200, "longer prefix");
    fake.Answer("http://geo.example/down", 503, "busy");
    fake.Fail("http://geo.example/reset", "connection reset");

    struct Case {
        const char* url;
        long code;
        const char* text;
        const char* error;
    };
    // An error status keeps its body and code, whereas a failed connection has code 0 and no text.
    // An address missing from the table fails too, with only its origin in the message.
    const Case cases[] = {
        {"http://geo.example/json.gp", 200, "exact", ""},
        {"http://geo.example/countryCode?lat=5&lng=6", 200, "prefix", ""},
        {"http://geo.example/countryCode?lat=1.5&lng=6", 200, "longer prefix", ""},
        {"http://geo.example/down", 503, "busy", "HTTP 503"},
        {"http://geo.example/reset", 0, "", "connection reset"},
        {"https://other.example/json.gp?user=me", 0, "", "cannot connect to https://other.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = fake.Get(c.url);
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_EQ(request->text(), c.text);
        EXPECT_EQ(request->error(), c.error);
    }
    // Failed and unknown addresses are recorded as well, not just the answered ones.
    EXPECT_EQ(fake.requested().size(), std::size(cases));
}

TEST(FakeWebClient, DelayedAnswersArriveOnTheFramesPollAndOutliveADroppedHandle) {
    FakeWebClient fake;
    fake.Answer("http://geo.example/json.gp", 200, "late");
    fake.SetDelayFrames(2);
    auto kept = fake.Get("http://geo.example/json.gp");
    // The returned handle is dropped at once, so from here only the client can keep this request
    // alive.
    std::weak_ptr<WebRequest> dropped = fake.Get("http://geo.example/json.gp");
    EXPECT_FALSE(dropped.expired()) << "the client keeps unfinished requests alive";
    fake.Poll();
    EXPECT_FALSE(kept->isDone());
    // With a delay of two frames the first Poll changes nothing and the second one delivers.
    fake.Poll();
    EXPECT_TRUE(kept->isDone());
    EXPECT_EQ(kept->text(), "late");
    EXPECT_TRUE(dropped.expired()) << "a finished request is let go";
}

TEST(Url, SplitsAddressesAndLogsOnlyTheirOrigin) {
    // Scheme and host are lowered, the path is split from the query, and the fragment stays out of
    // both. The user info shows up only as a flag and is left out of Origin.
    const auto url = engine::Url::Parse("HTTPS://user:pw@Api.Example.com:8080/a/b?username=me#top");
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme, "https");
    EXPECT_EQ(url->host, "api.example.com");
    EXPECT_EQ(url->port, "8080");
    EXPECT_EQ(url->path, "/a/b");
    EXPECT_EQ(url->query, "username=me");
    EXPECT_TRUE(url->hasUserInfo);
    EXPECT_TRUE(url->IsWeb());
    EXPECT_EQ(url->Origin(), "https://api.example.com:8080");

    const auto ipv6 = engine::Url::Parse("http://[::1]:80/x");
    ASSERT_TRUE(ipv6);
    // The brackets stay part of the host, which keeps the colons of the IPv6 address apart from
    // the one before the port.
    EXPECT_EQ(ipv6->host, "[::1]");
    // The query can carry a user name, so the log form stops at the origin. Text that does not
    // parse is replaced by a fixed phrase, not echoed.
    EXPECT_EQ(engine::Url::ForLog("http://geo.example/countryCode?username=me"), "http://geo.example");
    EXPECT_EQ(engine::Url::ForLog("not an address"), "(invalid address)");
}

TEST(Url, RefusesWhatIsNotAPlainAddress) {
    // Among the refused are a scheme starting with a digit, a port above 65535 or with a letter in
    // it, an unclosed bracket, and blanks, control characters or non-ASCII bytes.
    for (const char* text : {"", "example.com", "1http://x", "http://exa mple.com/", "http://a\nb/",
                             "http://a\tb/", "http://h:99999/", "http://h:8o/", "http://[::1/",
                             "http://x/\x7f", "https://ex\xc3\xa4mple.com/"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(engine::Url::Parse(text));
    }
    // Parsing and being a web address are separate questions: these all parse, but IsWeb also
    // wants an http or https scheme and a host, which the last one lacks.
    for (const char* text : {"mailto:someone@example.com", "file:///etc/passwd", "https:///path-only"}) {
        SCOPED_TRACE(text);
        const auto url = engine::Url::Parse(text);
        ASSERT_TRUE(url);
        EXPECT_FALSE(url->IsWeb());
    }
}

TEST(Url, EscapesQueryComponents) {
    EXPECT_EQ(engine::Url::EscapeComponent("-12.5_~"), "-12.5_~");
    // Escaping works byte by byte: the two UTF-8 bytes of the accented letter become %C3%A9.
    EXPECT_EQ(engine::Url::EscapeComponent("a b&c=d/\xc3\xa9"), "a%20b%26c%3Dd%2F%C3%A9");
}
