/*
 * Drives the engine's main loop by hand for the JNI tests and resets the game around each one.
 * Work queued by other threads runs only inside frame, so tests decide when it happens.
 */
#include "tests/jni/game/game_jni.h"

#include <chrono>
#include <thread>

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

bool frameUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is checked before the first frame, so one that already holds runs none.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        frame();
    }
    return true;
}

void serveJson(testing_support::HttpServer& server, const std::string& action, const std::string& body) {
    testing_support::HttpServer::Reply reply;
    reply.body = body;
    reply.contentType = "application/json";
    server.setReply("/services/" + action, reply);
}

void GameJniTest::SetUp() {
    jni_testing::recorder::clear();
    engine::Director::destroyInstance();
    CConfig::DestroyInstance();
    NativeUtils::isAd = true;
    CServiceHost::SetMainHost("");
    // Makes the new Director at once, before a test queues work for the main thread.
    frame();
}

void GameJniTest::TearDown() {
    engine::HttpClient::destroyInstance();
    CConfig::DestroyInstance();
    engine::Director::destroyInstance();
}

}  // namespace game_jni
