// The older paged help screens through their buttons: each "next" slides the following page in, a
// tap while a page still slides does nothing, the last page hides "next" (and shows the guide's
// "start", which closes it), and "home" leaves for the title screen or the older result screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "game/CGameOver.h"
#include "game/HelpPages.h"
#include "tests/Classes/screens/screens_fixture.h"
#include "ui/CStartLayer.h"

namespace {

using engine::Node;
using namespace screens_testing;

class HelpPages : public ScreensTest {
  protected:
    // Taps the menu item `name` of `screen` at its centre; false when there is none.
    bool tapButton(Node* screen, const std::string& name) {
        Node* menu = screen->getChildByName("menu");
        Node* button = menu ? menu->getChildByName(name) : nullptr;
        if (!button) return false;
        const engine::Size size = button->getContentSize();
        harness().tap(button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        return true;
    }
    bool shown(Node* screen, const std::string& name) {
        Node* button = screen->getChildByName("menu")->getChildByName(name);
        return button && button->isVisible();
    }
    // The pages that stand on the screen now, by tag.
    static int pages(const Node* screen) {
        int count = 0;
        while (screen->getChildByTag(count + 1)) ++count;
        return count;
    }
};

TEST_F(HelpPages, TheHelperTurnsItsFourPagesOneSlideAtATime) {
    engine::Scene* scene = CGameHelper::createScene();
    harness().runScene(scene);
    auto* helper = dynamic_cast<CGameHelper*>(scene->getChildren().front());
    ASSERT_TRUE(helper);
    ASSERT_EQ(pages(helper), 1);
    EXPECT_EQ(helper->getChildByTag(1)->getPosition(), engine::Vec2(320, 480));
    EXPECT_TRUE(shown(helper, "home"));

    for (int page = 2; page <= 4; ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(tapButton(helper, "next"));
        harness().advance(0.3f);
        tapButton(helper, "next");  // still sliding
        harness().frame();
        EXPECT_EQ(helper->m_iPage, page);
        EXPECT_EQ(pages(helper), page);
        harness().advance(0.8f);  // the slide and the helper's half second after it
        const Node* current = helper->getChildByTag(page);
        EXPECT_NEAR(current->getPositionX(), 320, 0.5f) << "the new page stands where the first stood";
        EXPECT_LT(helper->getChildByTag(page - 1)->getPositionX(), 0) << "the old one has left";
        EXPECT_TRUE(helper->m_bReady);
    }
    EXPECT_FALSE(shown(helper, "next")) << "no page follows the fourth";
}

TEST_F(HelpPages, TheGuideEndsOnItsStartButton) {
    engine::Scene* scene = engine::Scene::create();
    CGuider* guide = CGuider::create();
    ASSERT_TRUE(guide);
    scene->addChild(guide);
    harness().runScene(scene);
    EXPECT_FALSE(shown(guide, "start"));
    EXPECT_EQ(guide->getChildByName("menu")->getChildByName("home"), nullptr);
    for (int page = 2; page <= 4; ++page) {
        ASSERT_TRUE(tapButton(guide, "next"));
        harness().advance(0.6f);  // the guide waits for nothing after the slide
        EXPECT_EQ(guide->m_iPage, page);
        EXPECT_TRUE(guide->m_bReady);
    }
    EXPECT_FALSE(shown(guide, "next"));
    EXPECT_TRUE(shown(guide, "start"));
    ASSERT_TRUE(tapButton(guide, "start"));
    harness().frame();
    EXPECT_TRUE(scene->getChildren().empty()) << "the guide has closed itself";
}

TEST_F(HelpPages, HomeLeavesForTheTitleOrTheOlderResultScreen) {
    struct Case {
        int sceneId;
        bool title;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.sceneId);
        CConfig::GetInstance()->m_iSceneId = c.sceneId;
        engine::Scene* scene = CGameHelper::createScene();
        harness().runScene(scene);
        ASSERT_TRUE(tapButton(scene->getChildren().front(), "home"));
        harness().advance(1.2f);  // the white fade
        engine::Scene* now = director()->getRunningScene();
        ASSERT_TRUE(now && !now->getChildren().empty());
        Node* layer = now->getChildren().front();
        EXPECT_EQ(dynamic_cast<CStartLayer*>(layer) != nullptr, c.title);
        EXPECT_EQ(dynamic_cast<CGameOver*>(layer) != nullptr, !c.title);
    }
}

}  // namespace
