// The arcade challenger head: an arcade stage asks the loopback service for the player to beat and
// shows that player's picture and figures (or the player's own picture with "--"), keeps waiting on
// answers it cannot take, survives unregistering inside a notification, and is cut apart when the
// stage is won.
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/armature.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/text/label.h"
#include "game/CUserHeadNode.h"
#include "net/CServiceHost.h"
#include "net/UrlSprite.h"
#include "tests/Classes/success/success_fixture.h"
#include "tests/support/http_server.h"

namespace {

using engine::Node;
using testing_support::HttpServer;

constexpr const char* kChallengerPath = "/services/getendlessuser.action";

// Records only which actions were announced. The tests keep it on the stack, so each must
// unregister it before it goes out of scope, or the manager would be left with a dangling
// observer.
class Heard : public INetworkObserver {
  public:
    void OnNetworkNotify(int actionId, STNotifyState /*state*/) override { ids.push_back(actionId); }
    std::vector<int> ids;
};

class ChallengerHead : public success_testing::SuccessTest {
  protected:
    // The host is pointed at the loopback server before any head can send a query, and the sheet
    // is loaded because built-in heads are looked up in it by frame name. The bare scene gives
    // heads made by hand a running parent.
    void SetUp() override {
        SuccessTest::SetUp();
        CServiceHost::SetMainHost(m_server.url(""));
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/snsHeads.plist");
        harness().runScene(engine::Scene::create());
    }
    void answer(const std::string& json) {
        HttpServer::Reply reply;
        reply.body = json;
        reply.contentType = "application/json";
        m_server.setReply(kChallengerPath, reply);
    }
    // The running scene, which holds heads made by hand.
    Node* stage() { return director()->getRunningScene(); }
    // Gives null both when no child has the name and when that child is of another type, so the
    // same call shows that the head is there and, later, that it is gone.
    static CUserHeadNode* headOf(HelloWorld* layer) {
        return dynamic_cast<CUserHeadNode*>(layer->getChildByName("pChallengeUserHead"));
    }
    // What the head's holder shows: its picture, or null.
    static Node* picture(const CUserHeadNode* head) {
        return head->m_pHeadHolder->getChildren().empty() ? nullptr
                                                          : head->m_pHeadHolder->getChildren().front();
    }
    // Joins both labels so that one comparison tells the head's states apart: "LV 12 / 3400" for a
    // player, "-- / --" when there is nobody to beat, and " / " while it still waits.
    static std::string figures(const CUserHeadNode* head) {
        return head->m_pLbChallengeLevel->getString() + " / " + head->m_pLbChallengeScore->getString();
    }

