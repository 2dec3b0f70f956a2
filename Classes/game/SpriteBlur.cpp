/*
 * Makes a sprite that takes over another sprite's frame and draws it through a blur program. The
 * two blur values live both in the fields and in the program state: the setters write both, and
 * initGLProgram copies the fields into whatever state it has just made. That is why a program
 * rebuilt after the renderer is recreated blurs with the latest values.
 */
#include "game/SpriteBlur.h"

#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_program_state.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/storage/file_utils.h"

using namespace engine;

namespace {

constexpr const char* kBlurShader = "glsl/blur.fsh";

}  // namespace

SpriteBlur* SpriteBlur::create(Sprite* source, float blurRadius, float sampleNum) {
    if (!source) {
        log("SpriteBlur: no source sprite");
        return nullptr;
    }
    // The values go in through the constructor because initGLProgram reads them while the sprite
    // is still being initialised.
    auto* blur = new SpriteBlur(blurRadius, sampleNum);
    if (!blur->initWithSpriteFrame(source->getSpriteFrame())) {
        // A failed initialisation deletes the object directly, as it has not been handed to the
        // autorelease pool yet.
        delete blur;
        return nullptr;
    }
    blur->autorelease();
    return blur;
}

SpriteBlur::~SpriteBlur() = default;

bool SpriteBlur::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Sprite::initWithTexture(texture, rect)) return false;
    auto* listener = EventListenerCustom::create(kEventRendererRecreated,
                                                 [this](EventCustom* event) { onRendererRecreated(event); });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return initGLProgram();
}

bool SpriteBlur::initGLProgram() {
    const std::string fragment = FileUtils::getInstance()->getStringFromFile(kBlurShader);
    GLProgram* program = GLProgram::createWithByteArrays(kPositionTextureColorNoMVPVert, fragment);
    if (!program) {
        log("SpriteBlur: cannot build the blur program from '%s'", kBlurShader);
        return false;
    }
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(program);
    setGLProgramState(state);
    // The texture is dereferenced just below, so the sprite's own initialisation has to come
    // before this method.
    const Texture2D* texture = getTexture();
    state->setUniformVec2("resolution",
                          Vec2(float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
    state->setUniformFloat("blurRadius", blurRadius);
    state->setUniformFloat("sampleNum", sampleNum);
    return true;
}

void SpriteBlur::setBlurRadius(float radius) {
    // The field is set even while there is no program state; the next initGLProgram then applies
    // it.
    blurRadius = radius;
    if (GLProgramState* state = getGLProgramState()) state->setUniformFloat("blurRadius", radius);
}

void SpriteBlur::setBlurSampleNum(float num) {
    sampleNum = num;
    if (GLProgramState* state = getGLProgramState()) state->setUniformFloat("sampleNum", num);
}

void SpriteBlur::onRendererRecreated(EventCustom*) {
    // Dropped before the rebuild, so that a failed initGLProgram does not leave the sprite holding
    // a state of the old program.
    setGLProgramState(nullptr);
    initGLProgram();
}
