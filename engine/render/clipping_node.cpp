/*
 * Draws a stencil node and then the children, with marker records around them that tell the
 * backend where each part begins and ends. Since the stencil is not in the child list, each
 * life-cycle call is passed on to it by hand. setStencil keeps the reference and brings a new
 * stencil to the stage this node has reached.
 */
#include "engine/render/clipping_node.h"

#include "engine/scene/renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return createWithInit(new ClippingNode());
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    if (m_stencil) m_stencil->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    if (stencil) stencil->retain();
    if (m_stencil) {
        // The old stencil must leave the scene before the release, which may destroy it.
        if (m_running) m_stencil->onExit();
        m_stencil->release();
    }
    m_stencil = stencil;
    if (m_stencil && m_running) {
        m_stencil->onEnter();
        // A stencil set after the transition has ended would otherwise miss this event.
        if (m_transitionFinished) m_stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil) m_stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil) m_stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (m_stencil) m_stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    // The reverse of onEnter: the stencil leaves before the node that holds it.
    if (m_stencil) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!m_visible) return;
    if (!m_stencil || !m_stencil->isVisible()) {
        if (m_inverted) Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    // The result is null while nothing draws pixels; the marker's settings are then not needed.
    if (GpuDraw* clip = renderer.addDraw(this, "ClippingNode.stencil", 0, toWorld)) {
        clip->inverted = m_inverted;
        clip->alphaThreshold = m_alphaThreshold;
    }
    m_stencil->visit(renderer, toWorld);
    renderer.addCommand(this, "ClippingNode.content", 0, toWorld);
    // Takes the parent's transform, not toWorld, because the node's own transform is applied
    // during this visit; the stencil above is visited as if it were a child.
    Node::visit(renderer, parentToWorld);
    renderer.addCommand(this, "ClippingNode.end", 0, toWorld);
}

}  // namespace engine
