/*
 * Brackets the drawing of a subtree between two scissor commands. visit stores the renderer and
 * the parent's transform, submits the start, visits the subtree and submits the end; both
 * callbacks read what visit stored.
 */
#include "shop/CutNode.h"

#include "engine/scene/renderer.h"

using namespace engine;

CutNode* CutNode::create() {
    return createWithInit(new CutNode());
}

CutNode::~CutNode() = default;

bool CutNode::init() {
    return Node::init();
}

void CutNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    m_pRenderer = &renderer;
    m_parentToWorld = parentToWorld;
    m_beforeVisitCmdScissor.init(getGlobalZOrder());
    m_beforeVisitCmdScissor.func = [this]() { onBeforeVisitScissor(); };
    m_beforeVisitCmdScissor.submit(renderer, this);
    Node::visit(renderer, parentToWorld);
    m_afterVisitCmdScissor.init(getGlobalZOrder());
    m_afterVisitCmdScissor.func = [this]() { onAfterVisitScissor(); };
    m_afterVisitCmdScissor.submit(renderer, this);
    // From here on a command that runs late finds no renderer and does nothing.
    m_pRenderer = nullptr;
}

bool CutNode::clipContainsWorldPoint(const Vec2& worldPoint) const {
    // The rectangle is in the parent's space, so the point is brought there first; without a
    // parent it is compared unchanged.
    const Node* parent = getParent();
    return m_clipRect.containsPoint(parent ? parent->convertToNodeSpace(worldPoint) : worldPoint);
}

void CutNode::onBeforeVisitScissor() {
    if (m_pRenderer) m_pRenderer->beginScissor(this, m_parentToWorld.apply(m_clipRect));
}

void CutNode::onAfterVisitScissor() {
    if (m_pRenderer) m_pRenderer->endScissor(this);
}
