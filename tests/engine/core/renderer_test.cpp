#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/renderer.h"

using namespace engine;

namespace {

// What a backend was handed for each command of a frame.
struct Seen {
    std::string kind;
    size_t triangles;
    const Ref* texture;
    const Ref* programState;
    BlendFunc blend;
    bool inverted;
    float alphaThreshold;
};

class SeeingBackend : public RenderBackend {
  public:
    void execute(const std::vector<DrawCommand>& commands) override {
        frame.clear();
        for (const DrawCommand& c : commands)
            frame.push_back({std::string(c.kind), c.gpu->triangles.size(), c.gpu->texture.get(),
                             c.gpu->programState.get(), c.gpu->blend, c.gpu->inverted,
                             c.gpu->alphaThreshold});
    }
    std::vector<Seen> frame;
};

class Thing : public Ref {};

void fill(GpuDraw& gpu, Ref* texture, size_t triangles) {
    gpu.texture = texture;
    gpu.programState = texture;
    gpu.blend = BlendFunc::ADDITIVE;
    gpu.inverted = true;
    gpu.alphaThreshold = 0.5f;
    gpu.triangles.resize(3 * triangles);
}

// The renderer keeps the GPU data's storage from frame to frame: what one frame's commands carried
// must never show in the next frame's, and the textures they held go when the next frame begins.
TEST(Renderer, GpuDataStartsBlankEveryFrameAndLetsItsTexturesGoAtTheNext) {
    SeeingBackend backend;
    Renderer r;
    r.setBackend(&backend);
    auto* texture = new Thing();
    r.beginFrame();
    for (int i = 0; i < 3; ++i) {
        GpuDraw* gpu = r.addDraw(nullptr, "Full", 4, AffineTransform::IDENTITY);
        ASSERT_NE(gpu, nullptr);
        fill(*gpu, texture, 2);
    }
    GpuDraw built;
    fill(built, texture, 1);
    r.addCommand(nullptr, "Built", 4, AffineTransform::IDENTITY, std::move(built));
    r.endFrame();
    ASSERT_EQ(backend.frame.size(), 4u);
    EXPECT_EQ(backend.frame[0].triangles, 6u);
    EXPECT_EQ(backend.frame[3].triangles, 3u);
    EXPECT_EQ(backend.frame[3].texture, texture);
    EXPECT_EQ(texture->getReferenceCount(), 1u + 2 * 4);

    r.beginFrame();
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    GpuDraw* gpu = r.addDraw(nullptr, "Blank", 4, AffineTransform::IDENTITY);
    ASSERT_NE(gpu, nullptr);
    gpu->triangles.resize(3);
    r.addCommand(nullptr, "Marker", 0, AffineTransform::IDENTITY);
    for (int i = 0; i < 3; ++i) r.addDraw(nullptr, "Untouched", 4, AffineTransform::IDENTITY);
    r.endFrame();
    ASSERT_EQ(backend.frame.size(), 5u);
    for (const Seen& seen : backend.frame) {
        SCOPED_TRACE(seen.kind);
        EXPECT_EQ(seen.triangles, seen.kind == "Blank" ? 3u : 0u);
        EXPECT_EQ(seen.texture, nullptr);
        EXPECT_EQ(seen.programState, nullptr);
        EXPECT_EQ(seen.blend, BlendFunc::ALPHA_PREMULTIPLIED);
        EXPECT_FALSE(seen.inverted);
        EXPECT_EQ(seen.alphaThreshold, 1);
    }
    texture->release();
}

// Without a backend nothing is built: nodes are given no GPU data, and every command points to
// empty data all the same.
TEST(Renderer, RecordingOnlyGivesNoGpuDataToFill) {
    Renderer r;
    r.beginFrame();
    EXPECT_EQ(r.addDraw(nullptr, "Sprite", 4, AffineTransform::IDENTITY), nullptr);
    r.beginScissor(nullptr, Rect(1, 2, 3, 4));
    r.endScissor(nullptr);
    r.endFrame();
    ASSERT_EQ(r.drawCalls(), 3u);
    EXPECT_EQ(r.vertexCount(), 4u);
    EXPECT_EQ(r.commands()[1].scissor.size, Size(3, 4));
    for (const DrawCommand& c : r.commands()) {
        ASSERT_NE(c.gpu, nullptr);
        EXPECT_TRUE(c.gpu->triangles.empty());
        EXPECT_EQ(c.gpu->texture, nullptr);
    }
}

}  // namespace
