#pragma once
// Layout: a widget that holds other widgets (a panel), with an optional colour or image background
// and optional clipping.
//
// Promises:
// - The background colour (solid, or a gradient of two colours) fills the content rectangle and
//   draws one command of kind "LayoutColor" of 4 vertices; a background image is a sprite stretched
//   over the content rectangle, drawn before the children.
// - With clipping on, widgets inside are not hit where they lie outside the layout's rectangle, and
//   while a backend draws, the children are drawn only inside it (a scissor pair around them, with
//   the rectangle's bounding box in world coordinates).
// - The layout type (absolute, vertical, horizontal, relative) is recorded for tools: children keep
//   the positions they are given.
// - A layout is not touch-enabled unless asked, so a panel lets touches through by default.

#include <string>

#include "engine/ui/widget.h"

namespace engine::ui {

class Layout : public Widget, public ClippingArea {
  public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };

    static Layout* create();
    bool init() override;
    std::string getDescription() const override { return "Layout"; }

    void setBackGroundColorType(BackGroundColorType type) { m_colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return m_colorType; }
    // A solid colour (the type becomes SOLID only through setBackGroundColorType).
    void setBackGroundColor(const Color3B& color) { m_color = color; }
    // The two ends of a gradient.
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundColor() const { return m_color; }
    const Color3B& getBackGroundEndColor() const { return m_endColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { m_colorOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return m_colorOpacity; }
    // A picture under the children; an empty name removes it. Logs when it cannot be loaded.
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageFile() const { return m_image.file; }
    void removeBackGroundImage();
    void setBackGroundImageScale9Enabled(bool enabled) { m_imageScale9 = enabled; }
    bool isBackGroundImageScale9Enabled() const { return m_imageScale9; }

    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const { return m_clipping; }
    void setLayoutType(Type type) { m_layoutType = type; }
    Type getLayoutType() const { return m_layoutType; }

    void setContentSize(const Size& size) override;
    bool clipsDescendants() const override { return m_clipping; }
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    bool clipContainsWorldPoint(const Vec2& worldPoint) const override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Layout() { m_ownVisit = true; }
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

  private:
    void fitBackGroundImage();

    BackGroundColorType m_colorType = BackGroundColorType::NONE;
    Color3B m_color, m_endColor;
    uint8_t m_colorOpacity = 255;
    ImageSlot m_image;
    bool m_imageScale9 = false;
    bool m_clipping = false;
    Type m_layoutType = Type::ABSOLUTE;
};

}  // namespace engine::ui
