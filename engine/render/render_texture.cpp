/*
 * Owns an off-screen picture and a private renderer that records nodes into it. Initialisation
 * makes a blank texture, a sprite to show it and, given a GL device, a framebuffer that becomes
 * the renderer's backend. A recording runs from begin() to end(), while clear() acts at once and
 * needs neither. Reading back prefers the framebuffer's pixels and falls back to the texture's.
 */
#include "engine/render/render_texture.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/render/gl_framebuffer.h"
#include "engine/render/image.h"
#include "engine/render/image_codecs.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {
uint8_t channel(float value) {
    // Rounds to nearest, so 0.5 becomes 128. A NaN becomes 0, since fmax returns its other
    // operand.
    return uint8_t(std::lround(std::fmin(1.f, std::fmax(0.f, value)) * 255));
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format,
                                     unsigned int depthStencilFormat) {
    auto* target = new RenderTexture();
    if (!target->initWithWidthAndHeight(width, height, format, depthStencilFormat)) {
        delete target;
        return nullptr;
    }
    target->autorelease();
    return target;
}

RenderTexture::~RenderTexture() {
    if (m_sprite) m_sprite->release();
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, PixelFormat format,
                                           unsigned int depthStencilFormat) {
    // Checked before the buffer is sized: a negative side cast to size_t would ask for an enormous
    // allocation.
    if (width <= 0 || height <= 0 || width > codecs::kMaxImageSide || height > codecs::kMaxImageSide) {
        log("RenderTexture: size %dx%d refused", width, height);
        return false;
    }
    auto* texture = new Texture2D();
    texture->initWithData(std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 0), width, height);
    m_sprite = Sprite::createWithTexture(texture);
    // The sprite holds its own reference by now, so the one from new is given up.
    texture->release();
    // A reference besides the child list's, so getTexture() still works if the sprite is removed
    // from the node.
    m_sprite->retain();
    m_sprite->setFlippedY(true);
    addChild(m_sprite);
    if (GLDevice* device = GLDevice::current()) {
        m_framebuffer = std::make_unique<GLFramebuffer>(*device, width, height, getTexture());
        // The renderer gets a plain pointer. It is declared after the framebuffer and so is
        // destroyed before it.
        m_renderer.setBackend(m_framebuffer.get());
    }
    m_format = format;
    m_depthStencilFormat = depthStencilFormat;
    return true;
}

Texture2D* RenderTexture::getTexture() const {
    return m_sprite->getTexture();
}

void RenderTexture::begin() {
    if (m_recording) log("RenderTexture: begin while recording; the recording starts over");
    m_recording = true;
    m_renderer.beginFrame();
    m_renderer.setTime(Director::getInstance()->getTotalTime());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    if (!m_recording) {
        log("RenderTexture: end without begin");
        return;
    }
    m_recording = false;
    m_renderer.endFrame();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    m_clearColor = Color4F(r, g, b, a);
    // Both copies are filled, so the texture's own pixels match the clear colour when there is no
    // framebuffer to read.
    getTexture()->fill(channel(r), channel(g), channel(b), channel(a));
    if (m_framebuffer) m_framebuffer->clear(m_clearColor);
}

Image* RenderTexture::newImage() const {
    auto* image = new Image();
    std::vector<uint8_t> pixels =
        m_framebuffer && m_framebuffer->usable() ? m_framebuffer->pixels() : getTexture()->getPixels();
    if (!image->initWithRawData(std::move(pixels), getTexture()->getPixelsWide(),
                                getTexture()->getPixelsHigh())) {
        delete image;
        return nullptr;
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, SaveCallback callback) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->isAbsolutePath(fileName) ? fileName : files->getWritablePath() + fileName;
    // The image is reference-counted, so the deleter releases it; this covers each return below.
    std::unique_ptr<Image, void (*)(Image*)> image(newImage(), [](Image* i) {
        if (i) i->release();
    });
    if (!image || !image->saveToFile(path, isRGBA)) {
        log("RenderTexture: cannot save '%s'", path.c_str());
        return false;
    }
    // Runs before this function returns, and only once the file is written.
    if (callback) callback(this, path);
    return true;
}

}  // namespace engine
