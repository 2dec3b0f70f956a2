/*
 * Draws a panel's colour or image background and clips its contents on request. The colour is
 * built as a quad in draw, while the image is a sprite refitted whenever the content size changes.
 * Clipping has two separate sides: visit wraps drawing in a scissor pair, and
 * clipContainsWorldPoint answers hit tests.
 */
#include "engine/ui/layout.h"

#include "engine/render/sprite.h"
#include "engine/scene/renderer.h"

namespace engine::ui {

Layout* Layout::create() {
    return createWithInit(new Layout());
}

bool Layout::init() {
    if (!Widget::init()) return false;
    // With this anchor the layout's position is that of its lower left corner.
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    m_color = start;
    m_endColor = end;
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type) {
    loadImage(m_image, file, type, 0, "Layout");
    // After a failed load or a removal there is no sprite to show or fit.
    if (!m_image.sprite) return;
    m_image.sprite->setVisible(true);
    fitBackGroundImage();
}

void Layout::removeBackGroundImage() {
    setBackGroundImage("");
}

void Layout::fitBackGroundImage() {
    Sprite* sprite = m_image.sprite;
    if (!sprite) return;
    const Size& image = sprite->getContentSize();
    sprite->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    // An image with no width or height keeps its scale, which avoids dividing by zero.
    if (image.width > 0 && image.height > 0)
        sprite->setScale(getContentSize().width / image.width, getContentSize().height / image.height);
}

void Layout::setContentSize(const Size& size) {
    // The base stores the size first, since the fit reads it back.
    Widget::setContentSize(size);
    fitBackGroundImage();
}

bool Layout::clipContainsWorldPoint(const Vec2& worldPoint) const {
    // Testing in local space keeps the hit area exact for a rotated layout, where the scissor uses
    // the larger bounding box.
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Without clipping, pixels or visibility no scissor is opened, so the early return leaves no
    // pair unbalanced.
    if (!m_clipping || !renderer.drawsPixels() || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // Widget::visit takes the parent's transform, so the layout's own is added here just to place
    // the scissor rectangle.
    const AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    renderer.beginScissor(this, toWorld.apply(Rect(0, 0, getContentSize().width, getContentSize().height)));
    Widget::visit(renderer, parentToWorld);
    renderer.endScissor(this);
}

// The colour's opacity is scaled by the displayed opacity and rounded down: 128 with 127 gives 128
// * 127 / 255 = 63.
void Layout::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (m_colorType != BackGroundColorType::NONE) {
        if (GpuDraw* gpu = renderer.addDraw(this, "LayoutColor", 4, nodeToWorld)) {
            // A gradient runs from the start colour at the top to the end colour at the bottom.
            const uint8_t opacity = uint8_t(m_colorOpacity * getDisplayedOpacity() / 255);
            const Color4B top = premultiplied(m_color, opacity);
            const Color4B bottom =
                premultiplied(m_colorType == BackGroundColorType::GRADIENT ? m_endColor : m_color, opacity);
            const float w = getContentSize().width, h = getContentSize().height;
            // Corners run from the lower left, counterclockwise in local space, and are already in
            // world coordinates. For SOLID, top and bottom hold the same colour.
            const DrawVertex quad[4] = {{nodeToWorld.apply(Vec2(0, 0)), bottom},
                                        {nodeToWorld.apply(Vec2(w, 0)), bottom},
                                        {nodeToWorld.apply(Vec2(w, h)), top},
                                        {nodeToWorld.apply(Vec2(0, h)), top}};
            appendQuad(gpu->triangles, quad);
        }
    }
    Widget::draw(renderer, nodeToWorld);
}

Widget* Layout::createCloneInstance() const {
    return createWithInit(new Layout());
}

void Layout::copySpecialProperties(const Widget* model) {
    const auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout) return;
    m_colorType = layout->m_colorType;
    m_color = layout->m_color;
    m_endColor = layout->m_endColor;
    m_colorOpacity = layout->m_colorOpacity;
    m_imageScale9 = layout->m_imageScale9;
    // Fits the image to the clone's current size; a later setContentSize fits it again.
    setBackGroundImage(layout->m_image.file, layout->m_image.type);
    m_clipping = layout->m_clipping;
    m_layoutType = layout->m_layoutType;
}

}  // namespace engine::ui
