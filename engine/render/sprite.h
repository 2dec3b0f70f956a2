#pragma once
// Sprite: a node that shows a rectangle of a texture.
//
// Promises:
// - The content size is the rectangle's size (a frame's untrimmed size); the anchor is the middle.
// - create(file) and createWithSpriteFrameName(name) give null and a log line when the file or frame is
//   missing; create() gives an empty sprite (no texture, zero size) that draws nothing.
// - setTexture(texture) shows the whole new texture (rect and content size follow it); setTextureRect
//   keeps the texture. setSpriteFrame takes the frame's texture, rect, rotation, offset and size.
// - A sprite with a texture draws one command of 4 vertices per frame (kind "Sprite"): two triangles
//   of its rectangle of the texture, in its displayed colour and opacity, with its blend function.

#include <array>
#include <string>

#include "engine/base/geometry.h"
#include "engine/render/blend_func.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace engine {

class GLProgram;
class GLProgramState;
class SpriteFrame;
class Texture2D;

class Sprite : public Node {
  public:
    // An empty sprite.
    static Sprite* create();
    // The whole picture of `filename` (through the texture cache), or null.
    static Sprite* create(const std::string& filename);
    // A rectangle of the picture of `filename`, or null.
    static Sprite* create(const std::string& filename, const Rect& rect);
    // The whole texture, or a rectangle of it; null for a null texture.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The frame called `name` in the sprite-frame cache, or null.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    // The steps behind the create functions (false where create gives null); subclasses override
    // them, and initWithSpriteFrame goes through initWithTexture(texture, rect).
    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // --- texture and rectangle
    // Shows the whole of `texture` (null clears the sprite); the texture shown already changes nothing.
    virtual void setTexture(Texture2D* texture);
    // Shows the whole picture of `filename`; logs and keeps the old one when missing.
    virtual void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return m_texture; }
    // The shown rectangle of the texture; the content size becomes its size.
    virtual void setTextureRect(const Rect& rect);
    // A rectangle stored turned, shown at its untrimmed size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Bottom-left of the trimmed rectangle inside the content: centred, moved by the frame's offset
    // (mirrored by the flips).
    Vec2 getOffsetPosition() const;

    // --- frames
    virtual void setSpriteFrame(SpriteFrame* frame);
    // Logs and keeps the current frame when the name is unknown.
    virtual void setSpriteFrame(const std::string& name);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    void setDisplayFrameWithName(const std::string& name) { setSpriteFrame(name); }
    // The frame shown: the one last set while texture and rectangle still match it, else a new frame of
    // the current texture and rectangle (null without a texture).
    SpriteFrame* getSpriteFrame() const;
    SpriteFrame* getDisplayFrame() const { return getSpriteFrame(); }
    // Whether `frame`'s texture and rectangle are the ones shown.
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    // --- appearance
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    // The shader state the sprite draws with (null: the default program).
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return m_programState; }
    // Draws with `program` through a fresh state of it.
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;

    std::string getDescription() const override { return "Sprite"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Sprite();

  private:
    // The shown rectangle's corners in world coordinates, counter-clockwise from bottom-left.
    std::array<DrawVertex, 4> quad(const AffineTransform& nodeToWorld) const;
    // Takes `texture` without touching the rectangle.
    void replaceTexture(Texture2D* texture);
    void applyRect(const Rect& rect, bool rotated, const Size& untrimmedSize, const Vec2& frameOffset);

    // What a recorded frame's draw reads comes first, in one cache line.
    Texture2D* m_texture = nullptr;
    GLProgramState* m_programState = nullptr;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_rectRotated = false;
    Rect m_rect;
    Vec2 m_frameOffset;
    mutable SpriteFrame* m_frame = nullptr;
};

}  // namespace engine
