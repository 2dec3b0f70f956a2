/*
 * Builds reference-counted frames that tie a texture to a rectangle, a turn flag, an offset and an
 * untrimmed size. The create functions and clone all end in the five-argument createWithTexture,
 * which runs initWithTexture and turns a null texture into a null frame. A frame holds one
 * reference on its texture, taken in setTexture and given back on replacement or destruction.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return createWithTexture(TextureCache::getInstance()->addImage(filename), rect);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    return createWithTexture(TextureCache::getInstance()->addImage(filename), rect, rotated, offset,
                             originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (!frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    // Hands the creation reference to the autorelease pool, so a caller that keeps the frame must
    // retain it.
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame() {
    if (m_texture) m_texture->release();
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    if (!texture) return false;
    setTexture(texture);
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    // Retaining before releasing keeps the texture alive when the one already held is set again.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(m_texture, m_rect, m_rotated, m_offset, m_originalSize);
}

}  // namespace engine
