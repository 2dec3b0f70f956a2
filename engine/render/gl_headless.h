#pragma once
// A headless GL ES 2 context: EGL on Mesa's surfaceless platform with a pbuffer surface of RGBA8
// and an 8-bit stencil, current on the calling thread, with the GL device that draws into it.
// Needs no display; tests, CI and the host's headless mode draw through it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/gl_device.h"

namespace engine {

class HeadlessGLContext {
  public:
    // A context with a `width` x `height` surface; null, with a log line, when EGL cannot make one.
    static std::unique_ptr<HeadlessGLContext> create(int width, int height);
    ~HeadlessGLContext();
    HeadlessGLContext(const HeadlessGLContext&) = delete;
    HeadlessGLContext& operator=(const HeadlessGLContext&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    GLDevice& device() { return *m_device; }
    // The whole surface as a target for a world of the surface's size in points.
    RenderTarget target() const;
    // The surface's pixels, RGBA rows top to bottom.
    std::vector<uint8_t> readPixels();

  private:
    HeadlessGLContext() = default;

    void* m_display = nullptr;
    void* m_surface = nullptr;
    void* m_context = nullptr;
    int m_width = 0, m_height = 0;
    std::unique_ptr<GLDevice> m_device;
};

// Draws a frame's commands onto a target after clearing it: what a screen does each frame.
class ScreenBackend : public RenderBackend {
  public:
    ScreenBackend(GLDevice& device, const RenderTarget& target,
                  const Color4F& clearColor = Color4F(0, 0, 0, 1))
        : m_device(device), m_target(target), m_clearColor(clearColor) {}
    void setTarget(const RenderTarget& target) { m_target = target; }
    const RenderTarget& target() const { return m_target; }
    void execute(const std::vector<DrawCommand>& commands) override;

  private:
    GLDevice& m_device;
    RenderTarget m_target;
    Color4F m_clearColor;
};

}  // namespace engine
