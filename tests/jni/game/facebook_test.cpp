// The Facebook bridge across the boundary: every call into the plug-in with its class and signature,
// the three exports handing their work to the main thread, and the whole login chain driven by the
// stand-in plug-in (answering from a thread of its own) and the loopback service; beside it the
// feedback screen's export and a rank page asked for while the Java side reports a network.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/jni_string.h"
#include "engine/storage/file_utils.h"
#include "net/CCredentialStore.h"
#include "net/CNetworkManager.h"
#include "net/CSNSConfig.h"
#include "net/CSNSManager.h"
#include "net/CServiceHost.h"
#include "net/CUser.h"
#include "net/FacebookInterface.h"
#include "net/FacebookMgr.h"
#include "tests/jni/game/game_jni.h"
#include "tests/support/http_server.h"

namespace {

using engine::LocalRef;
using jni_testing::JavaMachine;
using Calls = std::vector<std::string>;
namespace recorder = jni_testing::recorder;

// Listens on two channels and keeps each in arrival order: actions holds what CSNSManager reports
// to its network observers, events what FacebookMgr reports to its own. Both managers keep a plain
// pointer to it, so it must be unregistered before it goes away.
class Heard : public INetworkObserver, public Observer {
  public:
    void OnNetworkNotify(int actionId, STNotifyState state) override {
        actions.emplace_back(actionId, state);
    }
    void OnNotify(int event, int error) override { events.emplace_back(event, error); }
    // Tells whether the action arrived at all, whatever its outcome, which suits a frameUntil
    // condition; tests that care about success look at the stored state.
    bool heardAction(int id) const {
        for (const auto& entry : actions) {
            if (entry.first == id) return true;
        }
        return false;
    }
    // Whether action 0 relayed the plug-in's event `event`.
    bool heardEvent(int event) const {
        for (const auto& entry : actions) {
            if (entry.first == 0 && entry.second.param1 == event) return true;
        }
        return false;
    }
    std::vector<std::pair<int, STNotifyState>> actions;
    std::vector<std::pair<int, int>> events;
};

// Gives each test a new CSNSManager that talks to a loopback server and reports to m_heard. Tests
// say what the server answers with serve, start something from C++ or from a Java thread, and run
// frames until the expected action is heard.
class FacebookBridge : public game_jni::GameJniTest {
  protected:
    void SetUp() override {
        // The base class comes first because it clears the service host, which is set to the local
        // server below. The observer is added last, since destroying the manager would lose the
        // registration.
        GameJniTest::SetUp();
        // Removes a user database left by an earlier run; the result is ignored because the file
        // need not exist.
        std::remove((engine::FileUtils::getInstance()->getWritablePath() + "sns_user_db").c_str());
        CSNSManager::DestroyInstance();
        CServiceHost::SetMainHost(m_server.url(""));
        CSNSManager::GetInstance()->AddNetworkObserver(&m_heard);
    }
    void TearDown() override {
        // Unregisters before the manager is destroyed: asking for the instance afterwards would
        // make a new one that does not know the observer.
        CSNSManager::GetInstance()->DelNetworkObserver(&m_heard);
        CSNSManager::DestroyInstance();
        GameJniTest::TearDown();
    }
    void serve(const std::string& action, const std::string& body) {
        game_jni::serveJson(m_server, action, body);
    }
    // The calls of the JavaThreadCalls stand-in, which runs an export on a Java thread of its own.
    template <typename... Args>
    void onJavaThread(const char* name, const char* signature, Args... args) {
        // The arguments must already be JNI types matching the signature, as they pass through a
        // variadic call.
        JNIEnv* env = JavaMachine::get().env();
        jclass calls = JavaMachine::get().appClass("com/zuvoplay/standin/JavaThreadCalls");
        jmethodID method = env->GetStaticMethodID(calls, name, signature);
        ASSERT_NE(method, nullptr) << name;
        env->CallStaticVoidMethod(calls, method, args...);
        JavaMachine::get().expectNoException(name);
    }

