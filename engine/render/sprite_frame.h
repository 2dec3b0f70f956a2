#pragma once
// Sprite frames (a rectangle of a texture) and the cache that fills them from sheet files.
//
// A sheet file keeps the ".plist" name the content uses but holds JSON in our own format:
//
//   {
//     "texture": "sheet.png",
//     "frames": {
//       "coin.png": { "rect": [0, 0, 32, 32] },
//       "star.png": { "rect": [32, 0, 20, 24], "rotated": false, "offset": [1, -2], "sourceSize": [24, 28] }
//     }
//   }
//
// - "texture" is the sheet's picture, relative to the sheet's own folder (a name that holds a '/' is
//   first tried as a resource name of its own); when absent, the sheet's name with ".png" for ".plist".
// - "rect" is x, y, width, height in pixels of the texture, from its top-left corner. "rotated" says the
//   frame is stored turned 90 degrees clockwise (the rect then holds the turned size). "offset" is the
//   trimmed rect's centre minus the source's centre, in points; "sourceSize" is the untrimmed size
//   (default: the rect's size, swapped when rotated). Only "rect" is required.
// Promises of SpriteFrameCache (one per process; destroyInstance for tests):
// - Adding a sheet that was added before does nothing; a frame name that exists is replaced.
// - A missing or malformed sheet, or a missing picture, adds nothing and logs; never a crash.
// - getSpriteFrameByName gives null and a log line for an unknown name.
// - removeUnusedSpriteFrames drops the frames only the cache holds; removeSpriteFramesFromFile drops
//   the frames a sheet added; a sheet that lost frames in either way can be added again.

#include <map>
#include <set>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/map.h"
#include "engine/base/ref.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
  public:
    // A frame of the whole texture of `filename` (through the texture cache); null when missing.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    // A frame of `texture`; null for a null texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    SpriteFrame() = default;
    ~SpriteFrame() override;

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    // The rectangle of the texture, in points (equal to pixels).
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    const Rect& getRectInPixels() const { return m_rect; }
    // Stored turned 90 degrees clockwise in the texture.
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    // Centre of the trimmed rect relative to the centre of the untrimmed picture.
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& offset) { m_offset = offset; }
    // The untrimmed size: what a sprite of this frame takes as content size.
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }
    // A copy that shares the texture.
    SpriteFrame* clone() const;

  private:
    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

class SpriteFrameCache {
  public:
    // The one instance, created at first use.
    static SpriteFrameCache* getInstance();
    // Drops the instance and what it holds; the next getInstance starts empty (tests).
    static void destroyInstance();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Adds the frames of a sheet file, with the picture the sheet names.
    void addSpriteFramesWithFile(const std::string& sheet);
    // Adds the frames of a sheet file over the picture `textureFile`.
    void addSpriteFramesWithFile(const std::string& sheet, const std::string& textureFile);
    // Adds the frames of a sheet file over `texture`.
    void addSpriteFramesWithFile(const std::string& sheet, Texture2D* texture);
    // Whether the sheet's frames were added (and not removed since).
    bool isSpriteFramesWithFileLoaded(const std::string& sheet) const;
    // Stores `frame` under `name`, replacing what was there.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // The frame called `name`, or null with a log line.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The same without the log line.
    SpriteFrame* findSpriteFrame(const std::string& name) const { return m_frames.at(name); }
    size_t getSpriteFrameCount() const { return m_frames.size(); }

    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames the sheet added.
    void removeSpriteFramesFromFile(const std::string& sheet);
    // Drops every frame that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    // Drops every frame whose texture is `texture`.
    void removeSpriteFramesFromTexture(Texture2D* texture);
    void removeSpriteFrames();

  private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache() = default;
    bool loadSheet(const std::string& sheet, const std::string& textureFile, Texture2D* texture);
    // A sheet missing some of its frames counts as not loaded, so adding it again restores them.
    void forgetIncompleteSheets();

    Map<std::string, SpriteFrame*> m_frames;
    // Each loaded sheet (as named by the caller) with the frame names it added.
    std::map<std::string, std::set<std::string>> m_sheets;
};

}  // namespace engine
