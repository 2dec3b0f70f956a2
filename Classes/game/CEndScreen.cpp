// The older end screens' shared base.
#include "game/CEndScreen.h"

#include "CSwallowTouchLayer.h"
#include "SoundManager.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {
constexpr int kEmptyBackgroundTag = 1001;
}

CEndScreen::~CEndScreen() = default;

bool CEndScreen::initEndScreen(int sceneId) {
    if (!initWithColor(Color4B(251, 228, 121, 1))) return false;
    CConfig::GetInstance()->m_iSceneId = sceneId;
    SoundManager* sound = SoundManager::sharedSoundManager();
    sound->PauseMusic();
    sound->PlayMusic("sound/zhujiemian.mp3");
    return true;
}

void CEndScreen::buildBase(const char* picture) {
    m_pSwallowLayer = CSwallowTouchLayer::create(150);
    if (!m_pSwallowLayer) return;
    addChild(m_pSwallowLayer.get(), 0);
    m_pBackground = Sprite::create(picture);
    if (!m_pBackground) return;
    const Size window = Director::getInstance()->getWinSize();
    m_pBackground->setPosition(Vec2(window.width / 2, window.height / 2));
    m_pSwallowLayer->addChild(m_pBackground);
}

void CEndScreen::TouchTheRegistered() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool CEndScreen::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    return true;
}

void CEndScreen::onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}

void CEndScreen::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}

void CEndScreen::ShowSeleLevel() {}

void CEndScreen::OnBtnClick(Ref* sender) {
    const auto* node = dynamic_cast<const Node*>(sender);
    if (node && node->getTag() == kEmptyBackgroundTag && m_pBackground) m_pBackground->removeAllChildren();
}

void CEndScreen::RemoveForActionOther(Node* node) {
    if (node) node->removeFromParent();
}
