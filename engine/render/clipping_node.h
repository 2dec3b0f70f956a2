#pragma once
// ClippingNode: shows its children only where its stencil node draws (or, inverted, only where it
// does not). The stencil is not a child: it is retained, placed in the clipping node's coordinates,
// and enters and leaves the running scene with the clipping node, so actions on it run.
//
// Drawing records, in this order: a marker "ClippingNode.stencil", the stencil's own commands, a marker
// "ClippingNode.content", the clipping node's children (and its own drawing), a marker
// "ClippingNode.end"; markers have no vertices. Without a visible stencil nothing is clipped away when
// inverted, and nothing shows otherwise. The alpha threshold (1 by default: every drawn pixel of the
// stencil counts) is recorded on the stencil marker with the inversion; the GL backend lets only the
// stencil's pixels above it count.

#include "engine/scene/node.h"

namespace engine {

class ClippingNode : public Node {
  public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    // Shows the content outside the stencil instead of inside it.
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    std::string getDescription() const override { return "ClippingNode"; }
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    ClippingNode() { m_ownVisit = true; }

  private:
    Node* m_stencil = nullptr;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

}  // namespace engine
