#include "tests/jni/game/game_jni.h"

#include "NativeUtils.h"
#include "engine/network/http_client.h"
#include "engine/scene/director.h"
#include "net/CServiceHost.h"
#include "resources/CConfig.h"

namespace game_jni {

void frame() {
    engine::Director::getInstance()->mainLoop(1.0f / 60);
}

void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void GameJniTest::SetUp() {
    jni_testing::recorder::clear();
    engine::Director::destroyInstance();
    CConfig::DestroyInstance();
    NativeUtils::isAd = true;
    CServiceHost::SetMainHost("");
    frame();
}

void GameJniTest::TearDown() {
    engine::HttpClient::destroyInstance();
    CConfig::DestroyInstance();
    engine::Director::destroyInstance();
}

}  // namespace game_jni
