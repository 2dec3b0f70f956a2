#pragma once
// The OpenGL ES 2.0 backend: executes a frame's recorded commands with the GL context that is
// current on the main thread (a headless EGL pbuffer or a window's context).
//
// Promises:
// - One device at a time is the current one (GLDevice::current()); it is made after its context is
//   current and destroyed before the context goes, and it deletes every GL object it made.
// - Textures are uploaded from their decoded pixels at their first draw and again when their
//   revision changes; pixels are premultiplied on the way up (the default blend expects it). A
//   texture without pixels draws nothing. A non-power-of-two texture is clamped (ES 2 cannot
//   repeat it).
// - Programs are compiled and linked at their first draw with the engine's declarations
//   prepended; a failure is logged once with the compiler's message and its draws are skipped.
// - Clipping markers drive the stencil buffer: one bit per nesting level, so clipping nodes nest up
//   to eight deep (deeper ones clip nothing, with a log line). A stencil with an alpha threshold
//   below 1 is drawn with an alpha test so only its pixels above the threshold count.
// - Scissor markers nest: the draws between them keep to the intersection of the open rectangles.
// - readPixels gives RGBA rows top to bottom with straight (not premultiplied) alpha.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/renderer.h"

namespace engine {

class GLProgram;
class Texture2D;

// Where a draw goes: a framebuffer (0: the context's own surface), the pixel rectangle of it that
// shows the world, and the world rectangle's size (the world's origin maps to the viewport's
// bottom-left corner).
struct RenderTarget {
    unsigned framebuffer = 0;
    int viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;
    Size world;
};

class GLDevice {
  public:
    // Takes the context current on this thread; becomes the current device.
    GLDevice();
    ~GLDevice();
    GLDevice(const GLDevice&) = delete;
    GLDevice& operator=(const GLDevice&) = delete;

    // The device in use, or null when nothing draws for real.
    static GLDevice* current();

    // What the context is ("llvmpipe", ...).
    std::string rendererName() const;

    // Clears the whole framebuffer of `target` (colour and stencil) to `color`.
    void clear(const RenderTarget& target, const Color4F& color);
    // Draws sorted commands into `target`.
    void draw(const std::vector<DrawCommand>& commands, const RenderTarget& target);
    // The framebuffer's pixels in the rectangle (x, y from the bottom-left), rows top to bottom.
    std::vector<uint8_t> readPixels(unsigned framebuffer, int x, int y, int width, int height);

    // The GL name of the texture of `texture`, uploading it when needed; 0 when it has no pixels.
    unsigned textureName(const Texture2D& texture);
    // Makes the GL texture `name` the one `texture` draws with; the device deletes it when the
    // texture goes (render targets hand their colour buffer over this way).
    void adoptTexture(const Texture2D& texture, unsigned name);
    void forgetTexture(uint64_t serial);
    void forgetProgram(uint64_t serial);

  private:
    struct Texture {
        unsigned name = 0;
        unsigned revision = 0;
        bool adopted = false;
    };
    struct Program;
    class Stencil;

    // The linked program for `program`, or null when it failed.
    Program* linked(const GLProgram& program);
    void applyScissor(const RenderTarget& target);
    void drawTriangles(const DrawCommand& command, const GLProgram& program, const float projection[16]);

    std::map<uint64_t, Texture> m_textures;
    std::map<uint64_t, std::unique_ptr<Program>> m_programs;
    std::unique_ptr<Stencil> m_stencil;
    std::vector<Rect> m_scissors;  // open scissor rectangles, each within the one before
};

}  // namespace engine
