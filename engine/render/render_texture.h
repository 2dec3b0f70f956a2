#pragma once
// RenderTexture: an off-screen target. Between begin() and end(), visiting nodes into getRenderer()
// records a nested draw there instead of on the screen; the texture and the sprite that shows it are
// children of the node (the sprite is centred on the node's position and flipped vertically, as a
// target's rows run bottom to top).
//
// With a GL device current when the target is made, the target is a framebuffer object (colour
// texture and an 8-bit stencil): clearing clears it, end() draws the recording into it, the sprite
// shows it, and newImage and saveToFile read its pixels back. Without one nothing is rasterised and
// the pixels are a flat fill of the last clear colour (transparent black at first). saveToFile
// writes PNG data, whatever the file name's extension, through a temporary file renamed into place;
// a relative name is put in the writable path.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/renderer.h"

namespace engine {

class GLFramebuffer;
class Image;
class Sprite;

class RenderTexture : public Node {
  public:
    using SaveCallback = std::function<void(RenderTexture*, const std::string& path)>;

    // A target of `width` x `height` pixels; null when a size is not positive or too large.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 unsigned int depthStencilFormat = 0);
    ~RenderTexture() override;

    bool initWithWidthAndHeight(int width, int height, PixelFormat format, unsigned int depthStencilFormat);

    // Starts recording, keeping the pixels.
    void begin();
    // Starts recording after clearing to the colour (components 0..1).
    void beginWithClear(float r, float g, float b, float a);
    // Ends recording; the nested draw stays readable until the next begin.
    void end();
    bool isRecording() const { return m_recording; }
    // Fills the pixels with the colour (components 0..1) at once.
    void clear(float r, float g, float b, float a);
    const Color4F& getClearColor() const { return m_clearColor; }

    // Where nodes are visited while recording, and what the last recording holds. The commands' node
    // pointers are valid only while those nodes live.
    Renderer& getRenderer() { return m_renderer; }
    const Renderer& getRenderer() const { return m_renderer; }
    Sprite* getSprite() const { return m_sprite; }
    Texture2D* getTexture() const;
    PixelFormat getPixelFormat() const { return m_format; }
    unsigned int getDepthStencilFormat() const { return m_depthStencilFormat; }

    // A new image of the pixels (the caller releases it); null when there are none.
    Image* newImage() const;
    // Writes the pixels as PNG to `fileName`; `callback` gets the full path after a successful write.
    // False, with a log line, when writing fails.
    bool saveToFile(const std::string& fileName, bool isRGBA = true, SaveCallback callback = nullptr);

    std::string getDescription() const override { return "RenderTexture"; }

  protected:
    RenderTexture() = default;

  private:
    Sprite* m_sprite = nullptr;
    std::unique_ptr<GLFramebuffer> m_framebuffer;
    PixelFormat m_format = PixelFormat::RGBA8888;
    unsigned int m_depthStencilFormat = 0;
    Color4F m_clearColor{0, 0, 0, 0};
    bool m_recording = false;
    Renderer m_renderer;
};

}  // namespace engine
