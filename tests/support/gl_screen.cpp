/*
 * Connects the engine's renderer to an offscreen GL surface and answers pixel queries from a copy
 * of it in memory. The constructor installs the backend, frames then draw into the surface, and
 * read() must run after them, because pixel() sees only the last copy.
 */
#include "tests/support/gl_screen.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/director.h"
#include "engine/scene/renderer.h"

namespace testing_support {

GLScreen::GLScreen(int width, int height) : m_width(width), m_height(height) {
    m_context = engine::HeadlessGLContext::create(width, height);
    if (!m_context) return;
    m_backend = std::make_unique<engine::ScreenBackend>(m_context->device(), m_context->target());
    engine::Director::getInstance()->getRenderer()->setBackend(m_backend.get());
}

GLScreen::~GLScreen() {
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    if (renderer->getBackend() == m_backend.get()) renderer->setBackend(nullptr);
}

void GLScreen::read() {
    if (m_context) m_pixels = m_context->readPixels();
}

// The copy holds the top row first, so y is flipped: on 640x960, (0, 0) is in row 959, at byte
// 2455040. Points outside, or a call before any read, give 0, which differs from the cleared
// 000000FF.
Pixel GLScreen::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return 0;
    const size_t at = (size_t(m_height - 1 - y) * size_t(m_width) + size_t(x)) * 4;
    return (Pixel(m_pixels[at]) << 24) | (Pixel(m_pixels[at + 1]) << 16) | (Pixel(m_pixels[at + 2]) << 8) |
           m_pixels[at + 3];
}

bool near(Pixel a, Pixel b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

std::string hex(Pixel p) {
    char text[12];
    std::snprintf(text, sizeof text, "%08X", p);
    return text;
}

}  // namespace testing_support