    // Each test has its own server, so the request counts start at zero and include only that
    // test's queries.
    HttpServer m_server;
};

TEST_F(ChallengerHead, AnArcadeStageShowsTheQueriedPlayerAndIsCutApartWhenWon) {
    answer(
        R"({"errcode":0,"status":{"uuid":77,"utype":1,"username":"Ann","img":"3","level":12,"score":3400}})");
    HelloWorld* layer = arcadeStage(5, 2, 900);
    CUserHeadNode* head = headOf(layer);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->isVisible());
    EXPECT_EQ(head->getPositionY(), -72);
    ASSERT_TRUE(frameUntil([&] { return head->m_pUser != nullptr; }));
    // The stage index counts from 0 and the service's level from 1, so index 2 is sent as level 3.
    // The score is the 900 the run brought into the stage.
    EXPECT_EQ(m_server.requests().at(0).body, "ptcode=&modal=1&level=3&score=900");
    EXPECT_FALSE(head->m_pSpinner->isVisible());
    EXPECT_EQ(figures(head), "LV 12 / 3400");
    auto* face = dynamic_cast<engine::Sprite*>(picture(head));
    ASSERT_NE(face, nullptr) << "the built-in head of an account of the service";
    // Comparing texture rectangles tells which head of the sheet is shown. The id 3 in the answer
    // gives sns_head4, one higher, because ids count from 0 and the frame names from 1.
    EXPECT_EQ(face->getTextureRect(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("sns_head4.png")->getRect());
    EXPECT_EQ(face->getPosition(), engine::Vec2(60, 67));

    harness().advance(1.7f);
    EXPECT_EQ(head->getPositionY(), 72 + 85) << "risen above the banner";
    EXPECT_EQ(played("sound/touxiang.mp3"), 1);

    winByCut(layer);
    ASSERT_TRUE(layer->m_bLevelOver);
    // The layer keeps the head as its child while the cutting animation plays, although the labels
    // are hidden at once.
    ASSERT_EQ(headOf(layer), head) << "still there while it is cut";
    EXPECT_FALSE(head->m_pLbChallengeLevel->isVisible());
    EXPECT_NE(head->getChildByName("ani_qietouxiang"), nullptr);
    // winByCut returns about 0.1 s after the win, so this reaches 0.5 s and the next advance 1.2
    // s, past the 1 s at which the head is removed.
    harness().advance(0.4f);
    EXPECT_EQ(played("sound/game_silie.mp3"), 1);
    harness().advance(0.7f);
    EXPECT_EQ(headOf(layer), nullptr) << "gone 1 s after the win";
}

struct AnswerCase {
    const char* what;
    int actionId;
    bool success;
    int uid;
    bool taken;
};

class Answers : public ChallengerHead, public ::testing::WithParamInterface<AnswerCase> {};

// The head is first brought into its waiting state, and then each answer is handed to it directly.
// Only action 27, successful and with a uid of 0 or more, ends the waiting; anything else must
// leave the spinner turning.
TEST_P(Answers, OnlyASuccessfulChallengerAnswerIsTaken) {
    const AnswerCase& c = GetParam();
    CServiceHost::SetMainHost("");  // the query itself fails and is not taken
    CUserHeadNode* head = CUserHeadNode::create();
    stage()->addChild(head);
    head->requestChallenge(4, 100);
    harness().frame();
    ASSERT_EQ(head->m_pUser, nullptr);
    STNotifyState state;
    state.success = c.success;
    state.param2 = c.uid;
    head->OnNetworkNotify(c.actionId, state);
    EXPECT_EQ(head->m_pUser != nullptr, c.taken) << c.what;
    EXPECT_EQ(head->m_pSpinner->isVisible(), !c.taken) << c.what;
    if (c.taken) {
        // A uid of 0 means that there is nobody to beat, so the head falls back to the player and
        // shows dashes for both figures.
        EXPECT_EQ(head->m_pUser, CSNSManager::GetInstance()->GetMySelf()) << c.what;
        EXPECT_EQ(figures(head), "-- / --") << c.what;
    } else {
        // The listener is added only after the first query has failed, so its list can hold
        // nothing but what the second request causes.
        Heard heard;
        CSNSManager::GetInstance()->AddNetworkObserver(&heard);
        head->requestChallenge(5, 100);
        harness().frame();
        EXPECT_TRUE(heard.ids.empty()) << "a second request while waiting asks nothing: " << c.what;
        CSNSManager::GetInstance()->DelNetworkObserver(&heard);
        EXPECT_EQ(figures(head), " / ") << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Answers,
                         ::testing::Values(AnswerCase{"nobody to beat", 27, true, 0, true},
                                           AnswerCase{"another action", 26, true, 77, false},
                                           AnswerCase{"a failed answer", 27, false, 77, false},
                                           AnswerCase{"a negative uid", 27, true, -1, false}));

// The cached answer arrives while requestChallenge is still running, so the head takes it and
// unregisters in the middle of the notification. The loop over the observers has to survive that
// without skipping or repeating anyone.
TEST_F(ChallengerHead, ACachedAnswerFillsTheHeadInsideItsRequestAndTheOtherObserversStillHearIt) {
    answer(
        R"({"errcode":0,"status":{"uuid":51,"utype":1,"username":"Bo","img":"30","level":4,"score":700}})");
    CSNSManager* sns = CSNSManager::GetInstance();
    Heard first, last;
    sns->AddNetworkObserver(&first);
    // Asks with the same mode, level and score as the head will, which puts the answer in the
    // cache. The single request counted at the end proves that the head's query never reached the
    // server.
    sns->ActionArcadeQueryChallengeUser(1, 6, 0);
    ASSERT_TRUE(frameUntil([&] { return !first.ids.empty(); }));

    CUserHeadNode* head = CUserHeadNode::create();
    stage()->addChild(head);
    sns->AddNetworkObserver(&last);
    head->requestChallenge(6, 0);  // registers after `last`, then the cached answer comes at once
    EXPECT_EQ(head->m_pUser, sns->GetUserByUID(51));
    EXPECT_EQ(figures(head), "LV 4 / 700");
    // The first listener heard both the original answer and the cached one; the other was added in
    // between and heard only the cached one.
    EXPECT_EQ(first.ids.size(), 2u);
    EXPECT_EQ(last.ids.size(), 1u);
    auto* face = dynamic_cast<engine::Sprite*>(picture(head));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getTextureRect(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("sns_head24.png")->getRect())
        << "a head id past the sheet shows its last head";
    sns->NotifyNetworkObserver(27, STNotifyState());
    EXPECT_EQ(first.ids.size(), 3u);
    EXPECT_EQ(last.ids.size(), 2u) << "the head's empty slot went without disturbing the others";
    sns->DelNetworkObserver(&first);
    sns->DelNetworkObserver(&last);
    EXPECT_EQ(m_server.requestCount(), 1u);
}

TEST_F(ChallengerHead, APictureOfTheFacebookIdOrNoneForAMalformedId) {
    CUser* user = CSNSManager::GetInstance()->GetUserByUID(8);
    user->m_iUType = 0;
    // The two ids stand on either side of the limit: 11 digits are refused with a log entry and no
    // picture, 12 digits give a picture loaded by address, and that address is also stored in the
    // user.
    user->m_i64Id = 12345678901;  // 11 digits
    EXPECT_EQ(CUserHeadNode::CreateUserPicture(user, 110), nullptr);
    EXPECT_TRUE(harness().log().contains("该用户faecebookID不正常，无法获取头像"));
    user->m_i64Id = 123456789012;
    EXPECT_NE(dynamic_cast<UrlSprite*>(CUserHeadNode::CreateUserPicture(user, 110)), nullptr);
    EXPECT_EQ(user->m_sImg, CSNSManager::GetPhotoUrlBy64ID(123456789012));
    // Head ids come from service replies: any int names a head of the sheet.
    for (int head : {-5, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_NE(CUserHeadNode::BuiltInHead(head, 110), nullptr) << head;
    }
}

TEST_F(ChallengerHead, AHeadEndedBeforeItsAnswerHearsNothingMore) {
    answer(R"({"errcode":0,"status":{"uuid":9,"utype":1,"img":"1","level":2,"score":50}})");
    // With cut 1 the head removes itself and its frame; with cut 0 both stay in the scene. In
    // either case the answer still on its way must not reach the head.
    for (int cut : {1, 0}) {
        CUserHeadNode* head = CUserHeadNode::create();
        stage()->addChild(head);
        // Both references are needed because a cut head leaves the scene, and its fields and its
        // frame's parent are read after that.
        engine::RefPtr<CUserHeadNode> held(head);
        engine::RefPtr<engine::Sprite> frame(head->m_pHeadSprite);
        // The levels are 8 and then 7. They differ so that the second query cannot be served from
        // the cache and really has an answer under way when the head is ended.
        head->requestChallenge(7 + cut, 0);
        head->doDestroy(cut);
        EXPECT_FALSE(head->m_pSpinner->isVisible());
        EXPECT_FALSE(head->m_pLbChallengeScore->isVisible());
        ASSERT_TRUE(frameUntil([&] { return m_server.requestCount() == size_t(2 - cut); }));
        harness().advance(1.2f);
        EXPECT_EQ(head->m_pUser, nullptr) << "the late answer reached nothing";
        EXPECT_EQ(head->getParent() == nullptr, cut == 1) << cut;
        EXPECT_EQ(frame->getParent() == nullptr, cut == 1) << "the frame goes only when cut";
        // Ending a head twice must be harmless, and a request made afterwards must not start the
        // waiting again.
        head->doDestroy(cut);
        head->requestChallenge(20, 0);
        EXPECT_FALSE(head->m_pSpinner->isVisible()) << "an ended head asks nothing";
        head->removeFromParent();
    }
    // A head destroyed while it still waits leaves no observer behind.
    {
        CUserHeadNode* head = CUserHeadNode::create();
        stage()->addChild(head);
        head->requestChallenge(11, 0);
        head->removeFromParent();
    }
    harness().frame();
    // The three requests are those for levels 8, 7 and 11; the ones for level 20 were never sent.
    // The time after them lets the last answer arrive when its head no longer exists.
    ASSERT_TRUE(frameUntil([&] { return m_server.requestCount() == 3u; }));
    harness().advance(0.5f);
}

}  // namespace
