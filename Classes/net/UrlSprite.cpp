/*
 * Shows a player's picture from its cache file and, where needed, has it downloaded first. init
 * tries the file through OnUpdateSprite, then registers as an observer before asking the network
 * manager for the picture. OnNetworkNotify ends that registration and goes through OnUpdateSprite
 * again, so both paths share one loading routine. Loading ends in OnLoadedTextureCallBack, which
 * the alive flag keeps from running on a destroyed sprite.
 */
#include "net/UrlSprite.h"

#include <algorithm>

#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/storage/file_utils.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "patch.h"

using namespace engine;

namespace {

constexpr const char* kPlaceholder = "ui_facebook/ui_fb_head_max.png";
constexpr const char* kRefreshIcon = "ui_facebook/ui_head_refresh.png";
constexpr float kTurnSeconds = 1.5f;

}  // namespace

UrlSprite::UrlSprite(long long id, const std::string& url, const Size& size, bool flag, Cache cache)
    : m_i64UserId(id),
      m_sUrl(url),
      m_sLocalPath(CacheFileOf(id)),
      m_size(size),
      m_bFlag(flag),
      m_eCache(cache) {
    if (m_sUrl.empty()) m_sUrl = CUser::GraphPictureUrl(id);
}

UrlSprite* UrlSprite::Create(long long id, const std::string& url, const Size& size, bool flag, Cache cache) {
    return createWithInit(new UrlSprite(id, url, size, flag, cache));
}

UrlSprite::~UrlSprite() {
    *m_pAlive = false;
    stopObserving();
}

std::string UrlSprite::CacheFileOf(int64_t id) {
    return CSNSManager::GetPhotoPathById(patch::to_string(static_cast<long long>(id)));
}

bool UrlSprite::init() {
    if (!Node::init()) return false;
    m_pHeadSprite = Sprite::create();
    addChild(m_pHeadSprite);
    CNetworkManager* network = CNetworkManager::getNewworkManager();
    // OnUpdateSprite runs first because it also sets the placeholder when there is no file. A
    // missing file leads on to the download even if another sprite has already requested it, since
    // this one must hear the result too.
    if (OnUpdateSprite() && (m_eCache == Cache::Keep || network->WasDownloadRequested(m_i64UserId)))
        return true;
    if (network->HasDownloadFailed(m_i64UserId)) {
        // It was tried in this run already and is not tried again: nothing is awaited.
        log("头像更新失败");
        return true;
    }
    // Registering comes before the request, so an announcement made during OnDownloadAction itself
    // would still arrive.
    network->AddDownloadObserver(this);
    m_bObserving = true;
    network->OnDownloadAction(m_i64UserId, m_sUrl);

    m_pLoadingLayer = LayerColor::create(Color4B(0, 0, 0, 128), m_size.width, m_size.height);
    // The node's origin is the centre of the box: for a 100 x 100 box the overlay starts at (-50,
    // -50), and the icon at (50, 50) inside it lies on the origin.
    m_pLoadingLayer->setPosition(-m_size.width / 2, -m_size.height / 2);
    addChild(m_pLoadingLayer);
    if (Sprite* refresh = Sprite::create(kRefreshIcon)) {
        refresh->setPosition(m_size.width / 2, m_size.height / 2);
        refresh->runAction(RepeatForever::create(RotateBy::create(kTurnSeconds, 360)));
        m_pLoadingLayer->addChild(refresh);
    }
    m_pLoadingLayer->setVisible(false);
    return true;
}

void UrlSprite::DisplayLoading() {
    if (m_pLoadingLayer && m_bObserving) m_pLoadingLayer->setVisible(true);
}

bool UrlSprite::OnUpdateSprite() {
    if (FileUtils::getInstance()->isFileExist(m_sLocalPath)) {
        // Set before the load starts, because the call-back clears it and could run within the
        // call.
        m_sLoadingPath = m_sLocalPath;
        std::weak_ptr<bool> alive = m_pAlive;
        TextureCache::getInstance()->addImageAsync(m_sLoadingPath, [this, alive](Texture2D* texture) {
            const auto live = alive.lock();
            if (live && *live) OnLoadedTextureCallBack(texture);
        });
        return true;
    }
    m_pHeadSprite->setTexture(kPlaceholder);
    const float width = m_pHeadSprite->getContentSize().width;
    if (width > 0) m_pHeadSprite->setScale(m_size.width / width);
    return false;
}

void UrlSprite::OnLoadedTextureCallBack(Texture2D* texture) {
    m_sLoadingPath.clear();
    if (!texture) return;
    m_pHeadSprite->setTexture(texture);
    const Size picture = texture->getContentSize();
    if (picture.width > 0 && picture.height > 0) {
        // The smaller ratio keeps the whole picture inside the box: 200 x 100 in a 100 x 100 box
        // gives min(0.5, 1) = 0.5, shown as 100 x 50.
        m_pHeadSprite->setScale(std::min(m_size.width / picture.width, m_size.height / picture.height));
    }
}

void UrlSprite::OnNetworkNotify(int id, STNotifyState state) {
    if (static_cast<long long>(id) != m_i64UserId) return;
    stopObserving();
    if (state.success) {
        // A refreshed file replaces the picture cached under its name.
        TextureCache::getInstance()->removeTextureForKey(m_sLocalPath);
        OnUpdateSprite();
    } else {
        log("头像更新失败");
    }
    if (m_pLoadingLayer) m_pLoadingLayer->setVisible(false);
}

void UrlSprite::stopObserving() {
    // Makes a second call harmless: the destructor calls this even after OnNetworkNotify has ended
    // the registration.
    if (!m_bObserving) return;
    m_bObserving = false;
    CNetworkManager::getNewworkManager()->DelDownloadObserver(this, false);
}
