// The players' picture frames over chosen level buttons and the best players the service reports.
#include <set>

#include "NativeUtils.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/offset_scroll_view.h"
#include "game/CUserHeadNode.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/UrlSprite.h"
#include "ui/CSelectLevel.h"

using namespace engine;

namespace {
constexpr int kActionTopUsers = 21;
constexpr int kActionFriendLevels = 22;
constexpr float kPictureSide = 45;
constexpr int kPictureTag = 10086;
const Vec2 kAboveButton(0, 58);

// buildHeadFrame adds a level's holder under this name and GetHeadNode looks it up by the same
// one, so a level gets one holder however often its picture changes.
std::string holderName(int level) {
    return formatString("headpic%d", level);
}
}  // namespace

// Steps of 15 up to level 150, then steps of 10 up to the last level: 45 and 160 qualify, 50 and
// 165 do not.
bool CSelectLevel::IsSpecialHeadLevel(int level) {
    return (level % 15 == 0 && level <= 150) || (level % 10 == 0 && level > 150 && level <= CUser::kLevels);
}

void CSelectLevel::InitRankNetwork() {
    CSNSManager* sns = CSNSManager::GetInstance();
    // Registering comes before the connection check, so the map hears of later answers even when
    // no query goes out now. OnPlayGame takes the observer off again.
    sns->AddNetworkObserver(this);
    if (!NativeUtils::checkNet()) return;
    sns->ActionQueryTopUserByLevels(m_vHeadLevels);
}

void CSelectLevel::OnNetworkNotify(int actionId, STNotifyState state) {
    log("CSelectLevel::OnNetworkNotify _RequestAction=%d", actionId);
    if (state.errcode != 0) return;
    if (actionId == kActionTopUsers) UpdateLevelTopUsers();
    if (actionId == kActionFriendLevels) UpdateLevelFriendUsers();
}

void CSelectLevel::InitFacebookHead(const std::vector<int>& levels) {
    for (int level : levels) {
        // GetBottonPos returns (0, 0) when it finds no button, which is why an x of 0 selects the
        // place beside the map.
        const Vec2 button = GetBottonPos(level);
        // A level without a button gets its frame beside the map, out of sight.
        buildHeadFrame(level, button + (button.x == 0 ? Vec2(-200, 58) : kAboveButton));
    }
}

// Back, holder and front are siblings at orders 2, 3 and 4, so a picture put into the holder shows
// between the two sprites. A sprite that fails to load is left out, but the holder is made
// regardless.
Node* CSelectLevel::buildHeadFrame(int level, const Vec2& at) {
    if (Sprite* back = Sprite::create("LevelMap/xg_tx_1.png")) {
        back->setPosition(at);
        m_pScrollView->addChild(back, 2);
    }
    Node* holder = Node::create();
    holder->setPosition(at);
    m_pScrollView->addChild(holder, 3, holderName(level));
    if (Sprite* front =
            Sprite::create(IsSpecialHeadLevel(level) ? "LevelMap/xg_tx_3.png" : "LevelMap/xg_tx_2.png")) {
        front->setPosition(at);
        m_pScrollView->addChild(front, 4);
    }
    return holder;
}

// Friends can stand on levels that were given no frame beforehand, so a missing frame is built on
// first use.
Node* CSelectLevel::GetHeadNode(int level) {
    if (Node* holder = m_pScrollView->getChildByName(holderName(level))) return holder;
    return buildHeadFrame(level, GetBottonPos(level) + kAboveButton);
}

void CSelectLevel::UpdateLevelHeadInfo(int level, CUser* user) {
    // The range is checked before GetHeadNode, which would otherwise build a frame for whatever
    // number it is given.
    if (!user || level < 1 || level > CUser::kLevels) return;
    Node* holder = GetHeadNode(level);
    // Emptying the holder first keeps repeated updates from stacking pictures. If no new picture
    // can be made, the frame stays empty.
    holder->removeAllChildren();
    const std::string address = user->getPhotoUrl();
    Node* picture = nullptr;
    if (!address.empty()) {
        log("设置url头像");
        UrlSprite* remote =
            UrlSprite::Create(user->m_iUID, address, Size(kPictureSide, kPictureSide), user->m_iUType == 0);
        if (remote) remote->DisplayLoading();
        picture = remote;
    } else {
        picture = CUserHeadNode::BuiltInHead(user->m_iHeadID, kPictureSide);
    }
    if (!picture) return;
    picture->setPositionY(3);
    holder->addChild(picture, 0, kPictureTag);
}

void CSelectLevel::UpdateLevelTopUsers() {
    CSNSManager* sns = CSNSManager::GetInstance();
    for (int level : m_vHeadLevels) {
        // The cache counts levels from zero: the best player of level 15 is under key 14.
        auto entry = sns->m_vLevelTopUIDCache.find(level - 1);
        if (entry == sns->m_vLevelTopUIDCache.end()) continue;
        CUser* user = sns->GetUserByUID(entry->second);
        if (!user) continue;
        log("关卡%d,更新用户:%s", level, user->m_sName.c_str());
        UpdateLevelHeadInfo(level, user);
    }
}

void CSelectLevel::UpdateLevelFriendUsers() {
    std::set<int> shown;
    for (const auto& [id, user] : CSNSManager::GetInstance()->GetPluginUsers()) {
        if (!user) continue;
        if (user->m_iMaxLevel < 1) {
            log("未达到1关以上的进度，好友:%s", user->m_sName.c_str());
            continue;
        }
        // insert reports true just for the first friend on a level. With two friends on level 20,
        // the one met first in the user list is shown.
        if (shown.insert(user->m_iMaxLevel).second) UpdateLevelHeadInfo(user->m_iMaxLevel, user);
    }
}
