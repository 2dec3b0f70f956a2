/*
 * Shows a rectangle of a texture, possibly stored rotated or trimmed in an atlas, as one quad. The
 * factories create an empty sprite and pass it to an initialiser, and those all lead to the
 * texture, rectangle and rotation overload. Later changes of picture go through replaceTexture()
 * for ownership and applyRect() for geometry. draw() combines that state with the flips, colour
 * and transform in quad(). The sprite holds a reference to its texture, frame and program state
 * until each is replaced or the sprite is destroyed.
 */
#include "engine/render/sprite.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/render/gl_program_state.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/renderer.h"

namespace engine {

namespace {
Rect wholeOf(const Texture2D* texture) {
    // No texture gives an empty rectangle, so setting a null texture also shrinks the sprite to
    // zero size.
    return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}

// A new sprite handed to the autorelease pool when `init` accepts it; null otherwise.
template <typename Init>
Sprite* made(Init init) {
    Sprite* sprite = Sprite::create();
    // The pool already owns the sprite, so a refused one needs no delete here.
    return init(sprite) ? sprite : nullptr;
}
}  // namespace

Sprite::Sprite() {
    Node::setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Sprite::~Sprite() {
    if (m_texture) m_texture->release();
    if (m_frame) m_frame->release();
    if (m_programState) m_programState->release();
}

Sprite* Sprite::create() {
    return createWithInit(new Sprite());
}

Sprite* Sprite::create(const std::string& filename) {
    return made([&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return made([&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return made([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return made([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return made([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return made([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

bool Sprite::init() {
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Sprite: cannot create a sprite of '%s'", filename.c_str());
        return false;
    }
    return initWithTexture(texture, wholeOf(texture));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Sprite: cannot create a sprite of '%s'", filename.c_str());
        return false;
    }
    return initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    return initWithTexture(texture, wholeOf(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        log("Sprite: no texture");
        return false;
    }
    if (!init()) return false;
    replaceTexture(texture);
    // The rectangle is given as it lies in the texture, so a rotated one swaps its sides for the
    // content size: 30 x 10 in the texture shows as 10 x 30.
    applyRect(rect, rotated, rotated ? Size(rect.size.height, rect.size.width) : rect.size, Vec2::ZERO);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame");
        return false;
    }
    // Rejects a frame without a texture before anything is changed. The rectangle set here is
    // provisional: setSpriteFrame() then applies the rotation, original size and offset as well.
    if (!initWithTexture(frame->getTexture(), frame->getRect())) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        log("Sprite: cannot create a sprite of frame '%s'", name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

void Sprite::replaceTexture(Texture2D* texture) {
    // Retain before release, since the new texture may be the current one, held by nobody else.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

// Rectangle, rotation, offset and content size change together because getOffsetPosition() and
// quad() combine them. Callers without a frame pass a zero offset, which clears what an earlier
// trimmed frame left behind.
void Sprite::applyRect(const Rect& rect, bool rotated, const Size& untrimmedSize, const Vec2& frameOffset) {
    m_rect = rect;
    m_rectRotated = rotated;
    m_frameOffset = frameOffset;
    setContentSize(untrimmedSize);
}

void Sprite::setTexture(Texture2D* texture) {
    // Setting the current texture again keeps the current rectangle. The overload taking a file
    // name has no such shortcut and goes back to the whole texture.
    if (texture == m_texture) return;
    replaceTexture(texture);
    // The stored frame is left alone; getSpriteFrame() notices when it no longer matches what is
    // shown.
    applyRect(wholeOf(texture), false, wholeOf(texture).size, Vec2::ZERO);
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        log("Sprite: cannot show '%s'; the old picture stays", filename.c_str());
        return;
    }
    replaceTexture(texture);
    applyRect(wholeOf(texture), false, wholeOf(texture).size, Vec2::ZERO);
}

void Sprite::setTextureRect(const Rect& rect) {
    // The content size follows the rectangle, and any rotation or trim offset is dropped.
    applyRect(rect, false, rect.size, Vec2::ZERO);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    applyRect(rect, rotated, untrimmedSize, Vec2::ZERO);
}

// The bottom-left corner of the visible part inside the untrimmed content. With content 100 x 80,
// a trimmed part of 60 x 40 and offset (5,-10), centring gives (20,20) and the result is (25,10).
// Flipping in x negates that offset, giving (15,10), so the empty margins swap sides along with
// the picture.
Vec2 Sprite::getOffsetPosition() const {
    const Size trimmed = m_rectRotated ? Size(m_rect.size.height, m_rect.size.width) : m_rect.size;
    const Vec2 offset(m_flippedX ? -m_frameOffset.x : m_frameOffset.x,
                      m_flippedY ? -m_frameOffset.y : m_frameOffset.y);
    return Vec2((getContentSize().width - trimmed.width) / 2 + offset.x,
                (getContentSize().height - trimmed.height) / 2 + offset.y);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: null sprite frame ignored");
        return;
    }
    // Taken before the old frame is released, as both may be the same object; the frame is still
    // read below.
    frame->retain();
    if (m_frame) m_frame->release();
    m_frame = frame;
    replaceTexture(frame->getTexture());
    applyRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize(), frame->getOffset());
}

void Sprite::setSpriteFrame(const std::string& name) {
    // An unknown name leaves the current picture as it is.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // The stored frame is returned while it still describes the picture. After a direct change of
    // texture or rectangle, a new frame is built from the current state and stored in its place,
    // so this const getter can release the previous frame. The sprite keeps the reference; a
    // caller that wants the frame for longer must retain it.
    if (m_frame && isFrameDisplayed(m_frame)) return m_frame;
    if (!m_texture) return nullptr;
    SpriteFrame* current =
        SpriteFrame::createWithTexture(m_texture, m_rect, m_rectRotated, m_frameOffset, getContentSize());
    current->retain();
    if (m_frame) m_frame->release();
    m_frame = current;
    return m_frame;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares the texture by pointer and the rectangle by value, so a different frame object for
    // the same region also counts as displayed.
    return frame && m_texture && frame->getTexture() == m_texture && frame->getRect() == m_rect;
}

void Sprite::setGLProgramState(GLProgramState* state) {
    if (state) state->retain();
    if (m_programState) m_programState->release();
    m_programState = state;
}

void Sprite::setGLProgram(GLProgram* program) {
    setGLProgramState(GLProgramState::create(program));
}

GLProgram* Sprite::getGLProgram() const {
    return m_programState ? m_programState->getGLProgram() : nullptr;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Also protects quad(), which reads the texture's size without a check.
    if (!m_texture) return;
    if (m_programState) m_programState->apply(nodeToWorld);
    if (GpuDraw* gpu = renderer.addDraw(this, "Sprite", 4, nodeToWorld)) {
        gpu->texture = m_texture;
        gpu->programState = m_programState;
        gpu->blend = m_blendFunc;
        appendQuad(gpu->triangles, quad(nodeToWorld).data());
    }
}

std::array<DrawVertex, 4> Sprite::quad(const AffineTransform& nodeToWorld) const {
    const Vec2 origin = getOffsetPosition();
    const Size shown = m_rectRotated ? Size(m_rect.size.height, m_rect.size.width) : m_rect.size;
    const float width = float(m_texture->getPixelsWide()), height = float(m_texture->getPixelsHigh());
    // Pixel edges become fractions of the texture. In a 200 x 100 texture, a rectangle at (50,20)
    // of 100 x 40 spans u 0.25 to 0.75 and v 0.2 to 0.6, with v growing downwards, so the bottom
    // edge has the larger value.
    const float left = m_rect.origin.x / width, right = (m_rect.origin.x + m_rect.size.width) / width;
    const float top = m_rect.origin.y / height, bottom = (m_rect.origin.y + m_rect.size.height) / height;
    // Texture coordinates of the shown corners, counter-clockwise from bottom-left; a rotated
    // rectangle was stored turned a quarter clockwise.
    std::array<std::pair<float, float>, 4> uv =
        m_rectRotated ? std::array<std::pair<float, float>, 4>{{{left, top},
                                                                {left, bottom},
                                                                {right, bottom},
                                                                {right, top}}}
                      : std::array<std::pair<float, float>, 4>{
                            {{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    // The entries are already in shown order (bottom-left, bottom-right, top-right, top-left),
    // whether or not the rectangle is rotated. Flipping in x therefore swaps left with right in
    // each row, and flipping in y swaps the rows. Only texture coordinates move; the corner
    // positions keep their winding.
    if (m_flippedX) std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
    if (m_flippedY) std::swap(uv[0], uv[3]), std::swap(uv[1], uv[2]);
    const Color4B color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    // Same corner order as the texture coordinates, since the loop below pairs them by index.
    const Vec2 corners[4] = {origin, Vec2(origin.x + shown.width, origin.y),
                             Vec2(origin.x + shown.width, origin.y + shown.height),
                             Vec2(origin.x, origin.y + shown.height)};
    std::array<DrawVertex, 4> out;
    for (size_t i = 0; i < 4; ++i) out[i] = {nodeToWorld.apply(corners[i]), color, uv[i].first, uv[i].second};
    return out;
}

}  // namespace engine
