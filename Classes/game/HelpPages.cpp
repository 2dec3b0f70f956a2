// The paged help screens' build, page turns and buttons.
#include "game/HelpPages.h"

#include <algorithm>

#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "game/CGameOver.h"
#include "resources/CConfig.h"
#include "ui/CStartLayer.h"

using namespace engine;

namespace help_pages {

namespace {

// Length of the slide itself. The wait before the next turn is allowed comes on top of it, from
// the settle argument of slideNext.
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideRate = 0.5f;
constexpr int kTitleScene = 1;
const char* const kBackgroundSheet = "plist/game_bg.plist";
const char* const kHomeButtonSheet = "plist/shop_panel.plist";

std::string pagePicture(int page) {
    return formatString("Images/guider/game_help_%d.png", page);
}

// The smaller of the two ratios to a 640 by 960 screen: a visible area of 540 by 960 gives
// min(0.84375, 1) = 0.84375.
float fitScale() {
    const Size visible = Director::getInstance()->getVisibleSize();
    return std::min(visible.width / 640, visible.height / 960);
}

// A menu item of two pictures, or of two sprite frames; null (logged) when one is missing.
MenuItemSprite* button(const std::string& normal, const std::string& pressed, bool frames, const char* name,
                       const std::function<void(Ref*)>& clicked) {
    Sprite* up = frames ? Sprite::createWithSpriteFrameName(normal) : Sprite::create(normal);
    Sprite* down = frames ? Sprite::createWithSpriteFrameName(pressed) : Sprite::create(pressed);
    if (!up || !down) return nullptr;
    MenuItemSprite* item = MenuItemSprite::create(up, down, clicked);
    // The name is the button's identity: the click handlers compare it and slideNext looks buttons
    // up by it, so a rename has to be made in all these places.
    item->setName(name);
    return item;
}

ActionEase* slide(const Vec2& by) {
    return EaseIn::create(MoveBy::create(kSlideSeconds, by), kSlideRate);
}

}  // namespace

void build(Node* screen, bool guider, int& page, const std::function<void(Ref*)>& clicked) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // The background and the home button are asked for by frame name further down, so the sheets
    // are loaded first.
    frames->addSpriteFramesWithFile(kBackgroundSheet);
    frames->addSpriteFramesWithFile(kHomeButtonSheet);
    if (Sprite* background = Sprite::createWithSpriteFrameName("game_bg_1_1.png")) {
        // Anchored at its left edge, the strip grows only to the right from x = 0 when it is
        // stretched tenfold.
        background->setAnchorPoint(Vec2(0, 0.5f));
        background->setPosition(Vec2(0, 480));
        background->setScale(10, 1);
        background->setOpacity(200);
        screen->addChild(background);
    }
    // This writes the caller's own page member. The number also serves as the picture's child tag,
    // by which slideNext finds the page to move out.
    page = 1;
    if (Sprite* first = Sprite::create(pagePicture(page))) {
        first->setPosition(Vec2(320, 480));
        first->setScaleX(fitScale());
        screen->addChild(first, 0, page);
    }

    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    Menu* menu = Menu::create();
    menu->setName("menu");
    menu->setPosition(Vec2::ZERO);
    Vec2 nextAt;
    if (MenuItemSprite* next =
            button("Images/guider/btn_next_1.png", "Images/guider/btn_next_2.png", false, "next", clicked)) {
        const Size size = next->getContentSize();
        // With the visible origin at y 0, a button of 100 by 60 lands at (540, 60).
        nextAt = Vec2(640 - size.width, size.height + origin.y);
        next->setPosition(nextAt);
        menu->addChild(next);
    }
    if (guider) {
        if (MenuItemSprite* start = button("Images/guider/btn_start_1.png", "Images/guider/btn_start_2.png",
                                           false, "start", clicked)) {
            // It shares the spot of "next", which it replaces on the last page; until then it
            // stays hidden, so the two never show together.
            start->setPosition(nextAt);
            start->setVisible(false);
            menu->addChild(start);
        }
    } else if (MenuItemSprite* home = button("btn_home_1.png", "btn_home_2.png", true, "home", clicked)) {
        home->setPosition(Vec2(origin.x + 50, 910 - origin.y));
        menu->addChild(home);
    }
    // The pages sit at z 0, so they slide beneath the buttons.
    screen->addChild(menu, 1);
}

