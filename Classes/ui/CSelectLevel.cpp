// The level map's creation and lifecycle, the map build, the clouds and the map-wide touches.
#include "ui/CSelectLevel.h"

#include <algorithm>

#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/action.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/notification_center.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/ui/offset_scroll_view.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "ui/UIDailyDialogLayer.h"
#include "ui/UILoadingScene.h"

using namespace engine;

namespace {
constexpr const char* kEndPicture = "LevelMap/lastPic.png";
constexpr int kCloudZ = 300;
constexpr int kComingSoonZ = 400;
constexpr float kCloudStep = 1150;
constexpr float kWatchInterval = 0.02f;
constexpr float kPromotionDelay = 2.0f;
}  // namespace

Scene* CSelectLevel::createScene() {
    Scene* scene = Scene::create();
    // When the layer cannot be made the caller still gets a scene, only an empty one.
    if (CSelectLevel* layer = create()) scene->addChild(layer);
    return scene;
}

CSelectLevel* CSelectLevel::create() {
    return createWithInit(new CSelectLevel());
}

// The notification centre keeps a plain pointer to its observer, so a map left registered would be
// called after its destruction.
CSelectLevel::~CSelectLevel() {
    NotificationCenter::getInstance()->removeAllObservers(this);
    CSNSManager::GetInstance()->DelNetworkObserver(this);
}

// The order matters: BigMap reads m_iMaxLevel for the frames, marker and clouds, and
// touchSomeThing binds its listener to m_pBackLayer, so both must be set before.
bool CSelectLevel::init() {
    if (!CBaseLayer::init()) return false;
    CConfig* config = CConfig::GetInstance();
    config->m_iGameMode = ENM_MODE_CLASSIC;

    m_pBackLayer = Layer::create();
    addChild(m_pBackLayer, 1);
    m_pBackSprite = config->createWithtexture("LevelMap/ui_map_0.png");
    if (m_pBackSprite) {
        m_pBackSprite->setPosition(320, 480 - visibleOriginY());
        m_pBackLayer->addChild(m_pBackSprite, 0);
    }

    m_pUILayer = Layer::create();
    addChild(m_pUILayer, 5);
    m_pUILayer->setTag(kUILayerTag);
    InitButton(m_pUILayer);

    // A record of 0 makes level 1 playable and 37 makes 38; at 250 the result stays 250, as there
    // is no level 251.
    m_iMaxLevel = std::min(CUser::kLevels, CSNSManager::GetInstance()->GetMySelf()->m_iMaxLevel + 1);
    BigMap();
    touchSomeThing();
    return true;
}

void CSelectLevel::onEnter() {
    CBaseLayer::onEnter();
    SoundManager::sharedSoundManager()->PlayMusic("sound/zhujiemian.mp3");
    // onEnter runs again whenever the map returns to the stage; a second registration would need a
    // matching removal, and ShowUI would build its nodes twice.
    if (!m_bUIBuilt) {
        NotificationCenter* centre = NotificationCenter::getInstance();
        centre->addObserver(this, callfuncO_selector(CSelectLevel::OnUserChange), "sns_user_change");
        centre->addObserver(this, callfuncO_selector(CSelectLevel::OnUpdateGold), "sns_gold_change");
        centre->addObserver(this, callfuncO_selector(CSelectLevel::OnUpdateDaily), "sns_daily_change");
        ShowUI();
        m_bUIBuilt = true;
    }
    InitRankNetwork();
    UpdateView();
    UIDailyDialogLayer::ShowWhenDue(this);
    scheduleOnce(schedule_selector(CSelectLevel::checkPromotion), kPromotionDelay);
    NativeUtils::changeBannerAd(true, nullptr);
}

// Observers stay registered while the map is off stage; only the destructor removes them, which is
// why onEnter adds them once.
void CSelectLevel::onExit() {
    CBaseLayer::onExit();
}

