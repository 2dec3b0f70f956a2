// The invitation screen's search, pages of friends, counters and page dots.
#include <algorithm>
#include <cctype>

#include "UIScrollViewLayout.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/check_box.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/UrlSprite.h"
#include "patch.h"
#include "ui/UIInviteLayer.h"

using namespace engine;

namespace {

// The picture is placed by kPicturePosition inside each cloned item, so both values have to fit
// the item template's layout.
constexpr float kPictureSide = 50;
const Vec2 kPicturePosition(50, 50);
constexpr float kDotStep = 20;

// Works on its own copy, one byte at a time. The cast to unsigned char is required: std::toupper
// is undefined for negative values, which a plain char can hold for bytes above 127, such as those
// of accented names in UTF-8.
std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A child that is absent or of another type is skipped silently, so a board without the label
// still works.
void setText(Node* board, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<ui::LabelWidget*>(board->getChildByName(name))) label->setString(text);
}

}  // namespace

// The index is a place in the manager's m_vInviteUsers, not a place in m_vecFriendUIDs. Indexes
// are collected earlier than they are used and the list may have shrunk since, so callers must
// test for null.
CUser* UIInviteLayer::friendAt(int index) {
    const auto& friends = CSNSManager::GetInstance()->m_vInviteUsers;
    if (index < 0 || static_cast<size_t>(index) >= friends.size()) return nullptr;
    return friends.at(static_cast<size_t>(index));
}

ui::CheckBox* UIInviteLayer::tickOf(const Node* item) {
    return item ? dynamic_cast<ui::CheckBox*>(item->getChildByName("cbo_add")) : nullptr;
}

// Finds the list by the tag that onUpdateFriends puts on each clone, so it gives null for a page
// not yet added to the page view.
ui::ScrollView* UIInviteLayer::listOfPage(int page) const {
    if (!m_pPageView || page < 0) return nullptr;
    ui::Widget* holder = m_pPageView->getPage(static_cast<size_t>(page));
    return holder ? dynamic_cast<ui::ScrollView*>(holder->getChildByTag(m_iScrollTag)) : nullptr;
}

// Returns a copy of the child pointers, so adding or removing items does not disturb a caller's
// loop. The pointers are plain ones and must not be kept after the page is rebuilt.
std::vector<Node*> UIInviteLayer::itemsOfPage(int page) const {
    ui::ScrollView* list = listOfPage(page);
    if (!list) return {};
    const auto& children = list->getInnerContainer()->getChildren();
    return std::vector<Node*>(children.begin(), children.end());
}

// Rebuilds the pages from the indexes already in m_vecFriendUIDs, without filtering again. The
// pages come before updateInfo because the dots are drawn from the m_iPageNum and m_iCurPage that
// onUpdateFriends settles.
void UIInviteLayer::UpdateView() {
    if (!m_pBoard) return;
    onUpdateFriends();
    // The rebuilt pages carry no ticks.
    m_iSelectedNum = 0;
    updateInfo();
}

void UIInviteLayer::queryFriends(const char* filter) {
    if (!m_pBoard) return;
    const bool everyone = !filter || !*filter;
    const auto& friends = CSNSManager::GetInstance()->m_vInviteUsers;
    // Without a filter, and with as many indexes as friends, the pages, ticks and current page are
    // kept and just the two notices change. Zero friends and zero indexes also end here, with the
    // not-found label shown.
    if (friends.size() == m_vecFriendUIDs.size() && everyone) {
        m_pNotFoundLabel->setVisible(m_vecFriendUIDs.empty());
        m_pLoadingSprite->setVisible(false);
        return;
    }
    m_iSelectedNum = 0;
    m_iCurPage = 0;
    // A provisional value: onUpdateFriends replaces it, unless it returns early for want of the
    // page view or the scroll template.
    m_iPageNum = 1;
    m_pNotFoundLabel->setVisible(false);
    m_pLoadingSprite->setVisible(true);
    m_vecFriendUIDs.clear();
    const std::string wanted = everyone ? std::string() : upperCase(filter);
    // What is stored is the place in the friend list, not a user's id. With friends Anna, Bob and
    // Hannah and the filter "ann", wanted is "ANN" and the stored places are 0 and 2.
    for (size_t k = 0; k < friends.size(); ++k) {
        const CUser* user = friendAt(static_cast<int>(k));
        if (!user) continue;
        if (everyone || upperCase(user->m_sName).find(wanted) != std::string::npos)
            m_vecFriendUIDs.push_back(static_cast<int>(k));
    }
    m_pNotFoundLabel->setVisible(m_vecFriendUIDs.empty());
    onUpdateFriends();
    updateInfo();
    m_pLoadingSprite->setVisible(false);
}

void UIInviteLayer::onUpdateFriends() {
    if (!m_pPageView || !m_pScrollTemplate) return;
    m_pPageView->removeAllPages();
    const int count = static_cast<int>(m_vecFriendUIDs.size());
    // Division rounded up: one friend more than a full page gives a second page, and no friends
    // give 0 pages.
    m_iPageNum = (count + kFriendsPerPage - 1) / kFriendsPerPage;
    log("fPage == %f,pageNum=%d,m_vecFriendUIDs.size()=%d", count / static_cast<float>(kFriendsPerPage),
        m_iPageNum, count);
    for (int i = 0; i < m_iPageNum; ++i) {
        UIScrollViewLayout* page = UIScrollViewLayout::create();
        auto* list = static_cast<ui::ScrollView*>(m_pScrollTemplate->clone());
        list->setTag(m_iScrollTag);
        page->setScrollView(list);
        // The page must be in the page view before it is filled, since onUpdateFriendsByPage
        // reaches its list through listOfPage.
        m_pPageView->addPage(page);
        onUpdateFriendsByPage(i);
    }
    // Keeps the current page within a shorter result: page 4 with 2 pages left becomes 1. With no
    // pages the inner minimum is -1 and the outer maximum lifts it to 0, so the cast never sees a
    // negative number.
    m_pPageView->setCurrentPageIndex(static_cast<size_t>(std::max(0, std::min(m_iCurPage, m_iPageNum - 1))));
    m_iCurPage = static_cast<int>(m_pPageView->getCurrentPageIndex());
}

