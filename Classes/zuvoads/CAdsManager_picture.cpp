// The promotion picture: its file name and its download into the writable path.
#include "engine/base/log.h"
#include "engine/network/http_request.h"
#include "engine/network/http_response.h"
#include "engine/storage/file_utils.h"
#include "net/PictureBytes.h"
#include "zuvoads/CAdsManager.h"

using namespace engine;

namespace {

// Room left for "zuvo_ad_pop_" and a temporary file's suffix within a file name of 255 bytes.
constexpr std::size_t kLongestName = 200;

}  // namespace

// An address ending in "/a/b.png" gives "b.png", and one ending in '/' gives "". Anything after a
// '?' stays part of the name.
std::string CAdsManager::PictureNameOf(const std::string& address) {
    const std::size_t slash = address.rfind('/');
    const std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    // The 12-character prefix and a 200-byte name make 212 bytes, leaving 43 of 255 for a
    // temporary suffix.
    if (name.empty() || name == "." || name == ".." || name.size() > kLongestName) return "";
    // Reading bytes as unsigned keeps those from 0x80 up, as in UTF-8 names, from counting as
    // negative and failing the control-character test.
    for (const unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '\\') return "";
    }
    return name;
}

void CAdsManager::onHttpDownloadCompleted(HttpClient* /*client*/, HttpResponse* response) {
    if (!response) {
        log("CAdsManager::onHttpDownloadCompleted response NULL");
        return;
    }
    if (!response->isSucceed()) {
        log("CAdsManager::onHttpDownloadCompleted Failed [%s]", response->getErrorBuffer().c_str());
        return;
    }
    log("CAdsManager::onHttpDownloadCompleted DownloadPhoto tag=%s",
        response->getHttpRequest()->getTag().c_str());
    // The reply handler sets this path before it requests the picture. Any failure below writes
    // nothing here, so IsPopAdsReady keeps answering false while the file is absent.
    const std::string& path = m_PopAdEntity.m_sPath;
    std::vector<unsigned char> picture;
    if (path.empty() || !PictureBytesToStore(response->getResponseData(), picture)) {
        log("CAdsManager: the downloaded promotion picture is not one that can be shown; not saved");
        return;
    }
    // Writes the checked bytes, which can differ from those received.
    if (!FileUtils::getInstance()->writeDataToFile(picture, path)) {
        log("CAdsManager could not save img:%s", path.c_str());
        return;
    }
    log("CAdsManager saved img:%s", path.c_str());
}
