// The level map's page pictures and their streaming as the view scrolls.
#include <algorithm>

#include "CSwallowTouchLayer.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/ui/offset_scroll_view.h"
#include "ui/CSelectLevel.h"
#include "ui/UILoadingScene.h"

using namespace engine;

namespace {
constexpr const char* kBannerName = "sele_loading";
constexpr int kPictureZ = 1;
constexpr int kBannerZ = 4;
constexpr int kBlockerZ = 1000;
constexpr float kWatchInterval = 0.02f;
constexpr float kLoadDelay = 0.1f;
constexpr int kPages = UILoadingScene::kPageCount;

std::string pictureName(int page) {
    return formatString("uimap%d", page);
}
}  // namespace

// Loads a page and up to two neighbours on each side: page 5 brings 3 to 7, page 1 brings 1 to 3.
// Resetting m_iTotalNum to 0 makes seleOneBackPic load these pictures at once instead of in the
// background.
void CSelectLevel::InitTexture(int page) {
    m_iTotalNum = 0;
    m_iLoadedNum = 0;
    for (int n = page - 2; n <= page + 2; ++n) {
        if (n >= 1 && n <= kPages) seleOneBackPic(Vec2(0, PageBottom(n)), n);
    }
}

void CSelectLevel::seleOneBackPic(const Vec2& position, int page) {
    if (page < 1 || page > kPages || m_pScrollView->getChildByName(pictureName(page))) return;
    // Recorded before loading, so ScheduleScrollOffSet does not ask for the same page again while
    // its picture is on the way or when it cannot be loaded.
    m_vLoadedPages.push_back(page);
    const std::string file = formatString("LevelMap/ui_map_%d.png", page);
    if (m_iTotalNum == 0) {
        Sprite* picture = Sprite::create(file);
        if (!picture) return;
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(position);
        m_pScrollView->addChild(picture, kPictureZ, pictureName(page));
        return;
    }
    log("CSelectLevel::seleOneBackPic 加载 page:%d", page);
    // The picture may arrive after the map has left the scene. The captured reference keeps the
    // map alive until the callback has run.
    RefPtr<CSelectLevel> self(this);
    TextureCache::getInstance()->addImageAsync(file, [self, page, position](Texture2D* texture) {
        self->OnLoadedTextureCallBack(texture, page, position);
    });
}

void CSelectLevel::OnLoadedTextureCallBack(Texture2D* texture, int page, const Vec2& position) {
    // Failed loads count too, or the total would never be reached and the banner would stay.
    ++m_iLoadedNum;
    if (Sprite* picture = texture ? Sprite::createWithTexture(texture) : nullptr) {
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(position);
        m_pScrollView->addChild(picture, kPictureZ, pictureName(page));
    }
    log("CSelectLevel::OnLoadedTextureCallBack %d/%d", m_iLoadedNum, m_iTotalNum);
    if (m_iTotalNum > 0 && m_iLoadedNum == m_iTotalNum) {
        if (Node* banner = getChildByName(kBannerName)) removeChildOfNode(banner);
    }
}

// Watches the scroll position and starts a loading step when the view reaches a page that is not
// recorded yet. Once all pages are recorded it stops itself.
void CSelectLevel::ScheduleScrollOffSet(float /*dt*/) {
    if (m_vLoadedPages.size() >= static_cast<size_t>(kPages)) {
        unschedule(schedule_selector(CSelectLevel::ScheduleScrollOffSet));
        return;
    }
    // The content offset falls as the view moves up the map. Adding 100 and half the visible
    // origin undoes the shift that ScheduleLater puts into its offsets.
    const float h = m_pScrollView->getContentOffset().y + 100 + visibleOriginY() / 2;
    int page = static_cast<int>(1 - (h - 959) / kPageHeight);
    // A first result below the current page means the view is moving down, so the page is worked
    // out again from the lower edge. With h at minus two page heights this gives a little under 3,
    // cut to page 2.
    if (m_iCurPage > page) page = static_cast<int>(1 - (h + 1) / kPageHeight);
    if (page < 1 || page > kPages) return;
    if (std::find(m_vLoadedPages.begin(), m_vLoadedPages.end(), page) != m_vLoadedPages.end()) return;

    // The watch and all touches stop before the step begins, so no second step can start during
    // it. removeChildOfNode turns them on again.
    unschedule(schedule_selector(CSelectLevel::ScheduleScrollOffSet));
    AddTouchEnableLayer(true);
    m_pScrollView->setTouchEnabled(false);
    ScheduleLater(page);
    m_pScrollView->pause();
}

