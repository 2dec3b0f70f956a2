#pragma once
// CutNode: a node that draws its subtree only inside a clip rectangle (a scissor clip). The
// rectangle is given in the coordinates of the node's parent, so it stays put while the node itself
// moves (a list scrolling under a fixed window) and follows every transform above it (a scaled or
// moved screen). Widgets below it take touches only inside the rectangle, where they are drawn.

#include "engine/base/geometry.h"
#include "engine/render/custom_command.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"

class CutNode : public engine::Node, public engine::ui::ClippingArea {
  public:
    // A new node with an empty clip rectangle, or null.
    static CutNode* create();
    ~CutNode() override;
    bool init() override;

    // Queues the scissor's start, the subtree, then the scissor's end.
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;
    // The scissor's start: the clip rectangle in world points from here on in draw order.
    void onBeforeVisitScissor();
    // The scissor's end.
    void onAfterVisitScissor();

    // The clip rectangle, in the parent's coordinates.
    void setClipRect(const engine::Rect& rect) { m_clipRect = rect; }
    const engine::Rect& getClipRect() const { return m_clipRect; }

    // Always on: the subtree is drawn inside the rectangle only.
    bool clipsDescendants() const override { return true; }
    // Whether `worldPoint` lies in the clip rectangle.
    bool clipContainsWorldPoint(const engine::Vec2& worldPoint) const override;

    std::string getDescription() const override { return "CutNode"; }

  protected:
    CutNode() { m_ownVisit = true; }

  private:
    engine::CustomCommand m_beforeVisitCmdScissor;
    engine::CustomCommand m_afterVisitCmdScissor;
    engine::Rect m_clipRect;
    // The renderer and the parent's transform of the visit in progress (the commands run inside it).
    engine::Renderer* m_pRenderer = nullptr;
    engine::AffineTransform m_parentToWorld;
};
