/*
 * Runs the HTTP client against a server on this machine, so that redirects, broken answers and
 * stalls can be staged at will. A request is started, AwaitRequests drives it for a limited time,
 * and its response is read once it is done; an empty error means success.
 */
#include <gmock/gmock.h>

#include "platform/desktop/CurlHttp.h"
#include "support/LoopbackServer.h"

namespace lexmoor {
namespace {

using namespace std::chrono_literals;

struct Fetching : testing::Test {
    HttpResponse Fetch(const std::string& url) {
        const auto request = http.Get(url);
        http.AwaitRequests(30s);
        EXPECT_TRUE(request->IsDone());
        return request->Response();
    }

    void Redirect(const std::string& path, const std::string& to) {
        server.ServeRaw(path,
                        "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    LoopbackServer server;
    CurlHttp http;
};

TEST_F(Fetching, FollowsARedirectToTheAnswer) {
    Redirect("/old", "/config?v=2");
    server.Serve("/config", "{}");
    const HttpResponse response = Fetch(server.Url("/old"));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.statusLine, "HTTP/1.1 200 OK");
    EXPECT_EQ(response.body, "{}");
    EXPECT_THAT(server.Requests(), testing::ElementsAre("/old", "/config?v=2"));
}

TEST(Redirects, NeverTakeASecureRequestOutOfTls) {
    EXPECT_STREQ(CurlHttp::RedirectProtocolsFor("https://example.org/config"), "https");
    EXPECT_STREQ(CurlHttp::RedirectProtocolsFor("HTTPS://example.org/config"), "https");
    EXPECT_STREQ(CurlHttp::RedirectProtocolsFor("http://example.org/config"), "http,https");
    // Only the scheme decides; a host name that begins with https does not.
    EXPECT_STREQ(CurlHttp::RedirectProtocolsFor("http://https.example.org"), "http,https");
}

TEST_F(Fetching, ReportsEveryKindOfFailure) {
    // One byte over the limit is enough to fail, and the cut answer below promises 9 bytes but
    // sends 4.
    server.Serve("/huge", std::string(CurlHttp::kMostBodyBytes + 1, 'x'));
    server.ServeRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    Redirect("/loop", "/loop");
    Redirect("/local", "file:///etc/passwd");
    for (const char* path : {"/missing", "/huge", "/cut", "/loop", "/local"})
        EXPECT_NE(Fetch(server.Url(path)).error, "") << path;
    for (const char* url : {"file:///etc/passwd", "http://127.0.0.1:1/", ""}) EXPECT_NE(Fetch(url).error, "") << url;
}

TEST_F(Fetching, AStalledRequestBlocksNothingAndCanBeAbandoned) {
    server.Stall("/slow");
    auto request = http.Get(server.Url("/slow"));
    // The wait ends at its time limit with the request still open; dropping the handle is what
    // then closes it.
    http.AwaitRequests(30ms);
    EXPECT_FALSE(request->IsDone());
    request.reset();
    EXPECT_FALSE(http.HasOpenRequest());
}

}  // namespace
}  // namespace lexmoor
