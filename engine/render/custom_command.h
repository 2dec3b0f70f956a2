#pragma once
// Custom drawing: a CustomCommand runs a function as a node's draw call, and CustomNode is a node that
// draws through a function (or through a subclass's draw) with a shader state of its own.
//
// The renderer records rather than defers, so a submitted command's function runs at once, in draw
// order, between what was submitted before and after it.

#include <functional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace engine {

class GLProgram;
class GLProgramState;

class CustomCommand {
  public:
    // Readies the command for a draw at `globalZ` with `transform`.
    void init(float globalZ, const AffineTransform& transform = AffineTransform::IDENTITY);
    // Records one draw call of `vertices` vertices for `node` (kind "Custom"), then runs func. Gives
    // the command's GPU data to fill, as Renderer::addDraw does: null while nothing draws pixels.
    GpuDraw* submit(Renderer& renderer, const Node* node, size_t vertices = 0);

    float getGlobalZOrder() const { return m_globalZ; }
    const AffineTransform& getTransform() const { return m_transform; }
    // Times submitted.
    unsigned getSubmitCount() const { return m_submits; }

    // What the draw does; may be empty.
    std::function<void()> func;

  private:
    float m_globalZ = 0;
    AffineTransform m_transform;
    unsigned m_submits = 0;
};

class CustomNode : public Node {
  public:
    using DrawFunction = std::function<void(Renderer&, const AffineTransform& nodeToWorld)>;

    // A node whose draw calls `draw` (nothing when empty).
    static CustomNode* create(DrawFunction draw = nullptr);
    ~CustomNode() override;

    void setDrawFunction(DrawFunction draw) { m_drawFunction = std::move(draw); }
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return m_programState; }
    // Draws with `program` through a fresh state of it.
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;

    std::string getDescription() const override { return "CustomNode"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    CustomNode() = default;

  private:
    DrawFunction m_drawFunction;
    GLProgramState* m_programState = nullptr;
};

}  // namespace engine