void UIInviteLayer::onUpdateFriendsByPage(int page) {
    ui::ScrollView* list = listOfPage(page);
    if (!list || !m_pItemTemplate) return;
    list->removeAllChildren();
    const int count = static_cast<int>(m_vecFriendUIDs.size());
    const int first = page * kFriendsPerPage;
    const int end = std::min(first + kFriendsPerPage, count);
    // Two friends share a row, rounded up: 5 friends need (5 + 1) / 2 = 3 rows.
    const int rows = (end - first + 1) / 2;
    // The inner container is at least as tall as the visible list. Items are placed downwards from
    // its top, so a short page still starts at the upper edge.
    const float height = std::max(static_cast<float>(rows * kRowHeight), list->getContentSize().height);
    list->setInnerContainerSize(Size(list->getContentSize().width, height));

    int x = kFirstColumnX;
    int y = static_cast<int>(height) - kRowHeight / 2;
    for (int i = first; i < end; ++i) {
        // A friend no longer in the list leaves its place empty.
        if (const CUser* user = friendAt(m_vecFriendUIDs[static_cast<size_t>(i)])) {
            ui::Widget* item = m_pItemTemplate->clone();
            item->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
            item->setVisible(true);
            // The tag is the place in m_vecFriendUIDs, which tickedIds uses to get back to the
            // friend.
            item->setTag(i);
            list->addChild(item, 0);
            setText(item, "txt_name", user->m_sName);
            if (UrlSprite* picture =
                    UrlSprite::Create(PictureIdOf(*user), user->m_sImg, Size(kPictureSide, kPictureSide),
                                      true, UrlSprite::Cache::RefreshOncePerRun)) {
                picture->setPosition(kPicturePosition);
                item->addChild(picture);
            }
            if (ui::CheckBox* tick = tickOf(item)) {
                tick->addTouchEventListener(
                    [this](Ref* sender, ui::TouchEventType type) { onTouchEvent(sender, type); });
            }
        }
        // The column follows the overall place i, not the place on the page, so kFriendsPerPage
        // has to be even for each page to start in the left column. The step is also taken for a
        // missing friend, which keeps the others in position.
        if (i % 2) {
            x = kFirstColumnX;
            y -= kRowHeight;
        } else {
            x += kColumnStep;
        }
    }
}

void UIInviteLayer::updateInfo() {
    if (!m_pBoard) return;
    const int count = static_cast<int>(m_vecFriendUIDs.size());
    setText(m_pBoard, "txt_allnum", "ALL:" + patch::to_string(count));
    setText(m_pBoard, "txt_selectednum", "SELECT:" + patch::to_string(m_iSelectedNum));
    if (auto* all = dynamic_cast<ui::Widget*>(m_pBoard->getChildByName("cbo_all")))
        all->setEnabled(count > 0);
    if (auto* send = dynamic_cast<ui::Widget*>(m_pBoard->getChildByName("btn_send"))) {
        send->setEnabled(m_iSelectedNum > 0);
        send->setBright(m_iSelectedNum > 0);
    }
    m_pPageDots->removeAllChildren();
    // With 3 pages x0 is -30 and the dots stand at -30, -10 and 10. The step is a float, so an odd
    // page count loses nothing in the halving.
    const float x0 = m_iPageNum * -kDotStep / 2;
    for (int i = 0; i < m_iPageNum; ++i) {
        if (Sprite* dot = Sprite::createWithSpriteFrameName("ui_heidian.png")) {
            dot->setPosition(x0 + kDotStep * i, 0);
            m_pPageDots->addChild(dot);
        }
    }
    // Added last, so it is drawn over the plain dot at the same spot. It is added even when there
    // are no pages.
    if (Sprite* current = Sprite::createWithSpriteFrameName("ui_baidian.png")) {
        current->setPosition(x0 + kDotStep * m_iCurPage, 0);
        m_pPageDots->addChild(current);
    }
}

// Changes the check boxes of the current page alone. m_iSelectedNum and the counters stay as they
// are, so the caller has to bring them up to date.
void UIInviteLayer::tickPage(bool ticked) {
    for (Node* item : itemsOfPage(m_iCurPage)) {
        if (ui::CheckBox* tick = tickOf(item)) tick->setSelected(ticked);
    }
}

// Collects from the current page alone. Each id is followed by a comma, the last one too: two
// ticked friends "12" and "34" give "12,34,", and no tick gives an empty string.
std::string UIInviteLayer::tickedIds() const {
    std::string ids;
    if (m_iPageNum < 1) return ids;
    for (Node* item : itemsOfPage(m_iCurPage)) {
        const ui::CheckBox* tick = tickOf(item);
        const int place = item->getTag();
        if (!tick || !tick->isSelected() || place < 0 || static_cast<size_t>(place) >= m_vecFriendUIDs.size())
            continue;
        if (const CUser* user = friendAt(m_vecFriendUIDs[static_cast<size_t>(place)]))
            ids += user->m_sFacebookID + ",";
    }
    return ids;
}
