/*
 * Runs the engine's HTTP client against a test server and checks both what reaches the server and
 * what the callback gets back. Most tests go through fetch, which builds a request, sends it,
 * gives up its own reference and then runs director frames, since answers are delivered from the
 * main loop and not inside send. The callback copies its response into an Outcome that the test
 * reads afterwards. The client and the director are singletons, which the fixture sets up and
 * destroys around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

#include "engine/network/http_client.h"
#include "engine/scene/director.h"
#include "tests/support/http_server.h"
#include "tests/support/refusing_port.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testing_support::HttpServer;

// What one callback saw.
struct Outcome {
    // Counted rather than flagged, so that a second delivery shows up as well as a missing one.
    int calls = 0;
    bool succeeded = false;
    // Starts at -1 because 0 is a real answer here: the code of a transfer that got no reply.
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    std::string replyHeader;
    bool onMainThread = false;
};

using testing_support::RefusingPort;

// `text` as a gzip stream.
std::string gzip(const std::string& text) {
    z_stream stream{};
    // Window bits of 15 give the largest window, and the added 16 asks zlib for a gzip header and
    // trailer instead of its own format.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the worst-case size, which lets a single deflate call with Z_FINISH
    // complete the stream; resize then cuts the string to the bytes written.
    std::string out(deflateBound(&stream, uLong(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A reply that the server sends exactly as given (no compression of its own).
HttpServer::Reply rawReply(std::string body, HttpServer::Headers headers = {}) {
    HttpServer::Reply reply;
    reply.body = std::move(body);
    reply.contentType = "application/octet-stream";
    reply.headers = std::move(headers);
    return reply;
}

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::getInstance();
        // Set for each test because TearDown destroys the client; tests that need another read
        // limit change it afterwards.
        client()->setTimeoutForConnect(5);
        client()->setTimeoutForRead(10);
    }
    void TearDown() override {
        // The client goes first, the reverse of SetUp. The last test has destroyed it already, so
        // this call must also work with none left.
        HttpClient::destroyInstance();
        engine::Director::destroyInstance();
    }

    static HttpClient* client() { return HttpClient::getInstance(); }

    // A request whose callback fills `outcome`; the caller owns one reference.
    HttpRequest* makeRequest(HttpRequest::Type type, const std::string& url, Outcome& outcome) {
        auto* request = new HttpRequest();
        request->setRequestType(type);
        request->setUrl(url);
        request->setTag("tag:" + url);
        const std::thread::id mainThread = std::this_thread::get_id();
        // The outcome is captured by reference and must stay at its address until the callback has
        // run or the client is destroyed; the thread id is a copy.
        request->setResponseCallback([&outcome, mainThread](HttpClient*, HttpResponse* response) {
            ++outcome.calls;
            outcome.succeeded = response->isSucceed();
            outcome.code = response->getResponseCode();
            outcome.body = response->getResponseDataString();
            outcome.error = response->getErrorBuffer();
            outcome.tag = response->getHttpRequest()->getTag();
            outcome.replyHeader = response->getResponseHeader("x-reply");
            outcome.onMainThread = std::this_thread::get_id() == mainThread;
        });
        return request;
    }

    // Runs frames until `done` holds; gives up (failing) after a generous minute.
    template <typename Done>
    static void runFramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            // A failed ASSERT returns from this function only, which is why it returns void; the
            // caller goes on with its condition still unmet.
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "no answer came";
            engine::Director::getInstance()->mainLoop(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Sends (with the request's own cap on the reply unless `maxResponseSize` is given), drops the
    // sender's reference at once, and runs frames until the callback has run.
    Outcome fetch(HttpRequest::Type type, const std::string& url, const std::string& body = {},
                  std::vector<std::string> headers = {}, std::size_t maxResponseSize = 0) {
        Outcome outcome;
        HttpRequest* request = makeRequest(type, url, outcome);
        request->setRequestData(body.data(), body.size());
        request->setHeaders(std::move(headers));
        if (maxResponseSize > 0) request->setMaxResponseSize(maxResponseSize);
        client()->send(request);
        // With the sender's reference gone, the client's own must keep the request alive up to the
        // callback, which still reads its tag.
        request->release();
        EXPECT_EQ(outcome.calls, 0) << "the callback ran inside send";
        runFramesUntil([&] { return outcome.calls > 0; });
        // A few more frames: a second delivery would show up here.
        for (int i = 0; i < 3; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_TRUE(outcome.onMainThread);
        EXPECT_EQ(outcome.tag, "tag:" + url);
        return outcome;
    }

    // A member, so it is destroyed after TearDown: the server outlives the client and its open
    // transfers.
    HttpServer m_server;
};

TEST_F(HttpClientTest, PostBodyArrivesByteForByteAndTheReplyComesBack) {
    std::string body;
    // Since 7919 is odd, each run of 256 bytes holds every value once, starting 0, 239, 222; the
    // 70000 bytes also go past 64 KiB.
    for (int i = 0; i < 70000; ++i) body += static_cast<char>((i * 7919) % 256);  // NULs and high bytes
    HttpServer::Reply reply;
    reply.body = "stored";
    reply.headers = {{"X-Reply", "yes"}};
    m_server.setReply("/upload", reply);

    const Outcome outcome = fetch(HttpRequest::Type::Post, m_server.url("/upload"), body,
                                  {"X-Token: t1", "Content-Type: application/octet-stream"});

    ASSERT_EQ(m_server.requestCount(), 1u);
    const HttpServer::Request got = m_server.requests()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.path, "/upload");
    EXPECT_EQ(got.body.size(), body.size());
    EXPECT_TRUE(got.body == body) << "the body changed on the way";
    EXPECT_EQ(got.header("X-Token"), "t1");
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.code, 200);
    EXPECT_EQ(outcome.body, "stored");
    EXPECT_EQ(outcome.replyHeader, "yes");
    EXPECT_EQ(outcome.error, "");
}

TEST_F(HttpClientTest, EachMethodArrivesAsItselfWithItsBody) {
    struct Case {
        HttpRequest::Type type;
        const char* method;
        std::string body;
    };
    // The empty POST has to stay a POST and not turn into a GET.
    const Case cases[] = {
        {HttpRequest::Type::Get, "GET", ""},       {HttpRequest::Type::Post, "POST", "a=1&b=2"},
        {HttpRequest::Type::Post, "POST", ""},     {HttpRequest::Type::Put, "PUT", "replacement"},
        {HttpRequest::Type::Delete, "DELETE", ""},
    };
    m_server.setReply("/item", HttpServer::Reply{});
    for (const Case& c : cases) {
        // The parentheses make a std::string first; two char pointers cannot be added.
        SCOPED_TRACE(c.method + (" " + c.body));
        // The server's count runs on through the cases, so only the difference is checked.
        const std::size_t before = m_server.requestCount();
        const Outcome outcome = fetch(c.type, m_server.url("/item"), c.body);
        EXPECT_TRUE(outcome.succeeded) << outcome.error;
        ASSERT_EQ(m_server.requestCount(), before + 1);
        EXPECT_EQ(m_server.requests().back().method, c.method);
        EXPECT_EQ(m_server.requests().back().body, c.body);
    }
}

TEST_F(HttpClientTest, FailuresReachTheCallbackOnTheMainThreadWithCodeAndErrorText) {
    RefusingPort refusing;
    HttpServer::Reply serverError;
    serverError.status = 500;
    serverError.body = "boom";
    m_server.setReply("/broken", serverError);
    HttpServer::Reply slow;
    slow.delay = std::chrono::minutes(5);
    m_server.setReply("/slow", slow);
    HttpServer::Reply cut;
    cut.body = "never sent";
    cut.dropConnection = true;
    m_server.setReply("/cut", cut);

    struct Case {
        const char* name;
        std::string url;
        long code;
        const char* errorPart;  // what the error text must mention
        const char* body;
    };
    // A 500 fails but keeps its code and body; the dropped reply has code 200 and still fails, so
    // the status alone does not decide. "onnect" matches either case of its first letter, and the
    // empty part matches whatever the text is, which leaves the check for a non-empty error to do
    // the work.
    const Case cases[] = {
        {"server error", m_server.url("/broken"), 500, "500", "boom"},
        {"refused connection", refusing.url(), 0, "onnect", ""},
        {"time-out", m_server.url("/slow"), 0, "timed out", ""},
        {"dropped connection", m_server.url("/cut"), 200, "", ""},
    };
    // Far below the 5 minutes that /slow waits, so that case ends by time-out within the
    // one-minute limit of runFramesUntil.
    client()->setTimeoutForRead(0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = fetch(HttpRequest::Type::Get, c.url);
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_NE(outcome.error, "");
        EXPECT_NE(outcome.error.find(c.errorPart), std::string::npos) << outcome.error;
        EXPECT_EQ(outcome.body, c.body);
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToHttp) {
    HttpServer::Reply target;
    target.body = "arrived";
    m_server.setReply("/target", target);
    HttpServer::Reply toHttp;
    toHttp.status = 302;
    toHttp.headers = {{"Location", m_server.url("/target")}};
    m_server.setReply("/to-http", toHttp);

    const Outcome followed = fetch(HttpRequest::Type::Get, m_server.url("/to-http"));
    EXPECT_TRUE(followed.succeeded) << followed.error;
    EXPECT_EQ(followed.body, "arrived");
    EXPECT_EQ(m_server.requestCount(), 2u);

    // The ftp address uses this server's own port, so its failure does not come from a closed
    // port.
    const std::string schemes[] = {"ftp://127.0.0.1:" + std::to_string(m_server.port()) + "/file",
                                   "file:///etc/hostname", "dict://127.0.0.1/word"};
    for (const std::string& location : schemes) {
        SCOPED_TRACE(location);
        HttpServer::Reply elsewhere;
        elsewhere.status = 302;
        elsewhere.headers = {{"Location", location}};
        m_server.setReply("/elsewhere", elsewhere);
        const std::size_t before = m_server.requestCount();

        const Outcome refused = fetch(HttpRequest::Type::Get, m_server.url("/elsewhere"));
        EXPECT_FALSE(refused.succeeded);
        // The text before the colon, such as "ftp", has to appear in the error, which ties the
        // failure to the scheme.
        EXPECT_NE(refused.error.find(location.substr(0, location.find(':'))), std::string::npos)
            << refused.error;
        EXPECT_EQ(refused.body, "");
        EXPECT_EQ(m_server.requestCount(), before + 1) << "the redirect was followed";
    }
}

TEST_F(HttpClientTest, OtherSchemesAreRefusedBeforeAnyTransfer) {
    const Outcome outcome = fetch(HttpRequest::Type::Get, "file:///etc/hostname");
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.body, "") << "a local file was read";
    EXPECT_NE(outcome.error.find("file"), std::string::npos) << outcome.error;
}

TEST_F(HttpClientTest, ABodyPastItsCapFailsTheTransferAndKeepsNothing) {
    constexpr std::size_t kCap = 1000;
    const std::string atCap(kCap, 'a');
    m_server.setReply("/at-cap", rawReply(atCap));
    m_server.setReply("/past-cap", rawReply(atCap + "b"));
    // Small on the wire, far past the cap once decoded: caught while it arrives, not by its length.
    m_server.setReply("/expands",
                      rawReply(gzip(std::string(50 * kCap, 'z')), {{"Content-Encoding", "gzip"}}));
    // Confirms the premise: 50,000 equal letters shrink below 1000 bytes, so the length on the
    // wire alone would pass.
    ASSERT_LT(gzip(std::string(50 * kCap, 'z')).size(), kCap);

    // The cap is inclusive: 1000 bytes pass and 1001 fail.
    const Outcome whole = fetch(HttpRequest::Type::Get, m_server.url("/at-cap"), {}, {}, kCap);
    EXPECT_TRUE(whole.succeeded) << whole.error;
    EXPECT_EQ(whole.body, atCap);
    for (const char* path : {"/past-cap", "/expands"}) {
        SCOPED_TRACE(path);
        const Outcome refused = fetch(HttpRequest::Type::Get, m_server.url(path), {}, {}, kCap);
        EXPECT_FALSE(refused.succeeded);
        EXPECT_EQ(refused.body, "");
        EXPECT_NE(refused.error.find("larger than 1000 bytes"), std::string::npos) << refused.error;
    }
}

TEST_F(HttpClientTest, ARequestHasTheDataCapUnlessItAsksForAnother) {
    // One byte past the default cap: refused when the request sets no cap, accepted whole with the
    // larger picture cap.
    m_server.setReply("/big", rawReply(std::string(engine::kDefaultMaxDataResponseSize + 1, 'x')));
    EXPECT_FALSE(fetch(HttpRequest::Type::Get, m_server.url("/big")).succeeded);
    const Outcome picture =
        fetch(HttpRequest::Type::Get, m_server.url("/big"), {}, {}, engine::kDefaultMaxPictureResponseSize);
    EXPECT_TRUE(picture.succeeded) << picture.error;
    EXPECT_EQ(picture.body.size(), engine::kDefaultMaxDataResponseSize + 1);
}

TEST_F(HttpClientTest, ManyRequestsAtOnceEachGetTheirOwnAnswerOnce) {
    constexpr int kCount = 24;
    // Sized in full before the requests are made, because each callback holds a reference to its
    // element and growing the vector could move them.
    std::vector<Outcome> outcomes(kCount);
    for (int i = 0; i < kCount; ++i) {
        HttpServer::Reply reply;
        reply.body = "answer " + std::to_string(i);
        m_server.setReply("/n" + std::to_string(i), reply);
    }
    for (int i = 0; i < kCount; ++i) {
        HttpRequest* request =
            makeRequest(HttpRequest::Type::Get, m_server.url("/n" + std::to_string(i)), outcomes[i]);
        // All are sent before the first frame runs, so answers may come back in another order than
        // asked; the numbered bodies would show a mix-up.
        client()->send(request);
        request->release();
    }
    runFramesUntil([&] {
        for (const Outcome& o : outcomes)
            if (o.calls == 0) return false;
        return true;
    });
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(outcomes[i].calls, 1);
        EXPECT_EQ(outcomes[i].body, "answer " + std::to_string(i));
        EXPECT_TRUE(outcomes[i].onMainThread);
    }
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsTransfersAndReleasesRequestsWithoutCallbacks) {
    HttpServer::Reply slow;
    slow.delay = std::chrono::minutes(5);
    m_server.setReply("/slow", slow);
    client()->setTimeoutForRead(0);  // nothing but the abort ends these transfers
    Outcome outcome;
    // This reference is kept, unlike in fetch, so that the count can still be read after the
    // client is gone.
    HttpRequest* running = makeRequest(HttpRequest::Type::Get, m_server.url("/slow"), outcome);
    client()->send(running);
    // Waits until the server has the request, so the transfer is under way when the client is
    // destroyed.
    runFramesUntil([&] { return m_server.requestCount() == 1; });
    EXPECT_EQ(running->getReferenceCount(), 2u);

    HttpClient::destroyInstance();

    // The client's reference is gone as soon as destroyInstance returns, without waiting for the
    // delayed reply.
    EXPECT_EQ(running->getReferenceCount(), 1u);
    for (int i = 0; i < 5; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(outcome.calls, 0);
    running->release();
}

}  // namespace