    // Members are destroyed after TearDown, so the server is still there while the base class
    // shuts the HTTP client down.
    testing_support::HttpServer m_server;
    Heard m_heard;
};

// One call into the plug-in and the full list of Java calls it must cause. The operation names the
// test and labels its failures.
struct PluginCall {
    const char* operation;
    std::function<void()> call;
    Calls recorded;
};

class PluginCalls : public game_jni::GameJniTest, public ::testing::WithParamInterface<PluginCall> {};

// A wrong class, method or signature would show as a pending Java exception, a missing record or a
// "JniHelper:" line in the log, so all three are checked.
TEST_P(PluginCalls, ReachTheStandInWithTheirSignatures) {
    jni_testing::EngineLog log;
    GetParam().call();
    JavaMachine::get().expectNoException(GetParam().operation);
    EXPECT_EQ(recorder::calls(), GetParam().recorded) << GetParam().operation;
    EXPECT_FALSE(log.contains("JniHelper:")) << GetParam().operation;
}

// The numbers 3 to 7 in the records are supplied by FacebookInterface, not by the caller. A null
// argument does not look the same everywhere: login hands on a Java null, while request and
// SendInvite hand on an empty string.
INSTANTIATE_TEST_SUITE_P(
    Operations, PluginCalls,
    ::testing::Values(
        PluginCall{
            "login", [] { FacebookInterface::login(0, nullptr); }, {"FacebookConnectPlugin.login(0, null)"}},
        PluginCall{"logout", [] { FacebookInterface::logout(); }, {"FacebookConnectPlugin.logout(3)"}},
        PluginCall{"isLogin",
                   [] { EXPECT_FALSE(FacebookInterface::isLogin()); },
                   {"FacebookConnectPlugin.isLogin()"}},
        PluginCall{
            "getStatus", [] { FacebookInterface::getStatus(); }, {"FacebookConnectPlugin.getStatus(4)"}},
        PluginCall{"request",
                   [] { FacebookInterface::request(9, "/me/friends", nullptr); },
                   {"FacebookConnectPlugin.request(9, \"/me/friends\", \"\")"}},
        PluginCall{"pickFriend",
                   [] { FacebookInterface::pickFriend(); },
                   {"FacebookPickFriendPlugin.pickFriend(5)"}},
        PluginCall{"postStatus",
                   [] { FacebookInterface::postStatus("n", "c", "d", "l", "p"); },
                   {"FacebookPostPlugin.postStatus(6, \"n\", \"c\", \"d\", \"l\", \"p\")"}},
        PluginCall{"sendRequests",
                   [] { FacebookInterface::sendRequests(); },
                   {"FacebookSendRequestsPlugin.sendRequests(7)"}},
        PluginCall{"SendInvite",
                   [] { FacebookInterface::SendInvite(nullptr); },
                   {"FacebookSendRequestsPlugin.sendInvite(\"\")"}},
        PluginCall{"world players",
                   [] {
                       // Two players are known but only the first has been given an id, and the
                       // request names that one alone. The id needs more than 32 bits, so a
                       // narrowing on the way would change the recorded text.
                       CUser* player = CUser::create();
                       player->m_i64Id = 1234567890123;
                       CSNSManager::GetInstance()->m_mapWorldUsers.insert(3, player);
                       CSNSManager::GetInstance()->m_mapWorldUsers.insert(4, CUser::create());
                       FacebookMgr::GetInstance()->RequestWorldInfo(0);
                       // This fixture does not reset the manager, so the two players would
                       // otherwise stay for later tests.
                       CSNSManager::DestroyInstance();
                   },
                   {"FacebookConnectPlugin.request(13, \"1234567890123/\", \"\")"}}),
    [](const ::testing::TestParamInfo<PluginCall>& info) {
        std::string name = info.param.operation;
        // Spaces are the only characters in the operations that gtest rejects, so "world players"
        // becomes "world_players"; a name with other punctuation would need more replaced.
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

// Three calls become three events in the same order: the notification keeps its (6, -1), a null
// answer is reported as error -1, and the readable answer as error 0 with friend 42 stored.
TEST_F(FacebookBridge, TheExportsWorkOnTheMainThreadWithTheirArgumentsCopied) {
    FacebookMgr::GetInstance()->AddObserver(&m_heard);
    onJavaThread("facebookNotify", "(II)V", static_cast<jint>(6), static_cast<jint>(-1));
    onJavaThread("facebookCallback", "(ILjava/lang/String;)V", static_cast<jint>(9),
                 static_cast<jstring>(nullptr));
    // The reference an export receives is valid only during that call, while the text is parsed in
    // a later frame, so the export has to copy it.
    LocalRef<jstring> friends =
        engine::newJavaString(JavaMachine::get().env(), R"({"data":[{"id":"42","name":"Bo"}]})");
    onJavaThread("facebookCallback", "(ILjava/lang/String;)V", static_cast<jint>(9), friends.get());
    EXPECT_TRUE(m_heard.events.empty()) << "nothing runs before the main thread's next frame";
    game_jni::frame();
    EXPECT_EQ(m_heard.events, (std::vector<std::pair<int, int>>{{6, -1}, {9, -1}, {9, 0}}));
    EXPECT_EQ(CSNSManager::GetInstance()->m_vFriendIDs, std::vector<int64_t>{42});
    // FacebookMgr is not reset by the fixture and m_heard ends with the test, so the observer must
    // go. The checks above are non-fatal, which ensures that this line is reached.
    FacebookMgr::GetInstance()->DelObserver(&m_heard);
}

TEST_F(FacebookBridge, AnAutomaticLoginReachesTheManagerBeforeTheObservers) {
    CSNSManager* sns = CSNSManager::GetInstance();
    sns->GetMySelf()->m_i64Id = 99;
    serve("logintest26.action", R"({"errcode":0,"status":{"uuid":7,"utype":0}})");
    sns->InitSNS("pt", false);
    onJavaThread("facebookAutoLogin", "()V");
    // Stops at the first action heard, so the login flag is checked at the moment the event has
    // just been relayed. The service's answer to the login follows as action 10.
    ASSERT_TRUE(game_jni::frameUntil([&] { return !m_heard.actions.empty(); }));
    EXPECT_EQ(m_heard.actions[0].first, 0);
    EXPECT_EQ(m_heard.actions[0].second.param1, 0);
    EXPECT_TRUE(sns->getIsFBLogined()) << "the rendezvous completed before the event was relayed";
    ASSERT_TRUE(game_jni::frameUntil([&] { return m_heard.heardAction(10); }));
}

// All answers are set before Login starts the chain, because the plug-in replies from its own
// thread and the next steps follow without the test's help. The id in the /me answer is the one
// the service must receive.
TEST_F(FacebookBridge, TheWholeLoginChainEndsWithTheScoreSynchronisation) {
    recorder::setIntAnswer("FacebookConnectPlugin.login", 0);
    recorder::setBooleanAnswer("FacebookConnectPlugin.isLogin", true);
    recorder::setIntAnswer("AppActivity.checkNet", 1);
    recorder::setStringAnswer("FacebookConnectPlugin.request /me", R"({"id":"1234567890123","name":"Ann"})");
    recorder::setStringAnswer("FacebookConnectPlugin.request /me/friends",
                              R"({"data":[{"id":"55","name":"Bo"}]})");
    recorder::setStringAnswer("FacebookConnectPlugin.request me/invitable_friends", R"({"data":[]})");
    serve(
        "logintest26.action",
        R"({"errcode":0,"status":{"uuid":7,"utype":0,"facebookID":"1234567890123","img":"http://p.example.org/a.png"}})");
    serve("getendlessscore.action", R"({"errcode":0,"status":null})");
    serve("getscore27.action", R"({"errcode":0,"status":[]})");
    CSNSManager* sns = CSNSManager::GetInstance();
    sns->InitSNS("pt", false);
    FacebookMgr::GetInstance()->Login();
    // The service's login (10, then 16 and 25) and the plug-in's answer of all friends (event 12) run
    // side by side after event 9, so either may come first.
    ASSERT_TRUE(game_jni::frameUntil(
        [&] { return m_heard.heardAction(16) && m_heard.heardAction(25) && m_heard.heardEvent(12); }));

    // Collects the plug-in's events from action 0 and leaves out the service's actions, whose
    // position among them may vary. Compared whole, the list also proves that no event came twice.
    std::vector<int> events;
    for (const auto& entry : m_heard.actions) {
        if (entry.first != 0) continue;
        events.push_back(entry.second.param1);
        EXPECT_TRUE(entry.second.success) << entry.second.param1;
        EXPECT_EQ(entry.second.errcode, 0) << entry.second.param1;
    }
    EXPECT_EQ(events, (std::vector<int>{0, 8, 9, 12}));
    EXPECT_TRUE(sns->getIsLogined());
    EXPECT_TRUE(sns->getIsFBLogined());
    // The two identities come from different sides: 7 from the service's login answer, 55 from the
    // plug-in's list of friends.
    EXPECT_EQ(sns->GetMySelf()->m_iUID, 7);
    EXPECT_EQ(sns->m_vFriendIDs, std::vector<int64_t>{55});
    bool loginSent = false;
    // rfind with position 0 tests for a prefix, so the fields after the name are left open. Should
    // there be several login requests, the last one decides.
    for (const auto& request : m_server.requests()) {
        if (request.path == "/services/logintest26.action")
            loginSent = request.body.rfind("ptcode=pt&facebookID=1234567890123&username=Ann&", 0) == 0;
    }
    EXPECT_TRUE(loginSent);
}

TEST_F(FacebookBridge, FeedbackFromTheJavaScreenIsSentOnTheMainThreadAndAnswered) {
    serve("userfeedbacksave.action", R"({"errcode":0})");
    CSNSManager::GetInstance()->setPTCODE("pt");
    // The text holds characters that would break a form body: in the expected request a space
    // becomes %20, & becomes %26, = becomes %3D, and the last character becomes its three UTF-8
    // bytes, %E2%98%83.
    LocalRef<jstring> text =
        engine::newJavaString(JavaMachine::get().env(), "slow & steady = ok \xE2\x98\x83");
    onJavaThread("feedback", "(Ljava/lang/String;Ljava/lang/String;)V", text.get(),
                 static_cast<jstring>(nullptr));
    EXPECT_EQ(m_server.requestCount(), 0u) << "nothing is sent on the Java thread";
    ASSERT_TRUE(game_jni::frameUntil([&] { return m_heard.heardAction(20); }));
    ASSERT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(
        m_server.requests()[0].body,
        "feedback.ptcode=pt&feedback.fkcontent=slow%20%26%20steady%20%3D%20ok%20%E2%98%83&feedback.imei=&"
        "feedback.phonetype=2");
    const Calls calls = recorder::calls();
    // Looks for this call anywhere in the list, so other recorded calls do not disturb the test.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "AppActivity.OnEndLoading(true)"), calls.end());
}

// The page query sends two requests one after the other: the own rank is answered as action 29,
// then the page as action 15. The arguments 7, 1, 3 and 0 reappear in the second body as level, p,
// num and uuid.
TEST_F(FacebookBridge, AFacebookPlayersFirstRankPageAsksForTheOwnRankFirst) {
    recorder::setIntAnswer("AppActivity.checkNet", 1);
    serve("getsortbylevel.action", R"({"errcode":0,"status":{"uuid":7,"level":7,"sort":2,"score":800}})");
    serve("getmyworldsortbypage26.action",
          R"({"errcode":0,"level":7,"maxsort":2,"status":[{"uuid":3,"utype":1,"score":900,"sort":1}]})");
    CSNSManager* sns = CSNSManager::GetInstance();
    sns->setIsFBLogined(true);
    sns->GetMySelf()->m_iUID = 7;
    // Levels count from 1 and the vectors from 0, so level 7 is index 6; the key "6" below follows
    // the same rule.
    sns->GetMySelf()->m_vScore[6] = 800;
    sns->ActionQueryWorldRankByPage(7, 1, 3, 0);
    ASSERT_TRUE(game_jni::frameUntil([&] { return m_heard.heardAction(15); }));
    ASSERT_EQ(m_heard.actions.size(), 2u);
    EXPECT_EQ(m_heard.actions[0].first, 29);
    EXPECT_EQ(m_heard.actions[1].first, 15);
    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].body, "ptcode=&level=7&p=1&num=3&uuid=0");
    // The page itself lists only player 3 with 900 points; the own player 7 with 800 is placed
    // behind, matching the rank 2 from the first answer.
    EXPECT_EQ(sns->GetVECUIDByKey("6"), (std::vector<int>{3, 7}));
    EXPECT_EQ(sns->GetMySelf()->m_vWorldRank[6], 2);
}

TEST_F(FacebookBridge, ThePasswordGoesToThePlatformsCredentialStoreAndNoFile) {
    CSNSManager::GetInstance()->setCachePassword("pw&1");
    CSNSConfig::GetInstance()->OnSaveSNSData();
    // Drops the password held in memory, so the value read back below must come from what was
    // saved.
    CSNSManager::DestroyInstance();
    CSNSConfig::GetInstance()->OnLoadSNSData();
    EXPECT_EQ(CSNSManager::GetInstance()->getCachePassword(), "pw&1");
    const Calls calls = recorder::calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "CredentialStore.save(\"sns_bSNSPassword\", \"pw&1\")"),
              calls.end());
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(CCredentialStore::PathOf("sns_bSNSPassword")));
    // The stored password outlives the manager and TearDown does not remove it, so it is
    // overwritten here for the tests that follow.
    CCredentialStore::Save("sns_bSNSPassword", "");
}

}  // namespace
