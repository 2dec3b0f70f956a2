// The save stress of the kill test: from the last generation the writable folder began, it saves
// one generation after another of every file the game keeps there, through the game's own save
// calls, until it is killed: the user settings, the lives, the user cache, a downloaded picture, a
// picture written from pixels, and the cookie jar (through a transfer to a loopback service that
// sets a cookie). It prints "ready" just before the first generation.
//   save_stress WRITABLE_FOLDER
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CLifeValueManager.h"
#include "engine/render/image.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "net/CHttpClient.h"
#include "net/CHttpRequest.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "tests/crash/generations.h"
#include "tests/support/harness.h"
#include "tests/support/http_server.h"

using namespace crash_testing;

namespace {

// One transfer with cookies on, run to its answer: the client writes the jar back after it.
void storeCookie(testing_support::Harness& harness, testing_support::HttpServer& server, long g) {
    testing_support::HttpServer::Reply reply;
    reply.headers = {{"Set-Cookie", std::string(kCookieName) + "=" + std::to_string(g) + "; Path=/"}};
    server.setReply("/cookie", reply);
    bool answered = false;
    auto* request = new CHttpRequest();
    request->setUrl(server.url("/cookie").c_str());
    request->setRequestType(CHttpRequest::GET);
    request->setResponseCallback([&answered](CHttpClient*, CHttpResponse*) { answered = true; });
    CHttpClient::getInstance()->sendImmediate(request);
    request->release();
    while (!answered) harness.frame();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_stress WRITABLE_FOLDER\n");
        return 2;
    }
    testing_support::Harness harness;
    engine::FileUtils::getInstance()->setWritablePath(argv[1]);
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    testing_support::HttpServer server;
    CHttpClient::getInstance()->enableCookies(nullptr);

    engine::UserDefault* settings = engine::UserDefault::getInstance();
    CLifeValueManager* lives = CLifeValueManager::getInstance();
    CUser* me = CSNSManager::GetInstance()->GetMySelf();
    std::printf("ready\n");
    std::fflush(stdout);
    // The generation a kill interrupted (the one of the first file saved) is saved again whole
    // before the next one begins.
    const std::string last = settings->getStringForKey(kRecordKey);
    for (long g = std::max(1L, last.empty() ? 0 : std::strtol(last.c_str() + 1, nullptr, 10));; ++g) {
        settings->setStringForKey(kRecordKey, record(g));
        settings->setIntegerForKey(kNumberKey, static_cast<int>(g));
        lives->m_iCurLifeValue = static_cast<int>(g % CLifeValueManager::kMaxLives);
        lives->m_tStartTime = kClockBase + g;
        lives->onSaveData();
        me->m_sName = playerName(g);
        me->m_vScore[0] = static_cast<int>(g);
        CSNSManager::GetInstance()->OnSaveUserCacheData();
        engine::FileUtils::getInstance()->writeDataToFile(picture(g),
                                                          CSNSManager::GetPhotoPathById(kPictureId));
        engine::Image image;
        image.initWithRawData(
            {static_cast<uint8_t>(g), static_cast<uint8_t>(g >> 8), static_cast<uint8_t>(g >> 16), 255}, 1,
            1);
        image.saveToFile(folder + kImageFile);
        storeCookie(harness, server, g);
    }
}
