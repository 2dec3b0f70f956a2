#pragma once
// The fixture of the online-services tests: the game fixture, a loopback server as the main service
// host, and an observer that records every notification of the online services.

#include <string>
#include <utility>
#include <vector>

#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CServiceHost.h"
#include "tests/Classes/game_fixture.h"
#include "tests/support/http_server.h"

namespace netcore_testing {

// Every notification it hears, in order.
class Recorder : public INetworkObserver {
  public:
    void OnNetworkNotify(int actionId, STNotifyState state) override { heard.emplace_back(actionId, state); }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& entry : heard) out.push_back(entry.first);
        return out;
    }
    const STNotifyState& last() const { return heard.back().second; }
    std::vector<std::pair<int, STNotifyState>> heard;
};

class NetcoreTest : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        CServiceHost::SetMainHost(m_server.url(""));
        sns()->AddNetworkObserver(&m_recorder);
    }
    void TearDown() override {
        sns()->DelNetworkObserver(&m_recorder);
        CServiceHost::SetHost(CServiceHost::ALTERNATIVE, "");
        CServiceHost::SetHost(CServiceHost::LAN_TEST, "");
        GameTest::TearDown();
    }

    static CSNSManager* sns() { return CSNSManager::GetInstance(); }
    static CNetworkManager* network() { return CNetworkManager::getNewworkManager(); }

    // Answers `path` with `body` as JSON (status 200 unless given).
    void reply(const std::string& path, const std::string& body, int status = 200) {
        testing_support::HttpServer::Reply answer;
        answer.status = status;
        answer.body = body;
        answer.contentType = "application/json";
        m_server.setReply(path, answer);
    }
    // Runs frames until `count` notifications have been heard.
    bool heard(size_t count) {
        return frameUntil([&] { return m_recorder.heard.size() >= count; });
    }
    // Runs frames until every exchange has ended.
    bool settled() {
        return frameUntil([] { return CNetworkManager::getNewworkManager()->GetRunningRequestCount() == 0; });
    }
    // The requests the server got for `path`.
    std::vector<testing_support::HttpServer::Request> requestsFor(const std::string& path) const {
        std::vector<testing_support::HttpServer::Request> out;
        for (const auto& request : m_server.requests()) {
            if (request.path == path) out.push_back(request);
        }
        return out;
    }

    testing_support::HttpServer m_server;
    Recorder m_recorder;
};

}  // namespace netcore_testing
