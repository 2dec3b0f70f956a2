// Sprite sheets: the frames of any sheet file over a real picture, each one made into a sprite.
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "fuzz/support/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::harness();
    fuzzing::copyShippedResource("res/snsHeads.png");
    fuzzing::writeResource("res/fuzz.plist", data, size);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile("res/fuzz.plist", "res/snsHeads.png");
    cache->addSpriteFramesWithFile("res/fuzz.plist");
    for (const char* name : {"", "a", "a.png", "head_1.png", "0"}) {
        if (engine::SpriteFrame* frame = cache->findSpriteFrame(name)) {
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
            if (sprite) (void)sprite->getContentSize();
        }
    }
    cache->removeSpriteFramesFromFile("res/fuzz.plist");
    engine::SpriteFrameCache::destroyInstance();
    // A frame empties the autorelease pool.
    fuzzing::harness().frame();
    return 0;
}
