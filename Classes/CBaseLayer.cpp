/*
 * Supplies the minimal defaults that derived screens override, and a node handler that pairs a
 * retained target with one of its member functions.
 */
#include "CBaseLayer.h"

#include "engine/base/log.h"

using namespace engine;

CBaseLayer* CBaseLayer::create() {
    return createWithInit(new CBaseLayer());
}

bool CBaseLayer::init() {
    m_iLayerState = -1;
    return Node::init();
}

void CBaseLayer::ShowUI() {
    log("CBaseLayer::ShowUI()");
}

void CBaseLayer::UpdateView() {
    log("CBaseLayer::UpdateView()");
}

void CNodeHandler::set(Ref* target, SEL_CallFuncN handler) {
    if (!target || !handler) {
        clear();
        return;
    }
    m_target = target;
    m_handler = handler;
}

void CNodeHandler::clear() {
    // The handler goes first, so code run by the target's release already finds isSet false.
    m_handler = nullptr;
    m_target.reset();
}

void CNodeHandler::call(Node* node) const {
    if (!isSet()) return;
    const RefPtr<Ref> target = m_target;
    const SEL_CallFuncN handler = m_handler;
    (target.get()->*handler)(node);
}
