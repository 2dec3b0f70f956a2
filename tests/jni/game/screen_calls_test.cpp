// What the invitation screen and the promotion pop-up hand the Java side when they are tapped: the
// ticked friends' ids to the plug-in's invitation request, the promotion's "p" text to the activity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "engine/storage/file_utils.h"
#include "engine/ui/check_box.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "tests/jni/game/game_jni.h"
#include "tests/support/http_server.h"
#include "ui/UIAdViewLayer.h"
#include "ui/UIInviteLayer.h"
#include "zuvoads/CAdsManager.h"

namespace {

namespace recorder = jni_testing::recorder;
using engine::TouchPhase;
using engine::Vec2;

void touch(TouchPhase phase, const Vec2& at) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, at);
}
void tap(const Vec2& at) {
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
}
Vec2 centreOf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}
int callsOf(const std::string& prefix) {
    const std::vector<std::string> calls = recorder::calls();
    return static_cast<int>(std::count_if(
        calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
}

class ScreenCalls : public game_jni::GameJniTest {
  protected:
    void SetUp() override {
        GameJniTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
        CSNSManager::DestroyInstance();
        CAdsManager::DestroyInstance();
        auto* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 640, 960));
        view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::NO_BORDER);
        engine::Director::getInstance()->setOpenGLView(view);
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        game_jni::frame();
    }
    void TearDown() override {
        m_scene->removeAllChildren();
        game_jni::frame();
        CNetworkManager::destroyInstance();
        CSNSManager::DestroyInstance();
        CAdsManager::DestroyInstance();
        GameJniTest::TearDown();
    }

    engine::Scene* m_scene = nullptr;
    testing_support::HttpServer m_server;  // answers the friends' pictures with nothing
};

TEST_F(ScreenCalls, TheInvitationSendsTheTickedFriendsOfThePageEachIdFollowedByAComma) {
    for (const char* id : {"id1", "id2", "id3"}) {
        CUser* user = CUser::create();
        user->m_sName = std::string("Friend ") + id;
        user->m_sFacebookID = id;
        user->m_sImg = m_server.url("/none.png");
        CSNSManager::GetInstance()->m_vInviteUsers.pushBack(user);
    }
    UIInviteLayer* screen = UIInviteLayer::create();
    m_scene->addChild(screen, 10);
    screen->ShowUI();
    game_jni::frames(30);
    const std::vector<engine::Node*> items = screen->itemsOfPage(0);
    ASSERT_EQ(items.size(), 3u);
    for (size_t i : {0u, 1u}) tap(centreOf(items[i]->getChildByName("cbo_add")));
    recorder::clear();
    recorder::setIntAnswer("AppActivity.checkNet", 1);
    tap(centreOf(screen->getBoardNode()->getChildByName("btn_send")));
    EXPECT_EQ(recorder::calls(),
              (std::vector<std::string>{"AppActivity.checkNet(\"\")",
                                        "FacebookSendRequestsPlugin.sendInvite(\"id1,id2,\")"}));
}

TEST_F(ScreenCalls, ThePromotionOpensItsTargetOnlyForATapOffTheCloseCorner) {
    CAdEntity& promotion = CAdsManager::GetInstance()->m_PopAdEntity;
    promotion.m_iAgid = 7;
    promotion.m_sP = "p";
    promotion.m_sPath = CAdsManager::GetInstance()->getPopAdFilepath("sea.png");
    engine::Image picture;
    picture.initWithRawData(std::vector<uint8_t>(560 * 440 * 4, 200), 560, 440);
    ASSERT_TRUE(picture.saveToFile(promotion.m_sPath));
    struct Case {
        const char* what;
        Vec2 at;
        bool cancelled;
        int opens;
    };
    const Case cases[] = {{"a tap at the centre", {320, 480}, false, 1},
                          {"a tap on the close corner", {590, 690}, false, 0},
                          {"a cancelled touch at the centre", {320, 480}, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::RefPtr<UIAdViewLayer> popup(UIAdViewLayer::create());
        ASSERT_NE(popup.get(), nullptr);
        m_scene->addChild(popup.get(), UIAdViewLayer::kZOrder);
        game_jni::frame();
        recorder::clear();
        touch(TouchPhase::Began, c.at);
        touch(c.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended, c.at);
        EXPECT_EQ(callsOf("AppActivity.OnAdHandle"), c.opens);
        if (c.opens) {
            EXPECT_EQ(recorder::calls(), std::vector<std::string>{"AppActivity.OnAdHandle(\"p\")"});
        }
        EXPECT_EQ(popup->getParent(), nullptr) << "closed";
    }
}

}  // namespace
