/*
 * Fetches one picture synchronously while the layer initialises. The address comes from the user
 * settings, the body streams through the write callback into a ".part" file, and a rename gives it
 * its final name once the transfer and the close have both succeeded. A failed download is only
 * logged: init still returns true, so the layer is added to the scene either way.
 */
#include "net/CurlDemo.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "net/CurlEasy.h"

using engine::log;

namespace {

// libcurl compares the returned byte count with size * count and ends the transfer with a write
// error when they differ. fwrite counts items, hence the multiplication.
size_t pWriteCallBack(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<FILE*>(file)) * size;
}

int downloadeProgress(void*, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    // The total stays 0 until the length is known, so this test prevents a division by zero. 512
    // of 2048 bytes logs 25.00%.
    if (total != 0) log(">>>>>>>%0.2f%%\n", static_cast<double>(now) / static_cast<double>(total) * 100);
    return 0;
}

}  // namespace

engine::Scene* CurlDemo::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (CurlDemo* layer = create()) scene->addChild(layer);
    return scene;
}

CurlDemo* CurlDemo::create() {
    return engine::createWithInit(new CurlDemo());
}

bool CurlDemo::init() {
    if (!Layer::init()) return false;
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "ceshi.jpg";
    const std::string temporary = path + ".part";
    log("filename = %s", path.c_str());
    const std::string url = engine::UserDefault::getInstance()->getStringForKey(kTestUrlSettingKey, "");
    if (url.empty()) {
        log("CurlDemo: no test picture address is set (%s)", kTestUrlSettingKey);
        return true;
    }
    FILE* file = std::fopen(temporary.c_str(), "wb+");
    if (!file) {
        log("CurlDemo: %s cannot be written", temporary.c_str());
        return true;
    }
    CURLcode code = CURLE_FAILED_INIT;
    {
        CurlEasy easy;
        if (easy.get()) {
            curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
            curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, file);
            curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, pWriteCallBack);
            curl_easy_setopt(easy.get(), CURLOPT_VERBOSE, 1L);
            curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, 20L);
            curl_easy_setopt(easy.get(), CURLOPT_FAILONERROR, 1L);
            curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, downloadeProgress);
            code = curl_easy_perform(easy.get());
        }
    }
    // Closing flushes the buffered bytes, so a full disk may show only here. It has to come before
    // the rename.
    const bool written = std::fclose(file) == 0;
    // The rename is tried only after a good transfer and close. A logged code of 0 therefore
    // points to the close or the rename.
    if (code != CURLE_OK || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        log("code : %d", static_cast<int>(code));
    } else {
        log("download success");
    }
    return true;
}
