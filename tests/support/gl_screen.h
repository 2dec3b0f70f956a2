#pragma once
// A real screen for pixel tests: a headless GL ES context of the design size whose pixels the
// Director's frames draw into (cleared to opaque black each frame), read back in design
// coordinates (origin bottom-left, y up). Make it after the Harness; it detaches itself when gone.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl_headless.h"

namespace testing_support {

// A pixel as 0xRRGGBBAA.
using Pixel = uint32_t;

class GLScreen {
  public:
    GLScreen(int width = 640, int height = 960);
    ~GLScreen();
    GLScreen(const GLScreen&) = delete;
    GLScreen& operator=(const GLScreen&) = delete;

    // Whether the context could be made (the test should fail, not crash, when not).
    bool ready() const { return m_context != nullptr; }
    engine::GLDevice& device() { return m_context->device(); }
    // Reads the surface now; pixel() then answers from this copy.
    void read();
    // The pixel at design point (x, y) of the last read.
    Pixel pixel(int x, int y) const;
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    int width() const { return m_width; }
    int height() const { return m_height; }

  private:
    int m_width, m_height;
    std::unique_ptr<engine::HeadlessGLContext> m_context;
    std::unique_ptr<engine::ScreenBackend> m_backend;
    std::vector<uint8_t> m_pixels;
};

// Whether two pixels differ by at most `tolerance` in every channel (a software rasteriser may
// differ by a unit).
bool near(Pixel a, Pixel b, int tolerance = 2);
std::string hex(Pixel p);

}  // namespace testing_support
