// The library's start as the Android side runs it: the load hook, the app-init hook and the launch,
// with a real Java machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application.h"
#include "GameApplication.h"
#include "engine/network/http_client.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device_log.h"
#include "engine/platform/jni_helper.h"
#include "jni/app_init.h"
#include "net/CServiceHost.h"
#include "tests/jni/game/game_jni.h"
#include "tests/support/http_server.h"

namespace {

using jni_testing::JavaMachine;
namespace recorder = jni_testing::recorder;

class Start : public game_jni::GameJniTest {};

TEST_F(Start, TheLoadHookKeptTheJavaMachine) {
    EXPECT_EQ(engine::JniHelper::getJavaVM(), JavaMachine::get().vm());
}

TEST_F(Start, TheAppInitHookLogsHandsTheMachineToTheAnalyticsAndMakesOneApplication) {
    engine::DeviceLogRecorder log;
    platecut_app_init(JavaMachine::get().env());
    EXPECT_EQ(log.messages("main"), (std::vector<std::string>{"set umeng evn", "platecut_app_init"}));
    EXPECT_EQ(engine::analyticsJavaVM(), JavaMachine::get().vm());
    Application* application = Application::getInstance();
    ASSERT_NE(dynamic_cast<GameApplication*>(application), nullptr);
    platecut_app_init(JavaMachine::get().env());
    EXPECT_EQ(Application::getInstance(), application);
}

TEST_F(Start, TheLaunchHidesTheBannerAndPostsTheDeviceIdEncodedAndUnlogged) {
    testing_support::HttpServer server;
    CServiceHost::SetMainHost(server.url(""));
    recorder::setStringAnswer("ZuvoHelper.getUUID", "dev id/\xC3\xA9&1");
    jni_testing::EngineLog log;
    platecut_app_init(JavaMachine::get().env());
    ASSERT_TRUE(Application::getInstance()->applicationDidFinishLaunching());

    const std::vector<std::string> calls = recorder::calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.at(0), "AppActivity.changeBannerAd(false)");
    EXPECT_EQ(calls.back(), "ZuvoHelper.getUUID()");

    std::vector<testing_support::HttpServer::Request> requests;
    for (int i = 0; i < 5000 && requests.size() < 2; ++i) {
        game_jni::frame();
        requests = server.requests();
    }
    const std::string expected = "imei=dev%20id%2F%C3%A9%261&ptcode=20150630QMTX&phoneType=2&clcode=1002";
    bool posted = false;
    for (const auto& request : requests) {
        if (request.path == "/services/uploadimei.action") posted = request.body == expected;
    }
    EXPECT_TRUE(posted);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("dev id"), std::string::npos) << line;
}

}  // namespace
