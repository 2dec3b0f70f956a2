/*
 * Builds an off-screen render target from a colour texture and a stencil renderbuffer, then routes
 * drawing, clearing and reading through the device it was made with. These calls and the
 * destructor first check usable(), so nothing touches GL once another device, or none, is current.
 */
#include "engine/render/gl_framebuffer.h"

#include <GLES2/gl2.h>

#include "engine/base/log.h"

namespace engine {

GLFramebuffer::GLFramebuffer(GLDevice& device, int width, int height, const Texture2D* texture)
    : m_device(device), m_width(width), m_height(height) {
    glGenTextures(1, &m_color);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_color);
    // The null pointer reserves storage without filling it, so the contents are undefined until
    // something clears or draws.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // No mipmaps exist here, and GL's default minifying filter needs them; without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // An adopted colour texture belongs to the device from here on, so the destructor must leave
    // it alone.
    if (texture) {
        device.adoptTexture(*texture, m_color);
        m_ownsColor = false;
    }
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log("GLFramebuffer: the %dx%d framebuffer is not complete", width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GLFramebuffer::~GLFramebuffer() {
    // GL names mean something only in their own context; under another device the same numbers
    // could denote its objects.
    if (!usable()) return;
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_stencil);
    if (m_ownsColor) glDeleteTextures(1, &m_color);
}

RenderTarget GLFramebuffer::target() const {
    return {m_framebuffer, 0, 0, m_width, m_height, Size(float(m_width), float(m_height))};
}

void GLFramebuffer::execute(const std::vector<DrawCommand>& commands) {
    if (usable()) m_device.draw(commands, target());
}

void GLFramebuffer::clear(const Color4F& color) {
    if (usable()) m_device.clear(target(), color);
}

std::vector<uint8_t> GLFramebuffer::pixels() {
    if (!usable()) return {};
    return m_device.readPixels(m_framebuffer, 0, 0, m_width, m_height);
}

}  // namespace engine
