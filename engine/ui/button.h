#pragma once
// Button: a touch-enabled widget with a normal, a pressed and a disabled image and an optional title.
//
// Promises:
// - The content size is the normal image's size (unless scale9 is on and a size was set by hand);
//   without a normal image it is the title's size.
// - The image shown: the disabled image while the button is disabled or not bright (the normal one
//   when no disabled image is loaded), the pressed image while a touch holds it (the normal one when
//   none is loaded), else the normal image.
// - With the pressed zoom on, the shown image and the title grow to 1 + zoomScale while pressed and
//   come back when released.
// - A missing image logs and leaves that state without an image; the button still works.
// - The title is a label centred on the button, created at the first title call.

#include <string>

#include "engine/ui/widget.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace engine::ui {

class Button : public Widget {
  public:
    static constexpr float kDefaultZoomScale = 0.1f;

    static Button* create();
    // A button of the three images (empty names for none).
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;
    std::string getDescription() const override { return "Button"; }

    // --- images
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    // The names of the images as last loaded ("" for none).
    const std::string& getNormalTextureFile() const { return m_normal.file; }
    const std::string& getPressedTextureFile() const { return m_pressed.file; }
    const std::string& getDisabledTextureFile() const { return m_disabled.file; }
    // The sprites of the three states (null when not loaded).
    Sprite* getRendererNormal() const { return m_normal.sprite; }
    Sprite* getRendererClicked() const { return m_pressed.sprite; }
    Sprite* getRendererDisabled() const { return m_disabled.sprite; }
    // The sprite shown now, or null.
    Sprite* getShownRenderer() const { return m_shown; }
    // Scale9 stretching is recorded; with it on the images stretch to a size set by hand.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }

    // --- pressed zoom
    void setPressedActionEnabled(bool enabled) { m_pressedAction = enabled; }
    bool isPressedActionEnabled() const { return m_pressedAction; }
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }

    // --- title
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& font);
    const std::string& getTitleFontName() const { return m_titleFontName; }
    // The title label, or null before any title call.
    Label* getTitleRenderer() const { return m_title; }

    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore) override;

  protected:
    Button() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

  private:
    void loadState(ImageSlot& slot, const std::string& name, TextureResType type);
    Label* titleLabel();
    void show(Sprite* sprite, bool zoomed);
    void adaptSize();
    void layoutRenderers();

    ImageSlot m_normal, m_pressed, m_disabled;
    Sprite* m_shown = nullptr;
    bool m_zoomed = false;
    Label* m_title = nullptr;  // owned through the renderer list
    std::string m_titleFontName;
    bool m_scale9 = false;
    Rect m_capInsets;
    bool m_pressedAction = false;
    float m_zoomScale = kDefaultZoomScale;
};

}  // namespace engine::ui
