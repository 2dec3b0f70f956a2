/*
 * Sets up window-sized layers and draws the coloured ones as one rectangle. LayerColor's set-up
 * paths all end in the initWithColor that takes a size, which runs the plain layer set-up and then
 * overrides its size. The fill is kept in the node's own colour and opacity.
 */
#include "engine/scene/layer.h"

#include "engine/scene/director.h"
#include "engine/scene/renderer.h"

namespace engine {

Layer* Layer::create() {
    return createWithInit(new Layer());
}

bool Layer::init() {
    // With the anchor ignored, position, scale and rotation work from the bottom-left corner.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() {
    return createWithInit(new LayerColor());
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color)) return static_cast<LayerColor*>(layer->autorelease());
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) return static_cast<LayerColor*>(layer->autorelease());
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The call is qualified because a plain init() would dispatch to LayerColor::init and recurse
    // without end.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (GpuDraw* gpu = renderer.addDraw(this, "LayerColor", 4, nodeToWorld))
        appendRect(gpu->triangles, Rect(Vec2::ZERO, getContentSize()), nodeToWorld,
                   premultiplied(getDisplayedColor(), getDisplayedOpacity()));
}

// With a fill opacity of 128 under a parent passing on 255, a cascading child of opacity 200 shows
// 200 * 255 / 255 = 200, not 200 * 128 / 255 = 100.
uint8_t LayerColor::opacityForChildren() const {
    const Node* parent = getParent();
    return parent ? parent->opacityForChildren() : 255;
}

Color3B LayerColor::colorForChildren() const {
    const Node* parent = getParent();
    return parent ? parent->colorForChildren() : Color3B::WHITE;
}

}  // namespace engine
