#pragma once
// The fixture of the promotion tests: a fresh CAdsManager, the loopback server as the service
// host, and helpers to script the promotion reply and the picture.

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/storage/file_utils.h"
#include "tests/Classes/game_fixture.h"
#include "tests/support/http_server.h"
#include "zuvoads/CAdsManager.h"

namespace promotion_testing {

using testing_support::HttpServer;

class PromotionTest : public game_testing::GameTest {
  protected:
    static constexpr const char* kPath = "/services/moregame!pop.action";

    void SetUp() override {
        GameTest::SetUp();
        CAdsManager::DestroyInstance();
        CServiceHost::SetMainHost(m_server.url(""));
    }
    void TearDown() override {
        GameTest::TearDown();  // drops the HTTP client and any reply still under way
        CAdsManager::DestroyInstance();
    }

    CAdsManager* ads() { return CAdsManager::GetInstance(); }

    // The promotion reply is `json`.
    void replyWith(const std::string& json) {
        HttpServer::Reply reply;
        reply.body = json;
        reply.contentType = "application/json";
        m_server.setReply(kPath, reply);
    }
    // A reply with the promotion `agid` whose picture is at `gif`.
    void replyWithPromotion(int agid, const std::string& gif) {
        replyWith("{\"errcode\":0,\"status\":{\"agid\":" + std::to_string(agid) +
                  ",\"agname\":\"Sea Race\",\"p\":\"com.example.searace\",\"url\":\"http://example.org/sea\","
                  "\"gif\":\"" +
                  gif + "\",\"icon\":\"http://example.org/icon.png\"}}");
    }
    // The server answers `path` with `body`.
    void serve(const std::string& path, const std::string& body, int status = 200) {
        HttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        reply.contentType = "image/png";
        m_server.setReply(path, reply);
    }
    // Starts the request and waits for its reply to be handled.
    void requestAndWait() {
        ads()->InitConfig("20150630QMTX");
        ASSERT_TRUE(frameUntil([&] { return ads()->m_iRequestState != 1; }));
    }
    // Waits until the picture download has been handled one way or the other.
    bool waitForPicture() {
        return frameUntil([&] {
            return harness().log().contains("CAdsManager saved img:") ||
                   harness().log().contains("CAdsManager::onHttpDownloadCompleted Failed") ||
                   harness().log().contains("not one that can be shown");
        });
    }

    std::string writable() const { return engine::FileUtils::getInstance()->getWritablePath(); }
    static std::string fixture(const std::string& name) {
        std::ifstream in(std::string(PLATECUT_FIXTURES) + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The names in the writable folder.
    std::vector<std::string> writableFiles() const {
        std::vector<std::string> names;
        DIR* dir = opendir(writable().c_str());
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        }
        closedir(dir);
        return names;
    }

    HttpServer m_server;
};

}  // namespace promotion_testing
