#include "engine/render/render_texture.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/render/gl_device.h"
#include "engine/render/image.h"
#include "engine/render/image_codecs.h"
#include "engine/render/sprite.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {
uint8_t channel(float value) {
    return uint8_t(std::lround(std::fmin(1.f, std::fmax(0.f, value)) * 255));
}
}  // namespace

// The framebuffer object behind a target, and the backend that draws the target's recording into it.
class RenderTexture::Framebuffer : public RenderBackend {
  public:
    Framebuffer(GLDevice& device, const Texture2D& texture) : m_device(device) {
        m_width = texture.getPixelsWide();
        m_height = texture.getPixelsHigh();
        glGenTextures(1, &m_color);
        glBindTexture(GL_TEXTURE_2D, m_color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        device.adoptTexture(texture, m_color);
        glGenRenderbuffers(1, &m_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_width, m_height);
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            log("RenderTexture: the %dx%d framebuffer is not complete", m_width, m_height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~Framebuffer() override {
        // The colour texture belongs to the device now; a device that is gone took its objects along.
        if (GLDevice::current() != &m_device) return;
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_stencil);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    RenderTarget target() const {
        return {m_framebuffer, 0, 0, m_width, m_height, Size(float(m_width), float(m_height))};
    }
    void execute(const std::vector<DrawCommand>& commands) override {
        if (usable()) m_device.draw(commands, target());
    }
    void clear(const Color4F& color) { m_device.clear(target(), color); }
    std::vector<uint8_t> pixels() { return m_device.readPixels(m_framebuffer, 0, 0, m_width, m_height); }
    bool usable() const { return GLDevice::current() == &m_device; }

  private:
    GLDevice& m_device;
    GLuint m_color = 0, m_stencil = 0, m_framebuffer = 0;
    int m_width = 0, m_height = 0;
};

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
    if (width <= 0 || height <= 0 || width > codecs::kMaxImageSide || height > codecs::kMaxImageSide) {
        log("RenderTexture: size %dx%d refused", width, height);
        return false;
    }
    auto* texture = new Texture2D();
    texture->initWithData(std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 0), width, height);
    m_sprite = Sprite::createWithTexture(texture);
    texture->release();
    m_sprite->retain();
    m_sprite->setFlippedY(true);
    addChild(m_sprite);
    if (GLDevice* device = GLDevice::current()) {
        m_framebuffer = std::make_unique<Framebuffer>(*device, *getTexture());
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
    getTexture()->fill(channel(r), channel(g), channel(b), channel(a));
    if (m_framebuffer && m_framebuffer->usable()) m_framebuffer->clear(m_clearColor);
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
    std::unique_ptr<Image, void (*)(Image*)> image(newImage(), [](Image* i) {
        if (i) i->release();
    });
    if (!image || !image->saveToFile(path, isRGBA)) {
        log("RenderTexture: cannot save '%s'", path.c_str());
        return false;
    }
    if (callback) callback(this, path);
    return true;
}

}  // namespace engine
