#pragma once
// The recording renderer: a frame's visit hands it one command per drawing node, in tree order;
// endFrame sorts them by global z (stable, so tree order breaks ties) into the draw order and, when a
// backend is attached, hands the sorted commands to it to execute (the GL backend draws them).
// Tests and tools read the commands, the draw calls and the vertices either way.
//
// A command's `gpu` is what a GPU needs: triangles in world coordinates with premultiplied colours
// and texture coordinates, the texture, the shader state and the blend function; clipping markers
// carry their stencil settings. A command with no triangles draws nothing. Nodes fill it only while
// a backend is attached (addDraw gives them nothing to fill otherwise), so a renderer that only
// records costs no geometry. The GPU data lives in the renderer, apart from the commands, and keeps
// its storage from frame to frame: a frame that draws what the last one drew allocates nothing.
// A scissor pair ("ScissorOn" with its rectangle, then "ScissorOff") keeps what is drawn between
// them in draw order inside that rectangle; both carry no vertices.
//
// Commands, and the GPU data they point to, stay valid until the next beginFrame.

#include <deque>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/blend_func.h"

namespace engine {

class Node;

// One vertex as the GPU takes it: world position, premultiplied colour, texture coordinates (v runs
// down the texture's rows, 0 at its first row).
struct DrawVertex {
    Vec2 position;
    Color4B color;
    float u = 0, v = 0;
};

struct GpuDraw {
    std::vector<DrawVertex> triangles;  // three vertices per triangle
    RefPtr<Ref> texture;                // the Texture2D sampled; null draws the colours alone
    RefPtr<Ref> programState;           // the GLProgramState drawn with; null: the built-in program
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    // Clipping markers: whether the content shows outside the stencil, and the stencil's alpha
    // threshold (its pixels at or below it do not count; 1 lets every drawn pixel count).
    bool inverted = false;
    float alphaThreshold = 1;
};

struct DrawCommand {
    DrawCommand(const Node* node, std::string_view kind, size_t vertices, float globalZ, unsigned long order,
                const AffineTransform& transform, const GpuDraw* gpu, float time)
        : node(node),
          kind(kind),
          vertices(vertices),
          globalZ(globalZ),
          time(time),
          order(order),
          transform(transform),
          gpu(gpu) {}

    const Node* node;       // valid only until the frame's autorelease pool empties
    std::string_view kind;  // what drew ("Sprite", "DrawNode", ...): a literal, valid for good
    size_t vertices;        // vertices submitted
    float globalZ;
    float time;           // seconds of game time when it was recorded (what animated shaders read)
    unsigned long order;  // position in the tree walk
    AffineTransform transform;
    Rect scissor;        // "ScissorOn": the rectangle in world points outside which nothing is drawn
    const GpuDraw* gpu;  // never null; empty when the command carries no GPU data
};

// Executes a frame's sorted commands (a GL target, for one).
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void execute(const std::vector<DrawCommand>& commands) = 0;
};

class Renderer {
  public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void beginFrame();
    // Records one draw call of `vertices` vertices for `node`, with no GPU data (markers, and what
    // draws nothing for real). `kind` is a string literal: the command keeps the pointer, not a copy.
    void addCommand(const Node* node, std::string_view kind, size_t vertices,
                    const AffineTransform& transform);
    // The same, and gives the command's GPU data to fill while the renderer draws pixels: blank (no
    // triangles, no texture or state, the default blend), valid until the next beginFrame. Null while
    // it only records: then nothing is to be built.
    GpuDraw* addDraw(const Node* node, std::string_view kind, size_t vertices,
                     const AffineTransform& transform) {
        if (drawsPixels()) return addWithGpu(node, kind, vertices, transform);
        addCommand(node, kind, vertices, transform);
        return nullptr;
    }
    // The same with GPU data built by the caller, kept whether or not the renderer draws pixels.
    void addCommand(const Node* node, std::string_view kind, size_t vertices,
                    const AffineTransform& transform, GpuDraw&& gpu);
    // Sorts the frame's commands into draw order and hands them to the backend, if any.
    void endFrame();
    // Clips what is drawn after this, up to endScissor, to `worldRect` (world points), at `node`'s
    // global z.
    void beginScissor(const Node* node, const Rect& worldRect);
    void endScissor(const Node* node);

    // The backend that executes each frame (not owned; null: record only).
    void setBackend(RenderBackend* backend) { m_backend = backend; }
    RenderBackend* getBackend() const { return m_backend; }
    // Whether commands need their GPU data: nodes leave it empty while nothing draws for real.
    bool drawsPixels() const { return m_backend != nullptr; }

    // Seconds of game time of the frame being recorded: every command recorded from now carries it.
    void setTime(float seconds) { m_time = seconds; }
    float getTime() const { return m_time; }

    // The next number of the tree walk.
    unsigned long nextOrder() { return ++m_order; }

    const std::vector<DrawCommand>& commands() const { return m_commands; }
    size_t drawCalls() const { return m_commands.size(); }
    size_t vertexCount() const;
    unsigned long frames() const { return m_frames; }

  private:
    GpuDraw* addWithGpu(const Node* node, std::string_view kind, size_t vertices,
                        const AffineTransform& transform);
    void record(const Node* node, std::string_view kind, size_t vertices, const AffineTransform& transform,
                const GpuDraw* gpu);
    // record once the commands' storage is full (kept apart so that the usual case stays short).
    void recordGrowing(const Node* node, std::string_view kind, size_t vertices, float globalZ,
                       const AffineTransform& transform, const GpuDraw* gpu);
    // The next blank GPU data of the frame.
    GpuDraw& takeGpu();

    std::vector<DrawCommand> m_commands;
    // The frame's GPU data: the first m_gpuUsed are the frame's, the rest blank and ready. A deque,
    // so that handing out more never moves what the commands point to.
    std::deque<GpuDraw> m_gpu;
    size_t m_gpuUsed = 0;
    // Whether the commands are already in global z order, and the last one's global z.
    bool m_inZOrder = true;
    float m_lastZ = -std::numeric_limits<float>::infinity();
    unsigned long m_order = 0;
    unsigned long m_frames = 0;
    float m_time = 0;
    RenderBackend* m_backend = nullptr;
};

// Appends the two triangles of a quad given by its corners counter-clockwise from bottom-left.
void appendQuad(std::vector<DrawVertex>& out, const DrawVertex quad[4]);
// The quad of the local rectangle `rect` through `toWorld`, in one colour, without texture.
void appendRect(std::vector<DrawVertex>& out, const Rect& rect, const AffineTransform& toWorld,
                const Color4B& color);
// The premultiplied form of a colour at an opacity of `opacity` (0..255).
Color4B premultiplied(const Color3B& color, uint8_t opacity);
Color4B premultiplied(const Color4F& color, uint8_t opacity = 255);

}  // namespace engine
