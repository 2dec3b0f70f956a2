#include "net/UrlSprite.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/storage/file_utils.h"
#include "net/CHttpClient.h"
#include "net/CHttpRequest.h"
#include "net/CHttpResponse.h"

using namespace engine;

namespace {

constexpr const char* kPlaceholder = "ui_facebook/ui_fb_head_max.png";
constexpr const char* kRefreshIcon = "ui_facebook/ui_head_refresh.png";
constexpr const char* kGraphHost = "https://graph.facebook.com";

// The sprites waiting for a download, and the ids asked for in this run.
std::vector<UrlSprite*>& waitingSprites() {
    static std::vector<UrlSprite*> sprites;
    return sprites;
}
std::set<int64_t>& requestedIds() {
    static std::set<int64_t> ids;
    return ids;
}

}  // namespace

UrlSprite::UrlSprite(int64_t id, const std::string& url, const Size& size, bool flag)
    : m_i64UserId(id), m_sUrl(url), m_sLocalPath(CacheFileOf(id)), m_size(size), m_bFlag(flag) {
    if (m_sUrl.empty()) {
        m_sUrl =
            std::string(kGraphHost) + formatString("/%lld/picture?type=large", static_cast<long long>(id));
    }
}

UrlSprite* UrlSprite::Create(int64_t id, const std::string& url, const Size& size, bool flag) {
    return createWithInit(new UrlSprite(id, url, size, flag));
}

UrlSprite::~UrlSprite() {
    if (!m_sLoadingPath.empty()) TextureCache::getInstance()->unbindImageAsync(m_sLoadingPath);
    auto& waiting = waitingSprites();
    waiting.erase(std::remove(waiting.begin(), waiting.end(), this), waiting.end());
}

std::string UrlSprite::CacheFileOf(int64_t id) {
    return FileUtils::getInstance()->getWritablePath() +
           formatString("zuvo_sns_%lld.jpg", static_cast<long long>(id));
}

bool UrlSprite::init() {
    if (!Node::init()) return false;
    m_pHeadSprite = Sprite::create();
    addChild(m_pHeadSprite);
    if (OnUpdateSprite()) return true;

    waitingSprites().push_back(this);
    m_pLoadingLayer = LayerColor::create(Color4B(0, 0, 0, 128), m_size.width, m_size.height);
    m_pLoadingLayer->setPosition(-m_size.width / 2, -m_size.height / 2);
    addChild(m_pLoadingLayer);
    if (Sprite* refresh = Sprite::create(kRefreshIcon)) {
        refresh->setPosition(m_size.width / 2, m_size.height / 2);
        refresh->runAction(RepeatForever::create(RotateBy::create(1.5f, 360)));
        m_pLoadingLayer->addChild(refresh);
    }
    m_pLoadingLayer->setVisible(false);
    download(m_i64UserId, m_sUrl);
    return true;
}

void UrlSprite::DisplayLoading() {
    if (m_pLoadingLayer) m_pLoadingLayer->setVisible(true);
}

bool UrlSprite::OnUpdateSprite() {
    if (FileUtils::getInstance()->isFileExist(m_sLocalPath)) {
        if (!m_sLoadingPath.empty()) TextureCache::getInstance()->unbindImageAsync(m_sLoadingPath);
        m_sLoadingPath = m_sLocalPath;
        TextureCache::getInstance()->addImageAsync(m_sLoadingPath, [this](Texture2D*) { onTextureLoaded(); });
        return true;
    }
    m_pHeadSprite->setTexture(kPlaceholder);
    const float width = m_pHeadSprite->getContentSize().width;
    if (width > 0) m_pHeadSprite->setScale(m_size.width / width);
    return false;
}

void UrlSprite::onTextureLoaded() {
    Texture2D* texture = TextureCache::getInstance()->getTextureForKey(m_sLoadingPath);
    m_sLoadingPath.clear();
    if (!texture) return;
    m_pHeadSprite->setTexture(texture);
    const Size picture = texture->getContentSize();
    if (picture.width > 0 && picture.height > 0) {
        m_pHeadSprite->setScale(std::min(m_size.width / picture.width, m_size.height / picture.height));
    }
}

void UrlSprite::onDownloaded(bool succeeded) {
    if (succeeded) {
        OnUpdateSprite();
    } else {
        log("头像更新失败");
    }
    if (m_pLoadingLayer) m_pLoadingLayer->setVisible(false);
}

void UrlSprite::download(int64_t id, const std::string& url) {
    if (!requestedIds().insert(id).second) return;
    auto* request = new CHttpRequest();
    request->setRequestType(CHttpRequest::GET);
    request->setUrl(url.c_str());
    request->setMaxResponseSize(engine::kDefaultMaxPictureResponseSize);
    const std::string path = CacheFileOf(id);
    request->setResponseCallback([id, path](CHttpClient*, CHttpResponse* response) {
        bool succeeded = response && response->isSucceed();
        if (succeeded) {
            const std::vector<char>* body = response->getResponseData();
            succeeded = FileUtils::getInstance()->writeDataToFile(
                std::vector<unsigned char>(body->begin(), body->end()), path);
        }
        announce(id, succeeded);
    });
    CHttpClient::getInstance()->sendImmediate(request);
    request->release();
}

void UrlSprite::announce(int64_t id, bool succeeded) {
    // Copied first: a refreshed sprite leaves the list.
    const std::vector<UrlSprite*> waiting = waitingSprites();
    auto& live = waitingSprites();
    live.erase(std::remove_if(live.begin(), live.end(), [id](UrlSprite* s) { return s->m_i64UserId == id; }),
               live.end());
    for (UrlSprite* sprite : waiting) {
        if (sprite->m_i64UserId == id) sprite->onDownloaded(succeeded);
    }
}
