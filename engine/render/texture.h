#pragma once
// Textures and the texture cache.
//
// Texture2D holds a picture's size in pixels, its content size in points (one point per pixel: the
// engine has no content scale), the decoded RGBA pixels when the picture was decoded (PNG and JPEG;
// GIF gives the size only), and its sampling parameters. The GL backend uploads the pixels at the
// first draw and again after they change (the revision counts changes); a texture that is gone
// drops its GL copy.
//
// TextureCache is one per process, not owned by the Director: reach it with TextureCache::getInstance()
// (destroyInstance drops it, for tests). Its promises:
// - Keys are full paths: a name is resolved through FileUtils::fullPathForFilename (an absolute path is
//   taken as it is); look-ups accept the name or the full path. A missing file gives null and a log line.
//   A name of a cached texture is not resolved again until the search roots change: a file put into
//   an earlier root, or taken away, meanwhile is not seen for it.
// - addImage decodes on the calling (main) thread; adding a file that is cached gives the cached texture.
// - addImageAsync decodes on the cache's worker thread and delivers on the main thread through the
//   scheduler's posted-function queue, so the call-back runs in a later frame, never inside the call.
//   A file that is already cached is delivered at once, inside the call. Several requests of one file
//   decode it once and their call-backs run in request order. A file that cannot be loaded is delivered
//   as null (with a log line), so a caller that counts completions is never left waiting.
// - unbindImageAsync(name) drops the call-backs still pending for that file (the decode may still
//   finish and cache the texture), so a completion never reaches an object that is gone.
// - removeUnusedTextures drops every texture that only the cache holds.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/map.h"
#include "engine/base/ref.h"

namespace engine {

class Image;
class Scheduler;

// Pixel layout a texture or render target was asked for; recorded (pixels are kept as RGBA 8888).
enum class PixelFormat { AUTO, RGBA8888, RGB888, RGBA4444, RGB565, A8 };

enum class TextureFilter { NEAREST, LINEAR };
enum class TextureWrap { CLAMP_TO_EDGE, REPEAT, MIRRORED_REPEAT };

// Sampling parameters of a texture.
struct TexParams {
    TextureFilter minFilter = TextureFilter::LINEAR;
    TextureFilter magFilter = TextureFilter::LINEAR;
    TextureWrap wrapS = TextureWrap::CLAMP_TO_EDGE;
    TextureWrap wrapT = TextureWrap::CLAMP_TO_EDGE;

    bool operator==(const TexParams& o) const {
        return minFilter == o.minFilter && magFilter == o.magFilter && wrapS == o.wrapS && wrapT == o.wrapT;
    }
};

class Texture2D : public Ref {
  public:
    Texture2D();
    ~Texture2D() override;

    // Takes the size (and pixels, when decoded) of `image`; false for an empty image.
    bool initWithImage(const Image* image);
    // A texture of `width` x `height` RGBA pixels (rows top to bottom); false when the sizes do not match.
    bool initWithData(std::vector<uint8_t> rgba, int width, int height);

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    Size getContentSizeInPixels() const { return Size(float(m_pixelsWide), float(m_pixelsHigh)); }
    // The size in points; equal to the size in pixels.
    Size getContentSize() const { return getContentSizeInPixels(); }
    // Whether decoded pixels are held (PNG and generated textures).
    bool hasPixels() const { return !m_pixels.empty(); }
    // RGBA pixels, rows top to bottom; empty when the picture was not decoded.
    const std::vector<uint8_t>& getPixels() const { return m_pixels; }
    // Replaces the pixels with one colour (render targets); does nothing when the sizes are unknown.
    void fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    void setTexParameters(const TexParams& params) { m_params = params; }
    const TexParams& getTexParameters() const { return m_params; }
    // Linear filtering, keeping the wrap modes.
    void setAntiAliasTexParameters();
    // Nearest filtering, keeping the wrap modes.
    void setAliasTexParameters();
    bool hasPremultipliedAlpha() const { return true; }

    // A number no other texture of the process has, and how many times the pixels were replaced.
    uint64_t getSerial() const { return m_serial; }
    unsigned getRevision() const { return m_revision; }

    // The cache key (full path) this texture was loaded from; empty for generated textures.
    const std::string& getPath() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }

  private:
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    std::vector<uint8_t> m_pixels;
    TexParams m_params;
    std::string m_path;
    uint64_t m_serial;
    unsigned m_revision = 0;
};

class TextureCache {
  public:
    using AsyncCallback = std::function<void(Texture2D*)>;

    // The one instance, created at first use.
    static TextureCache* getInstance();
    // Stops the worker (waiting for a decode in progress), forgets pending call-backs and drops every
    // texture; the next getInstance starts empty.
    static void destroyInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of `name`, loaded now when not cached; null (and a log line) when it cannot be loaded.
    Texture2D* addImage(const std::string& name);
    // Caches `image` under `key` (replacing what was there); null for an empty image.
    Texture2D* addImage(const Image* image, const std::string& key);
    // Loads `name` on the worker thread; `callback` gets the texture (or null) on the main thread.
    void addImageAsync(const std::string& name, AsyncCallback callback);
    // Drops the pending call-backs of `name`.
    void unbindImageAsync(const std::string& name);
    // Drops every pending call-back.
    void unbindAllImageAsync();
    // Blocks until the worker has nothing left to decode (tests); the call-backs still wait for a frame.
    void waitForQueuedLoads();

    // The cached texture of a name or full path, or null.
    Texture2D* getTextureForKey(const std::string& key) const;
    // The key under which `texture` is cached, or "".
    std::string getTextureFilePath(const Texture2D* texture) const;
    void removeTexture(Texture2D* texture);
    // Also decodes again a file of that key being decoded: its call-backs get the file as it is now.
    void removeTextureForKey(const std::string& key);
    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }

  private:
    struct AsyncLoader;

    TextureCache();
    ~TextureCache();
    std::string keyFor(const std::string& name) const;
    void onDecoded(const std::string& key, unsigned long decode, std::shared_ptr<Image> image);

    Map<std::string, Texture2D*> m_textures;
    // Keys of names resolved to cached textures, under the roots of version m_namesVersion.
    mutable std::unordered_map<std::string, std::string> m_keyOfName;
    mutable unsigned long m_namesVersion = 0;
    // The worker, its queue and the call-backs waiting per key; created at the first async load.
    std::unique_ptr<AsyncLoader> m_loader;
};

}  // namespace engine
