#include "shop/CBuyLayer.h"

#include <utility>

#include "NativeUtils.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "shop/PropTable.h"

using namespace engine;

engine::Label* m_pScore = nullptr;

namespace {
CBuyLayer* g_buyLayer = nullptr;
// Tag of the one move a bar node runs at a time.
constexpr int kMoveTag = 0x4d6f;
}  // namespace

CBuyLayer* CBuyLayer::GetInstance() {
    if (!g_buyLayer) g_buyLayer = new CBuyLayer();
    return g_buyLayer;
}

void CBuyLayer::DestroyInstance() {
    if (g_buyLayer) std::exchange(g_buyLayer, nullptr)->release();
}

CBuyLayer::CBuyLayer() : m_pGame(std::make_unique<CPropBarGame>()) {}

CBuyLayer::~CBuyLayer() = default;

void CBuyLayer::SetPropGame(std::unique_ptr<CPropBarGame> game) {
    m_pGame = game ? std::move(game) : std::make_unique<CPropBarGame>();
}

void CBuyLayer::SucceedCallBack(bool /*ok*/, int /*kind*/) {}

void CBuyLayer::RemovePaoPao(Node* node) {
    if (node) node->removeFromParent();
}

void CBuyLayer::RemoveActionLater(Node* node) {
    if (node) node->removeFromParent();
}

void CBuyLayer::BtnActionLater(Node* node) {
    if (node) node->setVisible(false);
}

Vec2 CBuyLayer::visibleOrigin() {
    return Director::getInstance()->getVisibleOrigin();
}

float CBuyLayer::bannerRoom() {
    return NativeUtils::isAd ? 70.0f : 0.0f;
}

void CBuyLayer::refreshNextLevel() {
    m_iNextLevel = CSNSManager::GetInstance()->GetMySelf()->m_iMaxLevel + 1;
}

bool CBuyLayer::isLocked(int index) const {
    return m_iNextLevel <= kPropTable[index].unlockAbove;
}

int CBuyLayer::propCount(int index) const {
    const std::vector<int>& counts = CConfig::GetInstance()->m_vPropNum;
    return index >= 0 && static_cast<size_t>(index) < counts.size() ? counts[index] : 0;
}

void CBuyLayer::setButtonsEnabled(bool enabled) {
    for (ui::Button* button : m_vPropBtns) button->setEnabled(enabled);
}

void CBuyLayer::runMove(Node* node, Action* move) {
    // Moves add to each other in this engine: a second one on the same node would leave it off
    // target, and a fold's trailing hide would hide the buttons of a bag opened again meanwhile.
    node->stopActionByTag(kMoveTag);
    move->setTag(kMoveTag);
    node->runAction(move);
}

void CBuyLayer::stopMove(Node* node) {
    node->stopActionByTag(kMoveTag);
}

void CBuyLayer::after(Node* node, float seconds, std::function<void()> step) {
    node->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(step))));
}
