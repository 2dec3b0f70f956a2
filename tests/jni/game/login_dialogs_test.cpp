// A Facebook login started from the rank board, carried by the stand-in plug-in (answering from a
// thread of its own) and the loopback service: connecting, then "Successful Login!" with the login
// settings saved; and the tip that a login without network ends in.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "engine/ui/button.h"
#include "net/CSNSConfig.h"
#include "net/CSNSManager.h"
#include "net/CServiceHost.h"
#include "net/FacebookMgr.h"
#include "tests/jni/game/game_jni.h"
#include "tests/support/http_server.h"
#include "ui/UILoginLogicLayer.h"
#include "ui/UIRankLayer.h"
#include "ui/UITipDialogLayer.h"

namespace {

namespace recorder = jni_testing::recorder;

class LoginDialogs : public game_jni::GameJniTest {
  protected:
    void SetUp() override {
        GameJniTest::SetUp();
        std::remove((engine::FileUtils::getInstance()->getWritablePath() + "sns_user_db").c_str());
        CSNSManager::DestroyInstance();
        CSNSConfig::DestroyInstance();
        CServiceHost::SetMainHost(m_server.url(""));
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        game_jni::frame();
    }
    void TearDown() override {
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        game_jni::frame();
        CSNSManager::DestroyInstance();
        CSNSConfig::DestroyInstance();
        GameJniTest::TearDown();
    }
    void serve(const std::string& action, const std::string& body) {
        game_jni::serveJson(m_server, action, body);
    }
    static bool called(const std::string& call) {
        const std::vector<std::string> calls = recorder::calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // A board on the running scene with its login button pressed.
    static UIRankLayer* pressLogin() {
        UIRankLayer* board = UIRankLayer::create();
        engine::Director::getInstance()->getRunningScene()->addChild(board, 10, 10086);
        engine::Node* button = engine::Node::create();
        button->setName("btn_login");
        board->OnButtonClickEvent(button);
        return board;
    }

    testing_support::HttpServer m_server;
};

TEST_F(LoginDialogs, ALoginFromTheRankBoardConnectsAndEndsInASuccessfulLoginWithItsSettingsSaved) {
    recorder::setIntAnswer("AppActivity.checkNet", 1);
    recorder::setIntAnswer("FacebookConnectPlugin.login", 0);
    recorder::setBooleanAnswer("FacebookConnectPlugin.isLogin", true);
    recorder::setStringAnswer("FacebookConnectPlugin.request /me", R"({"id":"1234567890123","name":"Ann"})");
    recorder::setStringAnswer("FacebookConnectPlugin.request /me/friends", R"({"data":[]})");
    recorder::setStringAnswer("FacebookConnectPlugin.request me/invitable_friends", R"({"data":[]})");
    serve("logintest26.action",
          R"({"errcode":0,"status":{"uuid":7,"utype":0,"facebookID":"1234567890123"}})");
    serve("getendlessscore.action", R"({"errcode":0,"status":null})");
    serve("getscore27.action", R"({"errcode":0,"status":[]})");
    CSNSManager::GetInstance()->InitSNS("pt", false);

    const engine::RefPtr<UIRankLayer> board(pressLogin());
    EXPECT_NE(UILoginLogicLayer::GetConnectingLayer(), nullptr) << "connecting";
    ASSERT_TRUE(game_jni::frameUntil([] { return called("AppActivity.showToast(\"Successful Login!\")"); }));
    EXPECT_EQ(UILoginLogicLayer::GetConnectingLayer(), nullptr);
    EXPECT_TRUE(CSNSManager::GetInstance()->getIsFBLogined());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(CSNSConfig::kLoginTypeKey, 0), 2);
    for (engine::Node* child : board->getChildren())
        EXPECT_EQ(dynamic_cast<UILoginLogicLayer*>(child), nullptr) << "the controller is gone";
    EXPECT_FALSE(board->m_pLoginBtn && board->m_pLoginBtn->isVisible());
}

TEST_F(LoginDialogs, WithoutNetworkTheLoginShowsTheInternetErrorTipAndStartsNothing) {
    recorder::setIntAnswer("AppActivity.checkNet", 0);
    pressLogin();
    bool tip = false;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        tip = tip || dynamic_cast<UITipDialogLayer*>(child) != nullptr;
    EXPECT_TRUE(tip);
    EXPECT_FALSE(called("FacebookConnectPlugin.login(0, null)"));
    EXPECT_EQ(UILoginLogicLayer::GetConnectingLayer(), nullptr);
}

}  // namespace
