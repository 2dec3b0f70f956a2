/*
 * Drives a picture story by a once-a-second poll over two fields: m_iPage, the last panel asked
 * for, and m_bReady, the go-ahead for the next. init places the first panel and starts a repeating
 * action on m_pStoryLayer that calls touchCallback. That step clears the flag and calls
 * placePanel, whose entry action ends in statusReady, which raises the flag again. m_iOffsetY
 * carries the filled height from panel to panel, so they must be placed in ascending order. The
 * last step and the skip button both end in leave.
 */
#include "ui/CStoryMovie.h"

#include "CSwallowTouchLayer.h"
#include "SoundManager.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/scene/view.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "ui/CStartLayer.h"

using namespace engine;

namespace {
constexpr const char* kMusic = "sound/zhujiemian.mp3";
// The skip button's frames and the sheet that holds them.
constexpr const char* kSkipNormal = "btn_skip_1.png";
constexpr const char* kSkipSelected = "btn_skip_2.png";
constexpr const char* kSkipSheet = "Images/guider/btn_skip.plist";
constexpr int kMenuZ = 5;
constexpr int kStoryAlpha = 200;
constexpr int kLastPage = 8;
constexpr float kStepSeconds = 1.0f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kEaseRate = 0.5f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kFirstDelay = 0.25f;
// Two design widths.
constexpr float kPageTurnDistance = 1280;
constexpr float kDesignHeight = 960;
constexpr float kDesignWidth = 640;
constexpr int kRowGap = 28;
constexpr float kSideGap = 60;
constexpr float kFadeSeconds = 1.0f;

FiniteTimeAction* easedMove(const Vec2& by) {
    return EaseIn::create(MoveBy::create(kMoveSeconds, by), kEaseRate);
}
}  // namespace

Scene* CStoryMovie::scene() {
    Scene* scene = Scene::create();
    if (CStoryMovie* layer = create()) scene->addChild(layer);
    return scene;
}

CStoryMovie* CStoryMovie::create() {
    return createWithInit(new CStoryMovie());
}

bool CStoryMovie::init() {
    if (!Layer::init()) return false;
    SoundManager::sharedSoundManager()->PlayMusic(kMusic);
    // Added before the panels' layer but kept in front of it by kMenuZ; behind that layer, which
    // takes every tap, the button could not be pressed.
    addSkipButton();
    if (!addStoryLayer()) return false;

    Sprite* panel = Sprite::create("Images/guider/game_start_1.png");
    m_iPage = 1;
    if (!panel) {
        log("CStoryMovie: the first panel is missing");
        // No entry action will raise the flag in this case, so it is raised by hand and the next
        // step goes on to panel 2. m_iOffsetY stays 0, so that row starts at the top edge.
        m_bReady = 1;
        return true;
    }
    const float h = panel->getContentSize().height;
    // Starts just above the top edge and drops by its own height: with h 300 the centre goes from
    // 1110 to 810 and the panel covers 660 to 960.
    panel->setPosition(kDesignWidth / 2, kDesignHeight + h / 2);
    m_pStoryLayer->addChild(panel);
    panel->runAction(Sequence::create(DelayTime::create(kFirstDelay), easedMove(Vec2(0, -h)),
                                      DelayTime::create(kSettleSeconds),
                                      CallFuncN::create([this](Node* node) { statusReady(node); })));
    m_iOffsetY = static_cast<int>(h + kRowGap);
    return true;
}

void CStoryMovie::addSkipButton() {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // One frame stands for the whole sheet: if it is cached, the sheet has been loaded and is not
    // read again.
    if (!frames->findSpriteFrame(kSkipSelected)) frames->addSpriteFramesWithFile(kSkipSheet);
    Sprite* normal = Sprite::createWithSpriteFrameName(kSkipNormal);
    Sprite* selected = Sprite::createWithSpriteFrameName(kSkipSelected);
    if (!normal || !selected) {
        log("CStoryMovie: no skip button, its frames are missing");
        return;
    }
    MenuItemSprite* skip =
        MenuItemSprite::create(normal, selected, [this](Ref* sender) { onBtnClick(sender); });
    skip->setTag(kSkipTag);
    const Size size = selected->getContentSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    // The right visible edge of a design cropped equally on both sides is 640 - origin.x, hence
    // the minus. A 100 by 60 button with origin (0, 0) lands at (570, 80).
    skip->setPosition(kDesignWidth - size.width / 2 - 20 - origin.x, size.height + 20 + origin.y);
    Menu* menu = Menu::create(skip);
    // With the menu at zero, the item's position counts in this layer's coordinates.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, kMenuZ);
}

