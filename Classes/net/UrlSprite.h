#pragma once
// UrlSprite: a player's picture fitted into a box of a fixed size. The picture is cached in the
// writable path as "zuvo_sns_<id>.jpg"; when the file is there it is loaded in the background,
// otherwise a placeholder shows while the picture of the address is downloaded (once per id and
// run) and the sprite refreshes when that download ends. A dark overlay with a turning refresh icon
// can show while it waits. Main thread only.

#include <cstdint>
#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine

class UrlSprite : public engine::Node {
  public:
    // A picture node for player `id`; an empty `url` means the player's Facebook picture. Null when
    // the node cannot be initialised.
    static UrlSprite* Create(int64_t id, const std::string& url, const engine::Size& size, bool flag);
    ~UrlSprite() override;

    // Shows the loading overlay while a download is awaited; otherwise nothing.
    void DisplayLoading();
    // Loads the cache file when it exists (true), else shows the placeholder (false).
    bool OnUpdateSprite();
    // Shows the cached picture, or the placeholder and starts the download.
    bool init() override;

    // The cache file of player `id`.
    static std::string CacheFileOf(int64_t id);

    std::string getDescription() const override { return "UrlSprite"; }

  private:
    UrlSprite(int64_t id, const std::string& url, const engine::Size& size, bool flag);
    void onTextureLoaded();
    // The download of this sprite's id ended.
    void onDownloaded(bool succeeded);
    // Downloads the picture of `id` into its cache file unless it was asked for in this run.
    static void download(int64_t id, const std::string& url);
    static void announce(int64_t id, bool succeeded);

    int64_t m_i64UserId;
    std::string m_sUrl;
    std::string m_sLocalPath;
    engine::Sprite* m_pHeadSprite = nullptr;
    engine::Size m_size;
    bool m_bFlag;
    engine::LayerColor* m_pLoadingLayer = nullptr;
    std::string m_sLoadingPath;
};
