/*
 * Draws the running scene once into a window-sized texture, between beginWithClear and end, then
 * hands the result either to a file save or straight to the callback.
 */
#include "game/ScreenShot.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

using namespace engine;

RenderTexture* ScreenShot(bool save, const RenderTexture::SaveCallback& callback) {
    static int s_iSavedCount = 0;
    Director* director = Director::getInstance();
    const Size size = director->getWinSize();
    RenderTexture* target = RenderTexture::create(int(size.width), int(size.height));
    if (!target) {
        log("ScreenShot: no window of %.1f x %.1f to capture", size.width, size.height);
        return nullptr;
    }
    target->beginWithClear(0, 0, 0, 0);
    if (Scene* scene = director->getRunningScene())
        scene->visit(target->getRenderer(), AffineTransform::IDENTITY);
    target->end();
    if (save) {
        // Counted up before the name is built, so the first file is ScreenShot_0001.png and no two
        // saves of one run share a number.
        ++s_iSavedCount;
        target->saveToFile(formatString("ScreenShot_%04d.png", s_iSavedCount), true, callback);
    } else if (callback) {
        callback(target, "");
    }
    return target;
}
