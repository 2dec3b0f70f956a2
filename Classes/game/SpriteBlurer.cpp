/*
 * Makes a temporary blurred sprite, fits it to a texture of its own size and draws it there once,
 * outside the scene.
 */
#include "game/SpriteBlurer.h"

#include "engine/base/log.h"
#include "engine/render/render_texture.h"
#include "game/SpriteBlur.h"

using namespace engine;

RenderTexture* SpriteBlurer(Sprite* source, float blurRadius, float sampleNum) {
    SpriteBlur* blur = SpriteBlur::create(source, blurRadius, sampleNum);
    if (!blur) return nullptr;
    blur->setRotationSkewX(180);
    const Size size = blur->getContentSize();
    // Half the size puts the sprite's middle on the texture's middle: a 100 x 60 sprite goes to
    // (50, 30).
    blur->setPosition(size.width / 2, size.height / 2);
    RenderTexture* target = RenderTexture::create(int(size.width), int(size.height));
    if (!target) {
        log("SpriteBlurer: no texture for a sprite of %.1f x %.1f", size.width, size.height);
        return nullptr;
    }
    target->beginWithClear(0, 0, 0, 0);
    blur->visit(target->getRenderer(), AffineTransform::IDENTITY);
    target->end();
    return target;
}
