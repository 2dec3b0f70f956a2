#pragma once
// Layer: a full-screen node (the design size) positioned by its bottom-left corner; LayerColor: a
// layer filled with one colour. A colour layer's colour and opacity are its fill's: its children
// show what the layer's own parent passes on, so a dimming backdrop does not dim the dialog on it.

#include "engine/scene/node.h"

namespace engine {

class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;
    std::string getDescription() const override { return "Layer"; }

  protected:
    Layer() = default;
};

class LayerColor : public Layer {
  public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    std::string getDescription() const override { return "LayerColor"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    uint8_t opacityForChildren() const override;
    Color3B colorForChildren() const override;

  protected:
    LayerColor() = default;
};

}  // namespace engine
