/*
 * Takes touches on a tinted layer and turns each one into an optional handler call when it begins
 * and some tip clean-up when it ends. The alpha travels from create to init through the global
 * colo, because init has no parameter for it. The handler and its node are set together and
 * dropped together, by init and by onExit.
 */
#include "CSwallowTouchLayer.h"

#include "SoundManager.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

int colo = 0;

CSwallowTouchLayer* CSwallowTouchLayer::create(int alpha) {
    colo = alpha;
    return createWithInit(new CSwallowTouchLayer());
}

bool CSwallowTouchLayer::init() {
    // Only the low 8 bits count: 300 gives an alpha of 44.
    if (!LayerColor::initWithColor(Color4B(0, 0, 0, static_cast<uint8_t>(colo & 0xff)))) return false;
    // A repeated init keeps the one registered listener but still clears the handler.
    if (!m_pListener) {
        m_pListener = EventListenerTouchOneByOne::create();
        m_pListener->setSwallowTouches(true);
        m_pListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
        m_pListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_pListener,
                                                                                              this);
    }
    m_handler.clear();
    m_pHandlerNode.reset();
    return true;
}

void CSwallowTouchLayer::setSelectorAndTarget(Ref* target, SEL_CallFuncN selector, Node* node) {
    m_handler.set(target, selector);
    // Without a usable handler the node is not kept either, so it is not retained for nothing.
    m_pHandlerNode = m_handler.isSet() ? node : nullptr;
}

bool CSwallowTouchLayer::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    if (!isVisible()) return false;
    Scene* running = Director::getInstance()->getRunningScene();
    if (running && running->getChildByName("success")) SoundManager::sharedSoundManager()->StopAllEffect();
    // The handler may remove this layer (which clears the handler): keep what it needs alive.
    const RefPtr<Node> keep = this;
    const CNodeHandler handler = m_handler;
    const RefPtr<Node> node = m_pHandlerNode;
    handler.call(node);
    return true;
}

void CSwallowTouchLayer::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {
    CConfig* config = CConfig::GetInstance();
    Node* gameLayer = config->m_pTouchGameLayer;
    if (config->m_bRevivePanelPending) {
        if (auto* game = dynamic_cast<HelloWorld*>(gameLayer)) game->BackToHuiFu();
    }
    // The flag is cleared even when there is no game layer, so this tip is looked for once per
    // request.
    if (config->m_bNameTipPending) {
        config->m_bNameTipPending = false;
        if (gameLayer) gameLayer->removeChildByName("unlockname");
    }
    // This tip's flag stays set: every later tap looks for it again.
    if (config->m_bNameTipsPending && gameLayer) gameLayer->removeChildByName("unlocknametips");
}

// A layer that enters the stage again still takes touches, but calls nothing until
// setSelectorAndTarget is called again.
void CSwallowTouchLayer::onExit() {
    m_handler.clear();
    m_pHandlerNode.reset();
    LayerColor::onExit();
}