// Shows the banner, holds the view at the edge of the pages already there and loads three pages in
// the scroll direction after a short delay. Going up to page 6 loads 6, 7 and 8; going down to
// page 3 loads 3, 2 and 1. Numbers off the map are skipped.
void CSelectLevel::ScheduleLater(int page) {
    const float vo = visibleOriginY();
    const bool upwards = m_iCurPage < page;
    ShowLoadingPic(upwards);
    if (upwards) {
        // For page 6 the view is held four page heights up, so it does not run on into the page
        // still to be loaded. The downward case holds it three heights up for page 3.
        m_pScrollView->setContentOffset(Vec2(0, -((page - 2) * kPageHeight + 100 + vo / 2)));
    } else {
        log("加载========================m_iTotalNum=%d", m_iTotalNum);
        m_pScrollView->setContentOffset(Vec2(0, -(page * kPageHeight + 100 + vo / 2)));
    }
    const int step = upwards ? 1 : -1;
    // The delay equals the banner's slide, so the banner is in place before the loading starts.
    runAction(Sequence::create(DelayTime::create(kLoadDelay), CallFunc::create([this, page, step]() {
                                   for (int n = page; n != page + 3 * step; n += step) {
                                       if (n >= 1 && n <= kPages) seleOneBackPic(Vec2(0, PageBottom(n)), n);
                                   }
                                   // Without its picture there is no banner, but the step ends all the same.
                                   removeChildOfNode(getChildByName(kBannerName));
                               })));
    // Set last, because the direction above is judged against the previous page.
    m_iCurPage = page;
}

void CSelectLevel::ShowLoadingPic(bool upwards) {
    Sprite* banner = Sprite::create("LevelMap/sele_loading.png");
    if (!banner) return;
    banner->setAnchorPoint(Vec2(0.5f, 0));
    addChild(banner, kBannerZ, kBannerName);
    const int h = static_cast<int>(banner->getContentSize().height);
    Sprite* spinner = Sprite::create("LevelMap/loading.png");
    if (spinner) {
        spinner->setPosition(320, -50);
        banner->addChild(spinner, kBannerZ);
    }
    // With a banner 100 high, an origin of 0 and a visible height of 960, base is -50. Upwards,
    // the banner slides from 1010 to 910; downwards, from -50 to 50.
    const float base = static_cast<int>(visibleOriginY() - h * 0.5f);
    if (upwards) {
        banner->setPosition(320, base + Director::getInstance()->getVisibleSize().height + h);
        banner->runAction(MoveBy::create(kLoadDelay, Vec2(0, -100)));
    } else {
        banner->setScaleY(-1);
        // The second flip cancels the banner's own, so the spinner stays upright.
        if (spinner) spinner->setScaleY(-1);
        banner->setPosition(320, base);
        banner->runAction(MoveBy::create(kLoadDelay, Vec2(0, 100)));
    }
}

// Ends a loading step, with or without a banner to remove: it undoes the blocking done by
// ScheduleScrollOffSet and starts the watch again. Each step must end here, or the map would stay
// blocked.
void CSelectLevel::removeChildOfNode(Node* node) {
    if (node) node->removeFromParent();
    AddTouchEnableLayer(false);
    m_pScrollView->setTouchEnabled(true);
    m_pScrollView->resume();
    m_pScrollView->clearPendingDrag();
    schedule(schedule_selector(CSelectLevel::ScheduleScrollOffSet), kWatchInterval);
}

// True puts a touch-swallowing layer over the map, false takes it away. False without such a layer
// does nothing.
void CSelectLevel::AddTouchEnableLayer(bool block) {
    if (block) {
        if (CSwallowTouchLayer* blocker = CSwallowTouchLayer::create(0)) {
            blocker->setTag(kBlockerTag);
            addChild(blocker, kBlockerZ, "pingbi");
        }
    } else if (Node* blocker = getChildByTag(kBlockerTag)) {
        blocker->removeFromParent();
    }
}