// Separators in a row, or at either end, give no piece: ",a,;b" cut at ",;" gives "a" and "b".
// With no separators the result is empty, not the whole text.
std::vector<std::string> CSelectLevel::split(const std::string& text, const std::string& separators) {
    std::vector<std::string> pieces;
    if (separators.empty()) return pieces;
    std::string piece;
    for (char c : text) {
        if (separators.find(c) == std::string::npos) {
            piece += c;
        } else if (!piece.empty()) {
            pieces.push_back(std::move(piece));
            // A moved-from string has no defined content, so it is cleared before the next piece
            // grows in it.
            piece.clear();
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

// Entry i of kPageEnds is the last level of page i, and entry 0 stands before the first page. The
// first end not below the level therefore names its page; a level beyond all ends falls through to
// 1.
int CSelectLevel::GetCsb(int level) {
    for (int i = 0; i <= UILoadingScene::kPageCount; ++i) {
        if (UILoadingScene::kPageEnds[i] >= level) return i;
    }
    return 1;
}

float CSelectLevel::visibleOriginY() {
    return Director::getInstance()->getVisibleOrigin().y;
}

// With a visible origin of 0, page 1 starts at 100, page 2 at 1060 and the place after page 21 at
// 20260.
float CSelectLevel::PageBottom(int page) const {
    return (page - 1) * kPageHeight + 100 + visibleOriginY() / 2;
}

void CSelectLevel::BigMap() {
    // On a rebuild the root node stays and loses its children, the scroll view among them. Both
    // lists must be emptied too, or the pages would count as loaded on a map that no longer holds
    // them.
    if (m_pMapRoot) {
        m_pMapRoot->removeAllChildren();
        m_vLoadedPages.clear();
        m_vPageNodes.clear();
    } else {
        m_pMapRoot = Node::create();
        addChild(m_pMapRoot, 1);
    }
    m_pLockSprite = nullptr;

    m_vHeadLevels.clear();
    for (int level = 15; level <= 150; level += 15) m_vHeadLevels.push_back(level);
    for (int level = 160; level <= CUser::kLevels; level += 10) m_vHeadLevels.push_back(level);
    // Every third level up to the first one past the highest playable, but never past the map's end:
    // a frame there would stand off the map and its level would be asked of the service.
    for (int level = 0; level <= m_iMaxLevel;) {
        level += 3;
        if (level > CUser::kLevels) break;
        if (!IsSpecialHeadLevel(level)) m_vHeadLevels.push_back(level);
    }

    m_pScrollView = ui::OffsetScrollView::create(Size(640, kPageHeight));
    m_pScrollView->setBounceable(true);
    m_pScrollView->setViewSize(Size(640, kPageHeight));
    m_pScrollView->setDirection(ui::OffsetScrollView::Direction::VERTICAL);

    const float vo = visibleOriginY();
    float endHeight = 0;
    if (Sprite* end = Sprite::create(kEndPicture)) {
        end->setAnchorPoint(Vec2(0, 0));
        end->setPosition(0, PageBottom(UILoadingScene::kPageCount + 1));
        endHeight = end->getContentSize().height;
        m_pScrollView->addChild(end, 1);
    }
    // 20160 is 21 pages of 960, so the content ends exactly at the top edge of the end picture, or
    // where that picture would begin when it is missing.
    const float contentHeight = endHeight + 20160 + 100 + vo / 2;
    m_pScrollView->setContentSize(Size(640, contentHeight));
    m_pScrollView->setPosition(0, vo);
    m_pMapRoot->addChild(m_pScrollView, 1);
    if (Sprite* soon = Sprite::create("LevelMap/xg_comsoon.png")) {
        soon->setPosition(320, contentHeight - 350);
        m_pScrollView->addChild(soon, kComingSoonZ);
    }
    // Comes last, since it adds to the scroll view and sets its offset, which needs the view and
    // its content size in place.
    OnePosition(CConfig::GetInstance()->m_iCurrentLevel);
}

void CSelectLevel::OnePosition(int level) {
    const int page = GetCsb(level);
    m_iCurPage = page;
    for (int c = 1; c <= UILoadingScene::kPageCount; ++c) {
        // Page c holds the levels after the end of page c - 1 up to its own end. All pages are
        // placed before GetBottonPos is asked below, as it looks for a button in the scroll
        // content.
        SeleOneCsb(Vec2(0, PageBottom(c)), UILoadingScene::kPageEnds[c - 1] + 1, UILoadingScene::kPageEnds[c],
                   c);
    }
    InitTexture(page);
    schedule(schedule_selector(CSelectLevel::ScheduleScrollOffSet), kWatchInterval);

    const Vec2 button = GetBottonPos(level);
    // Scrolls the button to 400 above the view's lower edge: at y 5000 the offset is -4600. A low
    // button would need a positive offset and open a gap under the map, so the view goes to the
    // page's start instead. That also serves a button not found, whose y is 0: page 5 gives -3840.
    if (button.y > 400) {
        m_pScrollView->setContentOffset(Vec2(0, 400 - button.y));
    } else {
        m_pScrollView->setContentOffset(Vec2(0, static_cast<float>((1 - page) * kPageHeight)));
    }

    CConfig* config = CConfig::GetInstance();
    // The marker comes from the level before the highest playable one and flies only when a level
    // was just unlocked; otherwise it is simply put in place.
    FeiDieMove(m_iMaxLevel - 1, m_iMaxLevel, config->m_bNewLevelUnlocked);
    InitFacebookHead(m_vHeadLevels);
    addClouds();
}

// Each band of 50 levels has its own start height, and clouds stack upwards from it in steps of
// 1150. Level 50 still has 14 clouds from 4280 to 19230; level 51 has 11 from 8310 to 19810. Above
// level 200 the count stays 0 and the map is clear.
void CSelectLevel::addClouds() {
    int count = 0;
    float base = 0;
    if (m_iMaxLevel <= 50) {
        count = 14, base = 4280;
    } else if (m_iMaxLevel <= 100) {
        count = 11, base = 8310;
    } else if (m_iMaxLevel <= 150) {
        count = 7, base = 12360;
    } else if (m_iMaxLevel <= 200) {
        count = 4, base = 16410;
    }
    for (int i = 0; i < count; ++i) {
        Node* cloud = SceneFileLoader::createNode("LevelMap/levelClode1.csb");
        // A cloud that fails to load leaves a gap; the others keep their heights, which depend on
        // i alone.
        if (!cloud) continue;
        cloud->setPosition(0, base + i * kCloudStep);
        m_pScrollView->addChild(cloud, kCloudZ);
        if (Node* wind = cloud->getChildByName("xg_wind_dong_1")) {
            // The two moves cancel out, so the wind swings 50 points and returns every 2 s without
            // drifting away. The second one below swings the opposite way.
            wind->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(1, Vec2(50, 0)), MoveBy::create(1, Vec2(-50, 0)))));
        }
        if (Node* wind = cloud->getChildByName("xg_wind_dong_2")) {
            wind->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(1, Vec2(-50, 0)), MoveBy::create(1, Vec2(50, 0)))));
        }
    }
}

void CSelectLevel::touchSomeThing() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    // Priority follows the place of m_pBackLayer in the scene graph, so nodes drawn above it are
    // offered a touch first.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          m_pBackLayer);
}

// Returning true claims the touch, which is what makes the moved and ended handlers get called for
// it.
bool CSelectLevel::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    CBuyLayer* bar = CBuyLayer::GetInstance();
    if (bar->m_bSetBtnOpen) bar->SetBtn(true);
    return true;
}

void CSelectLevel::onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}

void CSelectLevel::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
