/*
 * Exercises the texture cache through the render harness: a name is turned into a full path, its
 * picture is decoded once and shared, and the entry is dropped by key, by pointer or when nothing
 * else holds it. A synchronous load returns the texture itself, while an asynchronous one is
 * decoded by a worker and reported through a callback. Those tests therefore wait for the worker
 * and then run a frame, in that order. The tests work on one global cache, and some write pictures
 * into the harness's folders, where a file can stand in front of a fixture of the same name.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/storage/file_utils.h"
#include "tests/engine/render/render_test.h"

namespace {

using engine::Size;
using engine::Texture2D;
using engine::TextureCache;

class TextureCacheTest : public render_tests::RenderTest {
  protected:
    // Asks for the instance on each call; a pointer kept in a field would dangle after
    // destroyInstance().
    TextureCache* cache() { return TextureCache::getInstance(); }

    // Lets the worker finish what it was given, then runs one frame to deliver it.
    void deliver() {
        // With the two steps swapped, the frame could pass while a picture is still being decoded,
        // and its callback would not have run when the test checks it.
        cache()->waitForQueuedLoads();
        harness().frame();
    }
};

TEST_F(TextureCacheTest, AddImageResolvesTheNameAndCachesByFullPath) {
    Texture2D* texture = cache()->addImage("box_40x30.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 40);
    EXPECT_EQ(texture->getPixelsHigh(), 30);
    EXPECT_EQ(texture->getContentSize(), Size(40, 30));
    EXPECT_TRUE(texture->hasPixels());
    EXPECT_EQ(texture->getPath(), render_tests::fixture("box_40x30.png"));
    EXPECT_EQ(cache()->addImage("box_40x30.png"), texture);
    // The short name and the full path lead to one entry, which is why the count below is 1 after
    // three loads.
    EXPECT_EQ(cache()->addImage(render_tests::fixture("box_40x30.png")), texture);
    EXPECT_EQ(cache()->getTextureForKey("box_40x30.png"), texture);
    EXPECT_EQ(cache()->getTextureForKey(texture->getPath()), texture);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
}

// A name of a cached texture is resolved again only when the roots change, or once its texture has
// left the cache.
TEST_F(TextureCacheTest, ANameIsResolvedAgainWhenTheRootsChangeOrItsTextureLeft) {
    Texture2D* fixture = cache()->addImage("box_40x30.png");
    ASSERT_NE(fixture, nullptr);
    std::ifstream gray(std::string(PLATECUT_FIXTURES) + "/render/gray_5x7.png", std::ios::binary);
    // Puts a 5x7 picture under the fixture's name into a root that is searched earlier. The next
    // load still returns the 40x30 texture, because the name's earlier resolution is remembered.
    const std::string front = harness().resources().write(
        "box_40x30.png", std::string(std::istreambuf_iterator<char>(gray), std::istreambuf_iterator<char>()));
    EXPECT_EQ(cache()->addImage("box_40x30.png"), fixture) << "the roots are as they were";

    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Setting the very same list is enough to count as a change of roots: the remembered
    // resolution is dropped and the search now stops at the 5x7 file.
    files->setSearchPaths(files->getSearchPaths());
    Texture2D* shadowing = cache()->addImage("box_40x30.png");
    ASSERT_NE(shadowing, nullptr);
    EXPECT_EQ(shadowing->getPixelsWide(), 5);
    EXPECT_EQ(cache()->getTextureForKey("box_40x30.png"), shadowing);

    // Both steps are needed: removing the texture makes the cache forget where the name led, and
    // deleting the file lets the search go on to the fixtures. The 40x30 texture stayed cached
    // under its own path throughout, so the same pointer comes back.
    cache()->removeTexture(shadowing);
    ASSERT_EQ(std::remove(front.c_str()), 0);
    EXPECT_EQ(cache()->addImage("box_40x30.png"), fixture) << "found again in the fixtures' root";
}

TEST_F(TextureCacheTest, SizesComeFromTheContentWhateverTheName) {
    EXPECT_EQ(cache()->addImage("picture_png_inside.jpg")->getContentSize(), Size(40, 30));
    Texture2D* jpeg = cache()->addImage("photo_17x9.jpg");
    EXPECT_EQ(jpeg->getContentSize(), Size(17, 9));
    EXPECT_TRUE(jpeg->hasPixels());
    EXPECT_EQ(cache()->addImage("anim_21x13.gif")->getContentSize(), Size(21, 13));
}

TEST_F(TextureCacheTest, MissingFileGivesNullAndALogLine) {
    EXPECT_EQ(cache()->addImage("missing.png"), nullptr);
    EXPECT_TRUE(harness().log().contains("missing.png"));
    EXPECT_EQ(cache()->getTextureForKey("missing.png"), nullptr);
    // A failed load leaves no empty entry behind.
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomethingHolds) {
    // The sprite holds a reference to its texture, whereas sheet.png below is held by the cache
    // alone and so goes.
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::create("box_40x30.png"));
    cache()->addImage("sheet.png");
    cache()->removeUnusedTextures();
    EXPECT_NE(cache()->getTextureForKey("box_40x30.png"), nullptr);
    EXPECT_EQ(cache()->getTextureForKey("sheet.png"), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 40);

    // Removal by key does not ask who holds the texture; it gives up the cache's own reference and
    // leaves the sprite's intact.
    cache()->removeTextureForKey("box_40x30.png");
    EXPECT_EQ(cache()->getTextureForKey("box_40x30.png"), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 40);  // the sprite still holds its texture
}

TEST_F(TextureCacheTest, TextureParametersAreRecorded) {
    Texture2D* texture = cache()->addImage("box_40x30.png");
    EXPECT_EQ(texture->getTexParameters(), engine::TexParams());
    const engine::TexParams repeat{engine::TextureFilter::LINEAR, engine::TextureFilter::LINEAR,
                                   engine::TextureWrap::REPEAT, engine::TextureWrap::REPEAT};
    texture->setTexParameters(repeat);
    EXPECT_EQ(texture->getTexParameters(), repeat);
    // Switches the filter and leaves the wrap mode as set before, so REPEAT must survive.
    texture->setAliasTexParameters();
    EXPECT_EQ(texture->getTexParameters().minFilter, engine::TextureFilter::NEAREST);
    EXPECT_EQ(texture->getTexParameters().wrapS, engine::TextureWrap::REPEAT);
}

TEST_F(TextureCacheTest, AsyncLoadCompletesOnTheMainThreadInALaterFrame) {
    std::vector<Texture2D*> delivered;
    cache()->addImageAsync("box_40x30.png", [&](Texture2D* t) { delivered.push_back(t); });
    cache()->addImageAsync("box_40x30.png", [&](Texture2D* t) { delivered.push_back(t); });
    // For a file not yet cached, the callback does not run inside addImageAsync().
    EXPECT_TRUE(delivered.empty());
    cache()->waitForQueuedLoads();
    EXPECT_TRUE(delivered.empty()) << "decoded, but nothing is delivered outside a frame";
    EXPECT_EQ(cache()->getTextureForKey("box_40x30.png"), nullptr);
    harness().frame();
    ASSERT_EQ(delivered.size(), 2u);
    ASSERT_NE(delivered[0], nullptr);
    EXPECT_EQ(delivered[0], delivered[1]);
    EXPECT_EQ(delivered[0]->getContentSize(), Size(40, 30));
    EXPECT_EQ(cache()->getTextureForKey("box_40x30.png"), delivered[0]);
    // A second frame shows that a delivered callback is not run again: the count stays at 2.
    harness().frame();
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(TextureCacheTest, AsyncLoadOfACachedFileIsDeliveredAtOnce) {
    Texture2D* texture = cache()->addImage("sheet.png");
    Texture2D* delivered = nullptr;
    // With the texture already cached, the callback runs before addImageAsync() returns, so no
    // frame is needed here.
    cache()->addImageAsync("sheet.png", [&](Texture2D* t) { delivered = t; });
    EXPECT_EQ(delivered, texture);
}

TEST_F(TextureCacheTest, AsyncLoadOfAMissingFileDeliversNullInALaterFrame) {
    int calls = 0;
    // A non-null marker that is never dereferenced. It tells a callback that passed null from one
    // that did not run.
    Texture2D* delivered = reinterpret_cast<Texture2D*>(1);
    cache()->addImageAsync("missing.png", [&](Texture2D* t) { ++calls, delivered = t; });
    EXPECT_EQ(calls, 0);
    deliver();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(delivered, nullptr);
    EXPECT_TRUE(harness().log().contains("missing.png"));
}

TEST_F(TextureCacheTest, AsyncLoadOfAnUnreadableFileDeliversNull) {
    const std::string bad = harness().resources().write("bad.png", "not a picture");
    int calls = 0;
    // Null adds 1 and a texture adds 100, so a total of 1 means exactly one call, with null; two
    // such calls would give 2.
    cache()->addImageAsync(bad, [&](Texture2D* t) { calls += t ? 100 : 1; });
    deliver();
    EXPECT_EQ(calls, 1);
}

TEST_F(TextureCacheTest, UnboundCallbacksNeverRunButTheTextureIsCached) {
    bool called = false, otherCalled = false;
    cache()->addImageAsync("box_40x30.png", [&](Texture2D*) { called = true; });
    cache()->addImageAsync("sheet.png", [&](Texture2D*) { otherCalled = true; });
    // Drops the callbacks waiting for this file but not its load, and leaves those for sheet.png
    // alone.
    cache()->unbindImageAsync("box_40x30.png");
    deliver();
    EXPECT_FALSE(called);
    EXPECT_TRUE(otherCalled);
    EXPECT_NE(cache()->getTextureForKey("box_40x30.png"), nullptr);
}

// A picture downloaded again replaces its file and removes its key: whoever waits for the file,
// also since before the removal, gets the new picture, though the old one was decoded meanwhile.
TEST_F(TextureCacheTest, AKeyRemovedWhileItsFileWasDecodedIsDecodedAgainForEveryoneWaiting) {
    const auto bytesOf = [](const std::string& fixture) {
        std::ifstream in(render_tests::fixture(fixture), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string path = harness().writable().write("head.png", bytesOf("box_40x30.png"));
    std::vector<Size> delivered;
    // A null texture is recorded as a default Size, so a failed load shows as a mismatch instead
    // of a crash.
    const auto take = [&](Texture2D* t) { delivered.push_back(t ? t->getContentSize() : Size()); };
    cache()->addImageAsync(path, take);
    cache()->waitForQueuedLoads();  // the old file is decoded; its completion waits for a frame
    // The new bytes must be on disk before the key is removed, since the decoding that follows the
    // removal reads the file again. The first request then gets 5x7 too, although 40x30 had been
    // decoded for it.
    harness().writable().write("head.png", bytesOf("gray_5x7.png"));
    cache()->removeTextureForKey(path);
    cache()->addImageAsync(path, take);
    deliver();
    EXPECT_EQ(delivered, (std::vector<Size>{Size(5, 7), Size(5, 7)}));
    ASSERT_NE(cache()->getTextureForKey(path), nullptr);
    EXPECT_EQ(cache()->getTextureForKey(path)->getContentSize(), Size(5, 7));
}

TEST_F(TextureCacheTest, DestroyingTheCacheWithLoadsInFlightDropsTheirCompletions) {
    bool called = false;
    for (int i = 0; i < 5; ++i) cache()->addImageAsync("sheet.png", [&](Texture2D*) { called = true; });
    cache()->addImageAsync("box_40x30.png", [&](Texture2D*) { called = true; });
    // Comes before a frame has run, so six callbacks are still pending, five of them for one file.
    // The two frames afterwards would expose a completion that outlived the cache.
    TextureCache::destroyInstance();
    harness().frame();
    harness().frame();
    EXPECT_FALSE(called);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, ACallbackMayDropTheTextureFromTheCache) {
    Size seen;
    cache()->addImageAsync("box_40x30.png", [&](Texture2D* t) {
        // Takes away the cache's reference during the delivery. Reading the size on the next line
        // works only if the delivery itself keeps the texture alive until the callback returns.
        cache()->removeTexture(t);
        seen = t->getContentSize();
    });
    deliver();
    EXPECT_EQ(seen, Size(40, 30));
    EXPECT_EQ(cache()->getTextureForKey("box_40x30.png"), nullptr);
}

}  // namespace