bool CStoryMovie::addStoryLayer() {
    m_pStoryLayer = CSwallowTouchLayer::create(kStoryAlpha);
    if (!m_pStoryLayer) return false;
    // Makes 960 design units fill the frame's height whatever scale the view applies: a frame
    // height of 1920 with a view scale of 1.6 gives 1.25, and a view scale of 2 gives 1.
    if (const GLView* view = Director::getInstance()->getOpenGLView())
        m_pStoryLayer->setScale(view->getFrameSize().height / kDesignHeight / view->getScaleY());
    addChild(m_pStoryLayer);
    // The call comes before the delay, so the first step runs as soon as the action starts. It
    // finds m_bReady at 0 while panel 1 is still moving in and does nothing.
    m_pStoryLayer->runAction(RepeatForever::create(Sequence::create(
        CallFuncN::create([this](Node* node) { touchCallback(node); }), DelayTime::create(kStepSeconds))));
    return true;
}

void CStoryMovie::touchCallback(Node* /*node*/) {
    // Tested before m_bReady, so the step after panel 8 leaves without waiting for statusReady;
    // the panel's 0.5 s move fits within the 1 s between steps.
    if (m_iPage >= kLastPage) {
        leave();
        return;
    }
    if (m_bReady != 1) return;
    // Must be cleared before placePanel, which raises it again at once when the picture is
    // missing; clearing it afterwards would stall the story.
    m_bReady = 0;
    ++m_iPage;
    placePanel(m_iPage);
}

void CStoryMovie::placePanel(int page) {
    Sprite* panel = Sprite::create(formatString("Images/guider/game_start_%d.png", page));
    if (!panel) {
        log("CStoryMovie: panel %d is missing", page);
        statusReady(nullptr);
        return;
    }
    const float w = panel->getContentSize().width;
    const float h = panel->getContentSize().height;
    // Centre of a panel whose top edge lies m_iOffsetY below the top: an offset of 328 and h 200
    // give 532, so the top edge is at 632.
    const float rowY = kDesignHeight - h / 2 - static_cast<float>(m_iOffsetY);
    FiniteTimeAction* entry = nullptr;
    switch (page % 4) {
        // Reached by panel 5, as init places panel 1. Panel 4 has reset the offset to 0, so h 300
        // makes it 328, the same as after panel 1.
        case 1:
            m_iOffsetY += static_cast<int>(h + kRowGap);
            // Runs before the new panel is added, so only the old page is pushed away; the new
            // panel waits 0.5 s, the length of that move, before it drops.
            for (Node* shown : m_pStoryLayer->getChildren())
                shown->runAction(MoveBy::create(kMoveSeconds, Vec2(kPageTurnDistance, 0)));
            panel->setPosition(kDesignWidth / 2, kDesignHeight + h / 2);
            entry = Sequence::create(DelayTime::create(kSettleSeconds), easedMove(Vec2(0, -h)));
            break;
        // Enters from beyond the left edge and stops 60 inside it: with w 250 the centre goes from
        // -125 to 185. The offset is left alone because the next panel shares this row.
        case 2:
            panel->setPosition(-w / 2, rowY);
            entry = easedMove(Vec2(w + kSideGap, 0));
            break;
        // Mirrors the previous case: with w 250 the centre goes from 765 to 455, leaving 60 free
        // on the right. The row is now full, so its height is added.
        case 3:
            panel->setPosition(kDesignWidth + w / 2, rowY);
            entry = easedMove(Vec2(-(w + kSideGap), 0));
            m_iOffsetY += static_cast<int>(h);
            break;
        // Panels 4 and 8 rise from below until their lower edge rests at 0. The offset returns to
        // 0 for the next page.
        default:
            m_iOffsetY = 0;
            panel->setPosition(kDesignWidth / 2, -h / 2);
            entry = easedMove(Vec2(0, h));
            break;
    }
    m_pStoryLayer->addChild(panel);
    panel->runAction(Sequence::create(entry, DelayTime::create(kSettleSeconds),
                                      CallFuncN::create([this](Node* node) { statusReady(node); })));
}

void CStoryMovie::onBtnClick(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (item && item->getTag() == kSkipTag) leave();
}

void CStoryMovie::statusReady(Node* /*panel*/) {
    m_bReady = 1;
}

void CStoryMovie::handleAuto(float /*dt*/) {}

void CStoryMovie::leave() {
    if (m_bLeaving) return;
    // Set before the title scene is built; the skip button can still be pressed during the fade,
    // and this flag turns that press away.
    m_bLeaving = true;
    m_pStoryLayer->stopAllActions();
    m_pStoryLayer->setSelectorAndTarget(nullptr, nullptr, nullptr);
    Director::getInstance()->replaceScene(
        TransitionFade::create(kFadeSeconds, CStartLayer::createScene(), Color3B::WHITE));
}
