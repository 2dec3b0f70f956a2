/*
 * Gives each texture a process-wide serial and manages its size, pixels and filters. Both init
 * methods check their input before writing, so a false result leaves the texture as it was. They
 * and fill raise the revision, which marks the pixels as changed; the filter setters do not.
 */
#include "engine/render/texture.h"

#include <atomic>

#include "engine/render/gl_device.h"
#include "engine/render/image.h"

namespace engine {

namespace {
std::atomic<uint64_t> s_nextSerial{1};
}  // namespace

Texture2D::Texture2D() : m_serial(s_nextSerial++) {}

Texture2D::~Texture2D() {
    // The device knows the texture by serial; with no current device there is nothing to tell.
    if (GLDevice* device = GLDevice::current()) device->forgetTexture(m_serial);
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    m_pixelsWide = image->getWidth();
    m_pixelsHigh = image->getHeight();
    m_pixels = image->getData();
    ++m_revision;
    return true;
}

bool Texture2D::initWithData(std::vector<uint8_t> rgba, int width, int height) {
    // Widening to size_t before multiplying avoids int overflow. A 2 x 3 picture needs exactly 24
    // bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) return false;
    m_pixelsWide = width;
    m_pixelsHigh = height;
    m_pixels = std::move(rgba);
    ++m_revision;
    return true;
}

void Texture2D::fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (m_pixelsWide <= 0 || m_pixelsHigh <= 0) return;
    // Allocates the buffer when only the size was known so far.
    m_pixels.resize(size_t(m_pixelsWide) * size_t(m_pixelsHigh) * 4);
    for (size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = r;
        m_pixels[i + 1] = g;
        m_pixels[i + 2] = b;
        m_pixels[i + 3] = a;
    }
    ++m_revision;
}

void Texture2D::setAntiAliasTexParameters() {
    m_params.minFilter = TextureFilter::LINEAR;
    m_params.magFilter = TextureFilter::LINEAR;
}

void Texture2D::setAliasTexParameters() {
    m_params.minFilter = TextureFilter::NEAREST;
    m_params.magFilter = TextureFilter::NEAREST;
}

}  // namespace engine
