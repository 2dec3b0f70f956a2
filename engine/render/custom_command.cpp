/*
 * Runs caller-supplied functions as part of drawing, either through a command submitted to the
 * renderer or through a node's draw. The node also holds a reference to its shader state, which is
 * replaced as a whole when the program changes.
 */
#include "engine/render/custom_command.h"

#include <utility>

#include "engine/render/gl_program_state.h"
#include "engine/scene/renderer.h"

namespace engine {

void CustomCommand::init(float globalZ, const AffineTransform& transform) {
    m_globalZ = globalZ;
    m_transform = transform;
}

GpuDraw* CustomCommand::submit(Renderer& renderer, const Node* node, size_t vertices) {
    GpuDraw* gpu = renderer.addDraw(node, "Custom", vertices, m_transform);
    ++m_submits;
    // Runs after the draw is recorded, so whatever func submits itself comes later in the order.
    if (func) func();
    return gpu;
}

CustomNode* CustomNode::create(DrawFunction draw) {
    CustomNode* node = createWithInit(new CustomNode());
    node->m_drawFunction = std::move(draw);
    return node;
}

CustomNode::~CustomNode() {
    if (m_programState) m_programState->release();
}

void CustomNode::setGLProgramState(GLProgramState* state) {
    // Retaining first keeps the state alive when it is set again to itself.
    if (state) state->retain();
    if (m_programState) m_programState->release();
    m_programState = state;
}

void CustomNode::setGLProgram(GLProgram* program) {
    setGLProgramState(GLProgramState::create(program));
}

GLProgram* CustomNode::getGLProgram() const {
    return m_programState ? m_programState->getGLProgram() : nullptr;
}

void CustomNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Calling an empty std::function would throw, so a node without one draws nothing.
    if (m_drawFunction) m_drawFunction(renderer, nodeToWorld);
}

}  // namespace engine
