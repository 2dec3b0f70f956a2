#pragma once
// ImageView: a widget that shows one image (a file or a sprite frame).
//
// Promises:
// - The content size is the image's size, unless scale9 is on, in which case a size set by hand
//   stretches the image; the scale9 flag and cap insets are recorded for the renderer to come.
// - Loading a missing image logs and leaves the view without an image (content size kept).
// - Not touch-enabled by default.

#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

class ImageView : public Widget {
  public:
    static ImageView* create();
    static ImageView* create(const std::string& image, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    std::string getDescription() const override { return "ImageView"; }

    void loadTexture(const std::string& image, TextureResType type = TextureResType::LOCAL);
    // The name last loaded ("" for none).
    const std::string& getTextureFile() const { return m_image.file; }
    TextureResType getTextureResType() const { return m_image.type; }
    // The sprite that shows the image, or null.
    Sprite* getRenderer() const { return m_image.sprite; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }

    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore) override;

  protected:
    ImageView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

  private:
    void fitImage();

    ImageSlot m_image;
    bool m_scale9 = false;
    Rect m_capInsets;
};

}  // namespace engine::ui
