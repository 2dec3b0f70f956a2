#pragma once
// SpriteBlur: a sprite drawn through the blur shader "glsl/blur.fsh" (with the engine's
// position-texture-colour vertex shader without a model-view-projection matrix). The shader gets the
// texture's size in pixels as "resolution" and the sprite's "blurRadius" and "sampleNum"; the program
// is rebuilt when the drawing context is recreated. Main thread only.

#include "engine/render/sprite.h"

namespace engine {
class EventCustom;
}

class SpriteBlur : public engine::Sprite {
  public:
    // A blurred copy of `source`'s sprite frame; null (with a log line) for a null source, a source
    // without a frame, or a shader that cannot be built.
    static SpriteBlur* create(engine::Sprite* source, float blurRadius, float sampleNum);
    ~SpriteBlur() override;

    // The sprite's own initialisation, then the blur program; false when either fails.
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) override;
    // Builds the blur program, gives its state to the sprite and sets the three values; false (with a
    // log line) when the shader is missing or empty, leaving the sprite's program as it was.
    bool initGLProgram();
    // Stores the radius, in pixels, and passes it to the shader.
    void setBlurRadius(float radius);
    // Stores the number of samples on each side of a pixel and passes it to the shader.
    void setBlurSampleNum(float num);

    std::string getDescription() const override { return "SpriteBlur"; }

    // The values the shader blurs with.
    float blurRadius = 0;
    float sampleNum = 0;

  protected:
    SpriteBlur(float radius, float num) : blurRadius(radius), sampleNum(num) {}

  private:
    // The drawing context was recreated: the old program is gone.
    void onRendererRecreated(engine::EventCustom* event);
};
