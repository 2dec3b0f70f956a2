#pragma once
// UrlSprite: a player's picture fitted into a box of a fixed size. The picture is cached in the
// writable path as "zuvo_sns_<id>.jpg" and, once there, used as it is. When the file is there it is
// loaded in the background; otherwise a placeholder shows while the network manager downloads the
// picture (once per id and run, shared by every sprite of that id) and the sprite loads it when the
// download is announced. A dark overlay with a turning refresh icon shows, after DisplayLoading,
// while a download is awaited; a sprite whose id already failed to download in this run shows the
// placeholder without an overlay. A sprite that goes first leaves no call-back behind. The id must
// lie in the signed 32-bit range (downloads are announced by their low 32 bits). A sprite made to
// refresh its picture shows the cached file while it downloads the picture anyway, once per id and
// run, and then shows the new one. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "net/INetworkObserver.h"

namespace engine {
class LayerColor;
class Sprite;
class Texture2D;
}  // namespace engine

class UrlSprite : public engine::Node, public INetworkObserver {
  public:
    // What a sprite does with a picture that is already in the cache file.
    enum class Cache { Keep, RefreshOncePerRun };

    // A picture node for player `id` downloaded from `url`; an empty `url` means the player's
    // Facebook picture. `flag` is kept and changes nothing. Null when the node cannot be initialised.
    static UrlSprite* Create(long long id, const std::string& url, const engine::Size& size, bool flag,
                             Cache cache = Cache::Keep);
    ~UrlSprite() override;

    // Shows the loading overlay while a download is awaited; otherwise nothing.
    void DisplayLoading();
    // Starts the background load of the cache file when it exists (true), else shows the placeholder.
    bool OnUpdateSprite();
    // The background load ended with `texture` (null when the file could not be decoded).
    void OnLoadedTextureCallBack(engine::Texture2D* texture);
    // A download ended: the sprite of that id loads its picture, or keeps the placeholder.
    void OnNetworkNotify(int id, STNotifyState state) override;
    // Shows the cached picture, or the placeholder and starts the download.
    bool init() override;

    // The cache file of player `id`.
    static std::string CacheFileOf(int64_t id);

    std::string getDescription() const override { return "UrlSprite"; }

  private:
    UrlSprite(long long id, const std::string& url, const engine::Size& size, bool flag, Cache cache);
    // Stops hearing of downloads.
    void stopObserving();

    long long m_i64UserId;
    std::string m_sUrl;
    std::string m_sLocalPath;
    engine::Sprite* m_pHeadSprite = nullptr;
    engine::Size m_size;
    [[maybe_unused]] bool m_bFlag;  // kept as given; nothing reads it
    Cache m_eCache;
    // Null unless a download was requested.
    engine::LayerColor* m_pLoadingLayer = nullptr;
    // The file whose background load is under way; empty when none is.
    std::string m_sLoadingPath;
    // Registered with the network manager's download subject.
    bool m_bObserving = false;
    // Cleared when the sprite goes, so that a background load ending later finds nobody. (Several
    // sprites may load one file, so the cache's pending call-backs of that file are not dropped.)
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
