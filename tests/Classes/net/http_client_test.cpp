/*
 * Sends real requests through the HTTP client to servers on this machine and checks both what
 * arrives there and what the callback is given. Requests leave either through send, which answers
 * them in order, or through sendImmediate, which lets several run at once. Both deliver on the
 * main thread while frames run, so a test sends, drops its reference and then runs frames until
 * the callback has filled an Outcome. The client is a shared instance holding the timeouts and the
 * cookie settings, so each test ends by destroying it. Several tests depend on timing: a server
 * delay is set against a client limit or the client's end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "net/CHttpClient.h"
#include "net/CHttpRequest.h"
#include "net/CHttpResponse.h"
#include "tests/support/harness.h"
#include "tests/support/http_server.h"
#include "tests/support/raw_listener.h"
#include "tests/support/refusing_port.h"

namespace {

using testing_support::HttpServer;

// What one callback saw.
struct Outcome {
    // A count and not a flag, so that a second delivery of the same answer is noticed.
    int calls = 0;
    bool succeed = false;
    // The HTTP status, or -1 when the transfer failed without giving one.
    long code = 0;
    std::string body;
    std::string header;
    std::string error;
    std::string tag;
    // Read inside the callback, while the client and the response still hold the request.
    unsigned int requestRefs = 0;
    bool onMainThread = false;
};

using testing_support::RefusingPort;

// A file that cannot be opened gives an empty string, so a search in the result fails instead of
// the read.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

HttpServer::Reply reply(int status, const std::string& body, HttpServer::Headers headers = {}) {
    HttpServer::Reply answer;
    answer.status = status;
    answer.body = body;
    answer.headers = std::move(headers);
    return answer;
}

class CHttpClientTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Five seconds to connect and ten to read are upper limits for a local server; tests about
        // timeouts lower the read limit themselves.
        client()->setTimeoutForConnect(5);
        client()->setTimeoutForRead(10);
    }
    void TearDown() override {
        // The client goes first, while the engine whose frames deliver its answers is still up.
        // The next test then starts with a new instance.
        CHttpClient::destroyInstance();
        EngineTest::TearDown();
    }

    static CHttpClient* client() { return CHttpClient::getInstance(); }

    // A request whose callback fills `outcome`; the caller owns one reference.
    static CHttpRequest* makeRequest(CHttpRequest::Type type, const std::string& url, Outcome& outcome) {
        auto* request = new CHttpRequest();
        request->setRequestType(type);
        request->setUrl(url.c_str());
        // Tagging the request with its address lets fetch check that the answer was paired with
        // the right request.
        request->setTag(("tag:" + url).c_str());
        const std::thread::id mainThread = std::this_thread::get_id();
        // The callback writes through a reference, so the Outcome must outlive the request. The
        // thread id is copied here, on the thread that later runs the frames.
        request->setResponseCallback([&outcome, mainThread](CHttpClient*, CHttpResponse* response) {
            ++outcome.calls;
            outcome.succeed = response->isSucceed();
            outcome.code = response->getResponseCode();
            // Copied by range and not as a C string, so that zero bytes in the body survive.
            outcome.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            outcome.header.assign(response->getResponseHeader()->begin(),
                                  response->getResponseHeader()->end());
            outcome.error = response->getErrorBuffer();
            outcome.tag = response->getCHttpRequest()->getTag();
            outcome.requestRefs = response->getCHttpRequest()->getReferenceCount();
            outcome.onMainThread = std::this_thread::get_id() == mainThread;
        });
        return request;
    }

    // Runs frames until `done` holds; gives up (failing) after a generous minute.
    template <typename Done>
    void runFramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            // A failed ASSERT only leaves this function, and needs it to return void. The caller
            // carries on, so it still has to check its own outcome.
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "no answer came";
            harness().frame();
            // The transfers run on other threads; the short sleep lets them get on between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A few more frames: a second delivery would show up here.
        for (int i = 0; i < 3; ++i) harness().frame();
    }

    // Sends at once, drops the sender's reference, and runs frames until the callback has run.
    Outcome fetch(CHttpRequest* request, Outcome& outcome) {
        // Copied now, because the request must not be touched once this function has released it.
        const std::string url = request->getUrl();
        client()->sendImmediate(request);
        // Releasing straight after sending is allowed because the client has taken a reference of
        // its own.
        request->release();
        // Callers may still be setting up state when sendImmediate returns, so the answer has to
        // wait for a later frame.
        EXPECT_EQ(outcome.calls, 0) << "the callback ran inside sendImmediate";
        runFramesUntil([&] { return outcome.calls > 0; });
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_TRUE(outcome.onMainThread);
        EXPECT_EQ(outcome.tag, "tag:" + url);
        // The client's reference and the response's; the sender let go of its own.
        EXPECT_EQ(outcome.requestRefs, 2u);
        return outcome;
    }

    Outcome fetch(CHttpRequest::Type type, const std::string& url, const std::string& body = {},
                  std::vector<std::string> headers = {}) {
        Outcome outcome;
        CHttpRequest* request = makeRequest(type, url, outcome);
        // The length is passed along with the data, so a body with zero bytes in it is not cut
        // short.
        request->setRequestData(body.data(), static_cast<unsigned int>(body.size()));
        request->setHeaders(std::move(headers));
        return fetch(request, outcome);
    }

    // A member of the fixture, so it is still running when TearDown destroys the client.
    HttpServer m_server;
};

TEST_F(CHttpClientTest, MethodsCarryTheirBodiesByteForByte) {
    // The length is given because the literal holds a zero byte; without it the string would end
    // after the first letter.
    const std::string binary("a\0b\r\n\xff=&", 8);
    struct Case {
        CHttpRequest::Type type;
        const char* method;
        std::string body;
        // What the server should receive. It differs from body only for DELETE, whose data is not
        // sent.
        std::string sentBody;
    };
    const Case cases[] = {
        {CHttpRequest::GET, "GET", "", ""},
        {CHttpRequest::POST, "POST", binary, binary},
        {CHttpRequest::POST, "POST", "", ""},
        {CHttpRequest::PUT, "PUT", "level=7&score=1200", "level=7&score=1200"},
        {CHttpRequest::DELETE, "DELETE", "ignored", ""},
    };
    // The reply carries a zero byte too: the body is handed over whole.
    m_server.setReply("/method", reply(200, std::string("ok\0done", 7), {{"X-Reply", "yes"}}));
    for (const Case& c : cases) {
        // The server counts over the whole test, so the count before each case is needed to show
        // that it caused exactly one request.
        const std::size_t before = m_server.requestCount();
        const Outcome outcome = fetch(c.type, m_server.url("/method"), c.body, {"X-Game: platecut"});
        EXPECT_TRUE(outcome.succeed) << c.method;
        EXPECT_EQ(outcome.code, 200);
        EXPECT_EQ(outcome.body, std::string("ok\0done", 7));
        EXPECT_NE(outcome.header.find("X-Reply: yes"), std::string::npos);
        EXPECT_EQ(outcome.error, "");
        // Stops the test if nothing arrived, since back() on an empty list is undefined.
        ASSERT_EQ(m_server.requestCount(), before + 1);
        const HttpServer::Request arrived = m_server.requests().back();
        EXPECT_EQ(arrived.method, c.method);
        EXPECT_EQ(arrived.body, c.sentBody) << c.method;
        EXPECT_EQ(arrived.header("X-Game"), "platecut");
    }
}

TEST_F(CHttpClientTest, QueuedRequestsAreAnsweredInOrderOnTheMainThread) {
    m_server.setReply("/queued", reply(200, "queued"));
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    bool allOnMain = true;
    for (int i = 0; i < 5; ++i) {
        auto* request = new CHttpRequest();
        request->setRequestType(CHttpRequest::POST);
        request->setUrl(m_server.url("/queued").c_str());
        // The index is the body, so the order of arrival at the server can be checked as well as
        // the order of the callbacks.
        const std::string body = std::to_string(i);
        request->setRequestData(body.data(), static_cast<unsigned int>(body.size()));
        request->setResponseCallback(
            [&order, &allOnMain, mainThread, i](CHttpClient* client, CHttpResponse* response) {
                EXPECT_TRUE(response->isSucceed());
                EXPECT_EQ(client, CHttpClient::getInstance());
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                // No lock is needed around the list: the callbacks run inside frame(), on the
                // thread that reads it.
                order.push_back(i);
            });
        client()->send(request);
        request->release();
    }
    // Nothing has been delivered before this point, as no frame has run since the first send.
    runFramesUntil([&] { return order.size() >= 5; });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(allOnMain);
    std::vector<std::string> bodies;
    for (const HttpServer::Request& arrived : m_server.requests()) bodies.push_back(arrived.body);
    // Arrival order shows that the queue itself is kept in order, and not just the delivery of the
    // answers.
    EXPECT_EQ(bodies, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

TEST_F(CHttpClientTest, ABodyPastItsCapFailsTheTransferAndKeepsNothingOnBothPaths) {
    constexpr std::size_t kCap = 1000;
    const std::string atCap(kCap, 'a');
    m_server.setReply("/at-cap", reply(200, atCap));
    m_server.setReply("/past-cap", reply(200, atCap + "b"));
    // One byte more than the default allows. The table asks for this page twice: it fails under
    // the default cap and succeeds under the larger picture cap.
    m_server.setReply("/past-default", reply(200, std::string(engine::kDefaultMaxDataResponseSize + 1, 'c')));
    struct Case {
        const char* path;
        std::size_t cap;  // 0: the request's default
        bool succeeds;
    };
    // The limit is inclusive: with a cap of 1000, a body of 1000 bytes passes and one of 1001
    // fails.
    const Case cases[] = {
        {"/at-cap", kCap, true},
        {"/past-cap", kCap, false},
        {"/past-default", 0, false},
        {"/past-default", engine::kDefaultMaxPictureResponseSize, true},
    };
    // The queue and the immediate path are run through the same table, so a cap honoured on only
    // one of them is found.
    for (const bool queued : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.path) + (queued ? " queued" : " at once"));
            Outcome outcome;
            CHttpRequest* request = makeRequest(CHttpRequest::GET, m_server.url(c.path), outcome);
            if (c.cap > 0) request->setMaxResponseSize(c.cap);
            // Read back before sending, because the request may be gone afterwards and the default
            // cap is needed for the error text.
            const std::size_t cap = request->getMaxResponseSize();
            if (queued) {
                client()->send(request);
                request->release();
                runFramesUntil([&] { return outcome.calls > 0; });
            } else {
                fetch(request, outcome);
            }
            EXPECT_EQ(outcome.calls, 1);
            EXPECT_EQ(outcome.succeed, c.succeeds) << outcome.error;
            if (c.succeeds) {
                EXPECT_GT(outcome.body.size(), 0u);
                EXPECT_LE(outcome.body.size(), cap);
            } else {
                // The bytes received before the cap was passed are thrown away, so a callback
                // never gets half a body.
                EXPECT_EQ(outcome.body, "");
                EXPECT_NE(outcome.error.find("larger than " + std::to_string(cap) + " bytes"),
                          std::string::npos)
                    << outcome.error;
            }
        }
    }
}

TEST_F(CHttpClientTest, MultipartUploadSendsTextAndFileParts) {
    // The explicit length carries the data past the zero byte, which an upload treating the file
    // as text would stop at.
    const std::string picture("\xff\xd8\xff\xe0 not really a jpeg \0 with a zero", 34);
    const std::string path = harness().writable().write("head.jpg", picture);
    // Keeps the request as raw text, so that the boundaries and part headers can be compared byte
    // by byte.
    testing_support::RawListener capture("stored", "text/plain");
    Outcome outcome;
    CHttpRequest* request = makeRequest(CHttpRequest::POST_FORM, capture.url("/upload"), outcome);
    // Set without a boundary on purpose; only the client's side of the transfer knows the one it
    // will use.
    request->setHeaders({"Content-Type: multipart/form-data"});
    request->setRequestForm({CHttpForm::text("uid", "1234"), CHttpForm::file("photo", path)});
    fetch(request, outcome);
    EXPECT_TRUE(outcome.succeed);
    EXPECT_EQ(outcome.body, "stored");
    const std::string raw = capture.request();
    // 18 is the length of "POST /upload HTTP/", which leaves the protocol version open.
    ASSERT_EQ(raw.compare(0, 18, "POST /upload HTTP/"), 0) << raw;
    // The request's own content type is sent once, completed with the boundary.
    const std::string prefix = "\r\nContent-Type: multipart/form-data; boundary=";
    const std::size_t typeAt = raw.find(prefix);
    ASSERT_NE(typeAt, std::string::npos) << raw;
    // Searches on from the end of the first match, so any hit is a second header of the same type.
    EXPECT_EQ(raw.find("Content-Type: multipart/form-data", typeAt + prefix.size()), std::string::npos)
        << raw;
    const std::size_t boundaryStart = typeAt + prefix.size();
    // In the body each part begins with the header's boundary after two dashes, and the last
    // boundary has two more dashes behind it.
    const std::string boundary =
        "--" + raw.substr(boundaryStart, raw.find("\r\n", boundaryStart) - boundaryStart);
    const std::size_t text =
        raw.find(boundary + "\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\n1234\r\n");
    // Only the last part of the path is sent as the file name, so the local folder does not reach
    // the server.
    const std::size_t file =
        raw.find(boundary +
                 "\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"head.jpg\"\r\n"
                 "Content-Type: Image/jpeg\r\n\r\n" +
                 picture + "\r\n" + boundary + "--\r\n");
    EXPECT_NE(text, std::string::npos) << raw;
    EXPECT_NE(file, std::string::npos) << raw;
    // The parts go out in the order in which they were put in the form.
    EXPECT_LT(text, file);
}

TEST_F(CHttpClientTest, MultipartUploadOfAMissingFileFails) {
    Outcome outcome;
    CHttpRequest* request = makeRequest(CHttpRequest::POST_FORM, m_server.url("/upload"), outcome);
    request->setRequestForm({CHttpForm::file("photo", harness().writable().path() + "absent.jpg")});
    fetch(request, outcome);
    EXPECT_FALSE(outcome.succeed);
    // The file is missed before anything is sent: there is no status, an error text is set, and
    // the server counts no request.
    EXPECT_EQ(outcome.code, -1);
    EXPECT_NE(outcome.error, "");
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(CHttpClientTest, CookieSetByOneReplyIsSentWithTheNextAndKeptPrivately) {
    // A null name selects cookieFile.txt in the writable folder.
    client()->enableCookies(nullptr);
    const std::string cookieFile = harness().writable().path() + "cookieFile.txt";
    EXPECT_EQ(client()->getCookieFilename(), cookieFile);
    m_server.setReply("/login", reply(200, "welcome", {{"Set-Cookie", "JSESSIONID=abc123; Path=/"}}));
    m_server.setReply("/me", reply(200, "you"));
    EXPECT_TRUE(fetch(CHttpRequest::POST, m_server.url("/login"), "user=1").succeed);
    EXPECT_TRUE(fetch(CHttpRequest::GET, m_server.url("/me")).succeed);
    ASSERT_EQ(m_server.requestCount(), 2u);
    // The first request has nothing to send back; the cookie can only have come from the login
    // reply.
    EXPECT_EQ(m_server.requests()[0].header("Cookie"), "");
    EXPECT_EQ(m_server.requests()[1].header("Cookie"), "JSESSIONID=abc123");
    struct stat info {};
    ASSERT_EQ(::stat(cookieFile.c_str(), &info), 0);
    // The mask drops the file type bits. 0600 lets only the owner read or write the file, which
    // matters because it holds session ids.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The cookie file separates its fields with tabs, name before value.
    EXPECT_NE(readFile(cookieFile).find("JSESSIONID\tabc123"), std::string::npos);
}

TEST_F(CHttpClientTest, CookiesComeFromTheFileWhenTheClientStarts) {
    // The fields are host, subdomain flag, path, secure flag, expiry, name and value. An expiry of
    // 0 marks a session cookie, which must be sent all the same.
    const std::string cookieFile = harness().writable().write(
        "saved_cookies.txt", "# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tsaved\tfromfile\n");
    client()->enableCookies(cookieFile.c_str());
    m_server.setReply("/me", reply(200, "you"));
    EXPECT_TRUE(fetch(CHttpRequest::GET, m_server.url("/me")).succeed);
    EXPECT_EQ(m_server.requests().at(0).header("Cookie"), "saved=fromfile");
}

TEST_F(CHttpClientTest, ParallelTransfersKeepEachOthersCookies) {
    client()->enableCookies(nullptr);
    const int count = 8;
    // Sized once and never grown, because each callback keeps a reference to its own element.
    std::vector<Outcome> outcomes(count);
    for (int i = 0; i < count; ++i) {
        const std::string path = "/set" + std::to_string(i);
        HttpServer::Reply slow =
            reply(200, "set", {{"Set-Cookie", "c" + std::to_string(i) + "=v" + std::to_string(i)}});
        // All transfers are open at once and end close together.
        slow.delay = std::chrono::milliseconds(300);
        m_server.setReply(path, slow);
        CHttpRequest* request =
            makeRequest(CHttpRequest::GET, m_server.url(path), outcomes[static_cast<std::size_t>(i)]);
        client()->sendImmediate(request);
        request->release();
    }
    runFramesUntil([&] {
        // Waits for all eight, as the answers may come in any order.
        for (const Outcome& outcome : outcomes)
            if (outcome.calls == 0) return false;
        return true;
    });
    m_server.setReply("/check", reply(200, "ok"));
    EXPECT_TRUE(fetch(CHttpRequest::GET, m_server.url("/check")).succeed);
    // One later request must carry all eight cookies, and the file must list them too. A transfer
    // that saved just the cookies it knew at its start would wipe out those of the others.
    const std::string sent = m_server.requests().back().header("Cookie");
    const std::string saved = readFile(client()->getCookieFilename());
    for (int i = 0; i < count; ++i) {
        const std::string name = "c" + std::to_string(i);
        EXPECT_NE(sent.find(name + "=v" + std::to_string(i)), std::string::npos) << sent;
        EXPECT_NE(saved.find(name + "\tv" + std::to_string(i)), std::string::npos) << saved;
    }
}

TEST_F(CHttpClientTest, FailuresReachTheCallbackWithCodeAndText) {
    RefusingPort refusing;
    m_server.setReply("/missing", reply(404, "no such page"));
    HttpServer::Reply late = reply(200, "too late");
    // Far beyond the one second read limit set below, so the client gives up long before the
    // server answers.
    late.delay = std::chrono::seconds(20);
    m_server.setReply("/slow", late);
    client()->setTimeoutForRead(1);
    struct Case {
        std::string url;
        long code;
        std::string body;
        std::string errorPart;  // empty: no error text expected
    };
    // A 404 is a complete answer: it counts as a failure, yet keeps its status and body and leaves
    // the error text empty. A refused connection and a timeout have no status, so they give -1, no
    // body and a text saying why.
    const Case cases[] = {
        {m_server.url("/missing"), 404, "no such page", ""},
        {refusing.url(), -1, "", "connect"},
        {m_server.url("/slow"), -1, "", "timed out"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = fetch(CHttpRequest::GET, c.url);
        EXPECT_FALSE(outcome.succeed) << c.url;
        EXPECT_EQ(outcome.code, c.code) << c.url;
        EXPECT_EQ(outcome.body, c.body) << c.url;
        if (c.errorPart.empty()) {
            EXPECT_EQ(outcome.error, "") << c.url;
        } else {
            EXPECT_NE(outcome.error.find(c.errorPart), std::string::npos) << c.url << ": " << outcome.error;
        }
    }
    // "No error" is libcurl's text for a transfer that went through, which is how the 404 looks to
    // it; the failure lies in the status alone.
    EXPECT_TRUE(harness().log().contains("Curl curl_easy_getinfo failed: No error"));
}

TEST_F(CHttpClientTest, OnlyHttpAndHttpsAreSpokenRedirectsIncluded) {
    const std::string secret = harness().writable().write("secret.txt", "do not leak");
    // The first hop is plain HTTP, so this tests that the limit on protocols also holds for the
    // address a redirect names.
    m_server.setReply("/jump", reply(302, "", {{"Location", "file://" + secret}}));
    m_server.setReply("/hop", reply(302, "", {{"Location", "/landed"}}));
    m_server.setReply("/landed", reply(200, "landed"));
    for (const std::string& url :
         {"file://" + secret, m_server.url("/jump"), std::string("ftp://127.0.0.1/x")}) {
        const Outcome outcome = fetch(CHttpRequest::GET, url);
        EXPECT_FALSE(outcome.succeed) << url;
        // Checked apart from succeed, so that a request reported as failed still may not hand over
        // the file's text.
        EXPECT_EQ(outcome.body.find("do not leak"), std::string::npos) << url;
        EXPECT_NE(outcome.error, "") << url;
    }
    // Redirects as such are followed; refusing them all would also pass the loop above.
    const Outcome followed = fetch(CHttpRequest::GET, m_server.url("/hop"));
    EXPECT_TRUE(followed.succeed);
    EXPECT_EQ(followed.body, "landed");
}

TEST_F(CHttpClientTest, UnknownRequestTypeFailsOnce) {
    m_server.setReply("/any", reply(200, "ok"));
    const Outcome outcome = fetch(CHttpRequest::UNKNOWN, m_server.url("/any"));
    EXPECT_FALSE(outcome.succeed);
    EXPECT_EQ(outcome.code, -1);
    // The text names the type by its number, 5 for UNKNOWN. The request still gets its one
    // callback, though nothing is sent.
    EXPECT_EQ(outcome.error, "unknown request type 5");
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(CHttpClientTest, SettingsAreCopiedWhenARequestIsSent) {
    HttpServer::Reply late = reply(200, "late");
    // Three seconds lies between the old limit of 1 and the new one of 30. With the copied limit
    // the transfer times out; reading the new one it would succeed with "late".
    late.delay = std::chrono::seconds(3);
    m_server.setReply("/slow", late);
    client()->setTimeoutForRead(1);
    Outcome outcome;
    CHttpRequest* request = makeRequest(CHttpRequest::GET, m_server.url("/slow"), outcome);
    client()->sendImmediate(request);
    request->release();
    // Changed after sending: the transfer keeps the limit it was sent with.
    client()->setTimeoutForRead(30);
    client()->enableCookies(nullptr);
    runFramesUntil([&] { return outcome.calls > 0; });
    EXPECT_FALSE(outcome.succeed);
    EXPECT_NE(outcome.error.find("timed out"), std::string::npos) << outcome.error;
    struct stat info {};
    // A nonzero result from stat means that the file is not there.
    EXPECT_NE(::stat(client()->getCookieFilename().c_str(), &info), 0)
        << "a transfer sent without cookies wrote them";
}

TEST_F(CHttpClientTest, ManyConcurrentRequestsAreEachAnsweredOnce) {
    m_server.setReply("/many", reply(200, "many"));
    const int count = 40;
    std::vector<int> calls(count, 0);
    int answered = 0;
    for (int i = 0; i < count; ++i) {
        auto* request = new CHttpRequest();
        request->setRequestType(CHttpRequest::GET);
        // The number in the query keeps the addresses apart, while the server still answers all of
        // them from /many.
        request->setUrl((m_server.url("/many") + "?i=" + std::to_string(i)).c_str());
        request->setTag(std::to_string(i).c_str());
        request->setResponseCallback([&calls, &answered](CHttpClient*, CHttpResponse* response) {
            EXPECT_TRUE(response->isSucceed());
            // The tag leads back to the slot of the request that was sent, so an answer given to
            // the wrong request shows up as a wrong count.
            ++calls[static_cast<std::size_t>(std::stoi(response->getCHttpRequest()->getTag()))];
            ++answered;
        });
        client()->sendImmediate(request);
        request->release();
    }
    runFramesUntil([&] { return answered >= count; });
    EXPECT_EQ(answered, count);
    // The total alone could hide one request answered twice and another not at all; 40 slots
    // holding 1 rule that out.
    EXPECT_EQ(calls, std::vector<int>(count, 1));
    EXPECT_EQ(m_server.requestCount(), static_cast<std::size_t>(count));
}

TEST_F(CHttpClientTest, DestroyedClientReleasesUnansweredRequestsWithoutCallback) {
    HttpServer::Reply late = reply(200, "late");
    late.delay = std::chrono::seconds(5);
    m_server.setReply("/slow", late);
    Outcome immediate;
    Outcome queued;
    CHttpRequest* first = makeRequest(CHttpRequest::GET, m_server.url("/slow"), immediate);
    CHttpRequest* second = makeRequest(CHttpRequest::GET, m_server.url("/slow"), queued);
    client()->sendImmediate(first);
    client()->send(second);
    // One reference is the test's and one the client's. Unlike in fetch, the test keeps its own so
    // that the counts can be read after the client is gone.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    while (m_server.requestCount() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Both requests have reached the server by now and their replies are still seconds away, so
    // the client ends with work open on both paths.
    CHttpClient::destroyInstance();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    // Gives a callback left behind about a tenth of a second of frames in which to run.
    for (int i = 0; i < 20; ++i) {
        harness().frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(immediate.calls, 0);
    EXPECT_EQ(queued.calls, 0);
    first->release();
    second->release();
}

// The client's folder may go right after the client: a transfer it aborted must not write the
// cookie file into it afterwards.
TEST_F(CHttpClientTest, ATransferAbortedByTheClientsEndWritesNoCookies) {
    client()->enableCookies(nullptr);
    const std::string cookieFile = harness().writable().path() + "cookieFile.txt";
    // The reply has to carry a cookie, or there would be nothing for the aborted transfer to save.
    HttpServer::Reply late = reply(200, "late", {{"Set-Cookie", "JSESSIONID=abc123; Path=/"}});
    late.delay = std::chrono::seconds(2);
    m_server.setReply("/slow", late);
    Outcome outcome;
    CHttpRequest* request = makeRequest(CHttpRequest::GET, m_server.url("/slow"), outcome);
    client()->sendImmediate(request);
    request->release();
    while (m_server.requestCount() < 1) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    CHttpClient::destroyInstance();
    // The worker notices the abort within about a second, and the reply would have come at two.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3500);
    // Leaves early if the file appears; otherwise it waits the full 3.5 s, well past the moment at
    // which the reply would have come.
    while (std::chrono::steady_clock::now() < until && ::access(cookieFile.c_str(), F_OK) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_NE(::access(cookieFile.c_str(), F_OK), 0) << "the aborted transfer wrote " << cookieFile;
    EXPECT_EQ(outcome.calls, 0);
}

// A target whose member function hears the answer.
class Listener : public engine::Ref {
  public:
    void onResponse(CHttpClient*, CHttpResponse* response) {
        ++calls;
        code = response->getResponseCode();
    }
    int calls = 0;
    long code = 0;
};

TEST_F(CHttpClientTest, TargetMemberCallbackHearsTheAnswerAndIsRetained) {
    m_server.setReply("/target", reply(201, "made"));
    // The listener starts with one reference and setResponseCallback adds a second, so it would
    // stay alive even if its maker released it before the answer came.
    auto* listener = new Listener();
    auto* request = new CHttpRequest();
    request->setRequestType(CHttpRequest::GET);
    request->setUrl(m_server.url("/target").c_str());
    // The cast turns a pointer to a Listener member into the general callback type. It is valid
    // because the target passed along really is a Listener.
    request->setResponseCallback(listener, static_cast<SEL_CHttpResponse>(&Listener::onResponse));
    EXPECT_EQ(listener->getReferenceCount(), 2u);
    client()->sendImmediate(request);
    request->release();
    runFramesUntil([&] { return listener->calls > 0; });
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->code, 201);
    // Sender and client have both let the request go by now, and its end gives back the reference
    // it held on the listener.
    EXPECT_EQ(listener->getReferenceCount(), 1u) << "the request let its target go";
    listener->release();
}

}  // namespace
