// The transfer tools on libcurl: the resumable downloader against a loopback server that cuts its
// answers short and answers byte ranges, the test upload and the test picture download.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "net/CHttpCurl.h"
#include "net/CurlDemo.h"
#include "net/CurlDown.h"
#include "tests/support/harness.h"
#include "tests/support/http_server.h"
#include "tests/support/raw_listener.h"

namespace {

using testing_support::HttpServer;

// What the downloader told.
class Heard : public CurlDownDelegate {
  public:
    void onError(int code) override { errors.push_back(code); }
    void onProgress(double percent, CurlDown*, std::string) override { progress.push_back(percent); }
    void onSuccess(std::string path) override { successes.push_back(path); }
    std::vector<int> errors;
    std::vector<double> progress;
    std::vector<std::string> successes;
};

std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool exists(const std::string& path) {
    return std::ifstream(path).good();
}

class TransferTools : public testing_support::EngineTest {
  protected:
    std::string folder() const { return engine::FileUtils::getInstance()->getWritablePath(); }
    std::string writable(const std::string& name) const { return folder() + name; }
    // Serves `body` at `path`, cut after `cutAfter` bytes of each answer (0: whole).
    void serve(const std::string& path, const std::string& body, std::size_t cutAfter = 0) {
        HttpServer::Reply reply;
        reply.body = body;
        reply.contentType = "application/octet-stream";
        reply.cutAfter = cutAfter;
        m_server.setReply(path, reply);
    }
    // Downloads `path` of the server into the writable folder.
    void download(const std::string& path) {
        CurlDown down(m_server.url(path), folder());
        down.setDelegate(&m_heard);
        down.downloadControler();
    }
    std::vector<std::string> ranges() const {
        std::vector<std::string> out;
        for (const auto& request : m_server.requests())
            out.push_back(request.method + " " + request.header("Range"));
        return out;
    }
    static std::string pattern(std::size_t size) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
        return bytes;
    }

    HttpServer m_server;
    Heard m_heard;
};

TEST_F(TransferTools, AnInterruptedFileIsResumedToTheSameBytes) {
    const std::string body = pattern(3000);
    serve("/files/picture.bin", body, 1000);
    download("/files/picture.bin");
    EXPECT_TRUE(m_heard.errors.empty());
    ASSERT_EQ(m_heard.successes, std::vector<std::string>{writable("picture.bin")});
    EXPECT_EQ(contentOf(writable("picture.bin")), body);
    EXPECT_EQ(ranges(), (std::vector<std::string>{"HEAD ", "GET ", "GET bytes=1000-", "GET bytes=2000-"}));
    ASSERT_FALSE(m_heard.progress.empty());
    EXPECT_DOUBLE_EQ(m_heard.progress.back(), 100.0) << "progress counts the bytes of earlier attempts";
}

TEST_F(TransferTools, APartLeftByAnEarlierRunIsContinued) {
    const std::string body = pattern(2500);
    std::ofstream(writable("picture.bin"), std::ios::binary) << body.substr(0, 1500);
    serve("/files/picture.bin", body);
    download("/files/picture.bin");
    ASSERT_EQ(m_heard.successes.size(), 1u);
    EXPECT_EQ(contentOf(writable("picture.bin")), body);
    EXPECT_EQ(ranges(), (std::vector<std::string>{"HEAD ", "GET bytes=1500-"}));
}

TEST_F(TransferTools, AFileThatCannotBeSizedIsNotDownloaded) {
    HttpServer::Reply chunked;
    chunked.body = "no length";
    chunked.noLength = true;
    m_server.setReply("/files/chunked.bin", chunked);
    struct Case {
        const char* path;
        std::size_t requests;
    };
    for (const Case& c : {Case{"/files/missing.bin", 1}, Case{"/files/chunked.bin", 1}, Case{"/files/", 0},
                          Case{"/files/..", 0}}) {
        m_heard.errors.clear();
        const std::size_t before = m_server.requestCount();
        download(c.path);
        EXPECT_EQ(m_heard.errors, std::vector<int>{1}) << c.path;
        EXPECT_EQ(m_server.requestCount() - before, c.requests) << c.path;
    }
    EXPECT_TRUE(m_heard.successes.empty());
    EXPECT_FALSE(exists(writable("missing.bin")));
}