// Callers clear their ready flag first and set it again in `ready`, which keeps two slides from
// overlapping. The page index moves on when the slide starts, not when it ends, so during the
// slide it already names the incoming page.
void slideNext(Node* screen, int& page, float settle, const std::function<void()>& ready) {
    if (Node* current = screen->getChildByTag(page)) {
        // A picture 640 wide goes from x 320 to -960, well past the left edge, in the same time as
        // the new page needs to come in.
        current->runAction(slide(Vec2(-2 * current->getContentSize().width, 0)));
    }
    ++page;
    Sprite* next = Sprite::create(pagePicture(page));
    if (next) {
        const float width = next->getContentSize().width;
        // The page starts just beyond the right edge of the 640 wide layout, and its move of -320
        // - width / 2 ends at x 320 whatever its width: for 640 that is 960 - 640.
        next->setPosition(Vec2(640 + width / 2, 480));
        if (Director::getInstance()->getVisibleSize().width == 540) next->setScaleX(fitScale());
        screen->addChild(next, 0, page);
        // The wait and the callback run after the slide in one sequence, so a settle of 0.5 lets
        // the next turn begin one second after this one.
        next->runAction(Sequence::create(slide(Vec2(-320 - width / 2, 0)), DelayTime::create(settle),
                                         CallFunc::create(ready)));
    } else {
        ready();  // logged: nothing slides, so nothing holds the next turn
    }
    // Turning to pages 2 and 3 ends here; only the turn to page 4 goes on to switch the buttons,
    // while that page is still sliding in.
    if (page <= kPages - 1) return;
    Node* menu = screen->getChildByName("menu");
    if (!menu) return;
    if (Node* nextButton = menu->getChildByName("next")) nextButton->setVisible(false);
    // Only a menu built with `guider` set has this button; in the other one the lookup finds
    // nothing and "next" just disappears.
    if (Node* start = menu->getChildByName("start")) start->setVisible(true);
}

void goHome() {
    Scene* scene = CConfig::GetInstance()->m_iSceneId == kTitleScene ? CStartLayer::createScene()
                                                                     : CGameOver::createScene();
    Director::getInstance()->replaceScene(TransitionFade::create(1, scene, Color3B::WHITE));
}

}  // namespace help_pages

namespace {
// A null sender, or one that is not a node, yields an empty name. That matches neither "home" nor
// "start", so the handlers treat it like a click on "next".
const char* nameOf(Ref* sender) {
    const auto* node = dynamic_cast<const Node*>(sender);
    return node ? node->getName().c_str() : "";
}
}  // namespace

Scene* CGameHelper::createScene() {
    Scene* scene = Scene::create();
    // When the layer cannot be made, the caller still gets a scene, only an empty one.
    if (CGameHelper* layer = create()) scene->addChild(layer);
    return scene;
}

CGameHelper* CGameHelper::create() {
    return createWithInit(new CGameHelper());
}

bool CGameHelper::init() {
    if (!Layer::init()) return false;
    help_pages::build(this, false, m_iPage, [this](Ref* sender) { onBtnClicked(sender); });
    m_bReady = true;
    return true;
}

void CGameHelper::onBtnClicked(Ref* sender) {
    // Tested before the ready flag, so the player can leave in the middle of a slide.
    if (std::string(nameOf(sender)) == "home") {
        help_pages::goHome();
        return;
    }
    if (!m_bReady) return;
    // Cleared before the call, because slideNext runs the callback at once when the next picture
    // is missing; clearing it afterwards would leave the flag false and block later turns.
    m_bReady = false;
    help_pages::slideNext(this, m_iPage, 0.5f, [this] { statusReady(nullptr); });
}

void CGameHelper::statusReady(Node* /*node*/) {
    m_bReady = true;
}

CGuider* CGuider::create() {
    return createWithInit(new CGuider());
}

bool CGuider::init() {
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, 255))) return false;
    help_pages::build(this, true, m_iPage, [this](Ref* sender) { onBtnClicked(sender); });
    m_bReady = true;
    return true;
}

void CGuider::onBtnClicked(Ref* sender) {
    const std::string name = nameOf(sender);
    // The index reaches kPages as soon as the last slide begins, so from that moment a click
    // closes the screen without waiting for the ready flag.
    if (name == "start" || m_iPage >= help_pages::kPages) {
        // This may release the last reference to the layer, so nothing may touch a member after
        // it.
        removeFromParent();
        return;
    }
    if (name == "home") {
        help_pages::goHome();
        return;
    }
    if (!m_bReady) return;
    m_bReady = false;
    // With no settle time the next turn is allowed as soon as the half-second slide is over.
    help_pages::slideNext(this, m_iPage, 0, [this] { statusReady(nullptr); });
}

void CGuider::statusReady(Node* /*node*/) {
    m_bReady = true;
}
