// Placeholder definitions so the headers link while the module is written.
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"

namespace engine {

// The argument is not read and the image stays as it was; the false result is the only signal to
// the caller.
bool Image::initWithImageFile(const std::string&) {
    return false;
}
bool Image::initWithImageData(const unsigned char*, size_t) {
    return false;
}
bool Image::initWithRawData(std::vector<uint8_t>, int, int) {
    return false;
}
// Answers 0 for any coordinates, inside or outside the image, so the result says nothing about
// whether a pixel exists.
uint32_t Image::getPixel(int, int) const {
    return 0;
}
// Writes no file, and returns false so the caller does not count on one.
bool Image::saveToFile(const std::string&, bool) const {
    return false;
}
Image::Format Image::detectFormat(const unsigned char*, size_t) {
    return Format::UNKNOWN;
}

// Takes nothing from the image, not even its size, so a null pointer is as good as any other here.
bool Texture2D::initWithImage(const Image*) {
    return false;
}
bool Texture2D::initWithData(std::vector<uint8_t>, int, int) {
    return false;
}
void Texture2D::fill(uint8_t, uint8_t, uint8_t, uint8_t) {}
void Texture2D::setAntiAliasTexParameters() {}
void Texture2D::setAliasTexParameters() {}

// Completes the nested type with an empty body. It stands ahead of the constructor and destructor
// because a smart pointer to it could not be destroyed while the type is incomplete.
struct TextureCache::AsyncLoader {};
TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;
// The function-local static is built on the first call and lives until the program exits, so each
// call returns the same address.
TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}
// The instance has static storage and cannot be deleted, so pointers from getInstance stay valid
// after this call.
void TextureCache::destroyInstance() {}
// Null for any path, and nothing is stored, which agrees with getTextureForKey finding no key.
Texture2D* TextureCache::addImage(const std::string&) {
    return nullptr;
}
Texture2D* TextureCache::addImage(const Image*, const std::string&) {
    return nullptr;
}
// Drops the callback without calling it, so code that waits for it would wait forever.
void TextureCache::addImageAsync(const std::string&, AsyncCallback) {}
void TextureCache::unbindImageAsync(const std::string&) {}
void TextureCache::unbindAllImageAsync() {}
// Returns at once, since addImageAsync queues nothing.
void TextureCache::waitForQueuedLoads() {}
Texture2D* TextureCache::getTextureForKey(const std::string&) const {
    return nullptr;
}
std::string TextureCache::getTextureFilePath(const Texture2D*) const {
    return "";
}
void TextureCache::removeTexture(Texture2D*) {}
void TextureCache::removeTextureForKey(const std::string&) {}
void TextureCache::removeUnusedTextures() {}
void TextureCache::removeAllTextures() {}

// The factories of SpriteFrame all give null, so a caller must test the result before using it.
SpriteFrame* SpriteFrame::create(const std::string&, const Rect&) {
    return nullptr;
}
SpriteFrame* SpriteFrame::create(const std::string&, const Rect&, bool, const Vec2&, const Size&) {
    return nullptr;
}
SpriteFrame* SpriteFrame::createWithTexture(Texture2D*, const Rect&) {
    return nullptr;
}
SpriteFrame* SpriteFrame::createWithTexture(Texture2D*, const Rect&, bool, const Vec2&, const Size&) {
    return nullptr;
}
SpriteFrame::~SpriteFrame() = default;
bool SpriteFrame::initWithTexture(Texture2D*, const Rect&, bool, const Vec2&, const Size&) {
    return false;
}
void SpriteFrame::setTexture(Texture2D*) {}
// Gives null rather than a copy, even when called on an existing frame.
SpriteFrame* SpriteFrame::clone() const {
    return nullptr;
}

// Same pattern as TextureCache::getInstance: built on first use, and unaffected by
// destroyInstance.
SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}
void SpriteFrameCache::destroyInstance() {}
void SpriteFrameCache::addSpriteFramesWithFile(const std::string&) {}
void SpriteFrameCache::addSpriteFramesWithFile(const std::string&, const std::string&) {}
void SpriteFrameCache::addSpriteFramesWithFile(const std::string&, Texture2D*) {}
// Stays false right after addSpriteFramesWithFile for the same file, because adding records
// nothing.
bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string&) const {
    return false;
}
void SpriteFrameCache::addSpriteFrame(SpriteFrame*, const std::string&) {}
// Misses for any name, including one just passed to addSpriteFrame.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string&) const {
    return nullptr;
}
void SpriteFrameCache::removeSpriteFrameByName(const std::string&) {}
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string&) {}
void SpriteFrameCache::removeUnusedSpriteFrames() {}
void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D*) {}
void SpriteFrameCache::removeSpriteFrames() {}

Sprite::Sprite() = default;
Sprite::~Sprite() = default;
// The one factory of Sprite here that makes an object; the others return null without constructing
// anything.
Sprite* Sprite::create() {
    return createWithInit(new Sprite());
}
Sprite* Sprite::create(const std::string&) {
    return nullptr;
}
Sprite* Sprite::create(const std::string&, const Rect&) {
    return nullptr;
}
Sprite* Sprite::createWithTexture(Texture2D*) {
    return nullptr;
}
Sprite* Sprite::createWithTexture(Texture2D*, const Rect&, bool) {
    return nullptr;
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame*) {
    return nullptr;
}
Sprite* Sprite::createWithSpriteFrameName(const std::string&) {
    return nullptr;
}
// Succeeds with no work to do, unlike the initialisers below, which take a source and return
// false.
bool Sprite::init() {
    return true;
}
bool Sprite::initWithFile(const std::string&) {
    return false;
}
bool Sprite::initWithFile(const std::string&, const Rect&) {
    return false;
}
bool Sprite::initWithTexture(Texture2D*) {
    return false;
}
bool Sprite::initWithTexture(Texture2D*, const Rect&) {
    return false;
}
bool Sprite::initWithTexture(Texture2D*, const Rect&, bool) {
    return false;
}
bool Sprite::initWithSpriteFrame(SpriteFrame*) {
    return false;
}
bool Sprite::initWithSpriteFrameName(const std::string&) {
    return false;
}
// The setters from here on discard their argument, so getSpriteFrame and getGLProgram still return
// null afterwards.
void Sprite::setTexture(Texture2D*) {}
void Sprite::setTexture(const std::string&) {}
void Sprite::setTextureRect(const Rect&) {}
void Sprite::setTextureRect(const Rect&, bool, const Size&) {}
void Sprite::setSpriteFrame(SpriteFrame*) {}
void Sprite::setSpriteFrame(const std::string&) {}
SpriteFrame* Sprite::getSpriteFrame() const {
    return nullptr;
}
// False even for a frame just passed to setSpriteFrame.
bool Sprite::isFrameDisplayed(const SpriteFrame*) const {
    return false;
}
void Sprite::setGLProgramState(GLProgramState*) {}
void Sprite::setGLProgram(GLProgram*) {}
GLProgram* Sprite::getGLProgram() const {
    return nullptr;
}
// Adds no command to the renderer, so a sprite leaves no trace in the frame.
void Sprite::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