TEST_F(TransferTools, AnErrorPageIsNeverWrittenIntoTheFile) {
    serve("/files/picture.bin", pattern(100));
    CurlDown down(m_server.url("/files/picture.bin"), writable("picture.bin"));
    ASSERT_EQ(down.getDownloadFileLenth(), 100);
    HttpServer::Reply missing;
    missing.status = 404;
    missing.body = "not found";
    m_server.setReply("/files/picture.bin", missing);
    EXPECT_FALSE(down.download());
    EXPECT_EQ(contentOf(writable("picture.bin")), "");
}

TEST_F(TransferTools, ALastingFailureEndsAfterTheAttemptsWithoutProgress) {
    HttpServer::Reply dropped;
    dropped.body = pattern(500);
    dropped.dropConnection = true;
    m_server.setReply("/files/picture.bin", dropped);
    download("/files/picture.bin");
    EXPECT_EQ(m_heard.errors, std::vector<int>{3});
    EXPECT_EQ(m_server.requestCount(), 1u + CurlDown::kMostIdleAttempts);
}

TEST_F(TransferTools, AStopEndsTheDownloadAfterTheRunningAttempt) {
    serve("/files/picture.bin", pattern(3000), 1000);
    CurlDown down(m_server.url("/files/picture.bin"), folder());
    down.setDelegate(&m_heard);
    down.setStopDown();
    down.downloadControler();
    EXPECT_EQ(m_heard.errors, std::vector<int>{3});
    EXPECT_EQ(contentOf(writable("picture.bin")).size(), 1000u);
    EXPECT_EQ(m_server.requestCount(), 2u);
}

TEST_F(TransferTools, TheFileNameStaysInsideTheFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://h.example.org/a/b.png?x=1/y#z", "b.png"},
        {"http://h.example.org/a/..", ""},
        {"http://h.example.org/a/%2e%2e", "_2e_2e"},
        {"http://h.example.org/a/b\\c d", "b_c_d"},
        {"http://h.example.org/", ""},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(CurlDown::FileNameOf(url), name) << url;
}

TEST_F(TransferTools, TheTestUploadPostsTheFileWithTheTestUser) {
    std::ofstream(writable("head.jpg"), std::ios::binary) << "JPEGBYTES";
    CHttpCurl* upload = CHttpCurl::Create();
    EXPECT_FALSE(upload->SetUploadFile(writable("head.jpg").c_str())) << "no test host is set";

    testing_support::RawListener listener(R"({"errcode":0})");
    engine::UserDefault::getInstance()->setStringForKey(CHttpCurl::kHostSettingKey, listener.url("/"));
    EXPECT_TRUE(upload->SetUploadFile(writable("head.jpg").c_str()));
    const std::string raw = listener.request();
    EXPECT_EQ(raw.rfind("POST /ZUVO/services/fbuploadimg!upload.action HTTP/1.1\r\n", 0), 0u)
        << raw.substr(0, 60);
    EXPECT_NE(raw.find("Content-Type: multipart/form-data; boundary="), std::string::npos);
    const size_t uuid = raw.find("name=\"uuid\"\r\nContent-Type: multipart/form-data\r\n\r\n10000002");
    const size_t name = raw.find("name=\"username\"\r\n\r\nTestlibcurl");
    const size_t img = raw.find("name=\"img\"; filename=\"head.jpg\"");
    ASSERT_NE(uuid, std::string::npos) << raw;
    ASSERT_NE(name, std::string::npos) << raw;
    ASSERT_NE(img, std::string::npos) << raw;
    EXPECT_LT(uuid, name);
    EXPECT_LT(name, img);
    const std::string imgPart = raw.substr(img);
    EXPECT_NE(imgPart.find("Content-Type: Image/jpeg"), std::string::npos);
    EXPECT_NE(imgPart.find("JPEGBYTES"), std::string::npos);
}

TEST_F(TransferTools, TheTestPictureIsKeptOnlyWhenItArrived) {
    const std::string picture = writable("ceshi.jpg");
    CurlDemo::create();
    EXPECT_FALSE(exists(picture)) << "no test address is set";
    engine::UserDefault::getInstance()->setStringForKey(CurlDemo::kTestUrlSettingKey,
                                                        m_server.url("/pictures/test.jpg"));
    CurlDemo::create();
    EXPECT_FALSE(exists(picture)) << "a 404 page is no picture";
    EXPECT_FALSE(exists(picture + ".part"));
    serve("/pictures/test.jpg", "JPEGBYTES");
    ASSERT_NE(CurlDemo::create(), nullptr);
    EXPECT_EQ(contentOf(picture), "JPEGBYTES");
}

}  // namespace
