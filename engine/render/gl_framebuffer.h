#pragma once
// An off-screen framebuffer object: an RGBA colour texture and an 8-bit stencil, drawn into by the
// GL device (render textures, screenshots). As a RenderBackend it draws a renderer's frames into
// itself. It must go while its device is current; when the device went first, the device took the
// GL objects along and this deletes nothing.

#include <cstdint>
#include <vector>

#include "engine/render/gl_device.h"

namespace engine {

class Texture2D;

class GLFramebuffer : public RenderBackend {
  public:
    // A `width` x `height` framebuffer of `device`. With `texture`, the colour buffer becomes the
    // GL texture that `texture` draws with (its size must match).
    GLFramebuffer(GLDevice& device, int width, int height, const Texture2D* texture = nullptr);
    ~GLFramebuffer() override;
    GLFramebuffer(const GLFramebuffer&) = delete;
    GLFramebuffer& operator=(const GLFramebuffer&) = delete;

    RenderTarget target() const;
    // Draws `commands` into the framebuffer, keeping what it holds.
    void execute(const std::vector<DrawCommand>& commands) override;
    void clear(const Color4F& color);
    // The pixels, RGBA rows top to bottom, straight alpha.
    std::vector<uint8_t> pixels();
    // Whether its device is still the current one (else every call does nothing).
    bool usable() const { return GLDevice::current() == &m_device; }

  private:
    GLDevice& m_device;
    unsigned m_color = 0, m_stencil = 0, m_framebuffer = 0;
    bool m_ownsColor = true;
    int m_width, m_height;
};

}  // namespace engine
