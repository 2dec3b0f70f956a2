#pragma once
// SpriteBlurer: renders a blurred copy of a sprite into an off-screen texture of the sprite's size.

namespace engine {
class RenderTexture;
class Sprite;
}  // namespace engine

// A render texture holding `source` drawn through the blur shader (see SpriteBlur), upside down as a
// target's rows run bottom to top, on transparent black; null (with a log line) when the blurred
// sprite cannot be made or has no area.
engine::RenderTexture* SpriteBlurer(engine::Sprite* source, float blurRadius, float sampleNum);
