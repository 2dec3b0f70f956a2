#pragma once
// UIInviteLayer: invites Facebook friends who do not play yet. It lists the invitable friends
// already fetched into CSNSManager's m_vInviteUsers, eight to a swipeable page (two to a row, left
// then right), with a search by name (letter case ignored), a select-all box for the page shown,
// a tick box per friend and a send button that hands the ticked friends of the page to the plug-in's
// invitation request ("id1,id2,"). Turning the page clears the ticks, so one send invites at most
// eight. Without a network the send opens the "NETWORK ERROR" tip instead. A dialog of the usual
// kind (UIDialogLayer) on "res/UIInviteLayer.csb", but its board pops up by scaling from 0.2 to 1
// and it plays no click sound; the first query runs when the pop ends.
//
// Each friend's picture is keyed by the friend's Facebook id, never by the place in the list, and
// is fetched afresh once per run, so no friend shows another friend's picture after a search or in
// a later run. Shown friends are kept as places in m_vInviteUsers; a place that is no longer in the
// list (the list was fetched again while the screen is open) is skipped, never read. Main thread only.

#include <string>
#include <vector>

#include "engine/ui/page_view.h"
#include "engine/ui/text_field.h"
#include "ui/UIDialogLayer.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class CheckBox;
class ScrollView;
}  // namespace ui
}  // namespace engine

class CUser;

class UIInviteLayer : public UIDialogLayer {
  public:
    // Friends to a page, and the layout of a page's items.
    static constexpr int kFriendsPerPage = 8;
    static constexpr int kRowHeight = 110;
    static constexpr int kColumnStep = 242;
    static constexpr int kFirstColumnX = 122;

    // A new screen, not yet built; null when the engine layer cannot be initialised.
    static UIInviteLayer* create();
    ~UIInviteLayer() override;
    std::string getDescription() const override { return "UIInviteLayer"; }

    // The picture id of an invitable friend: a number of the signed 32-bit range above every
    // player's id, taken from the friend's Facebook id alone.
    static long long PictureIdOf(const CUser& invitable);

    // Rebuilds the pages from the friends shown, without searching again (once built).
    void UpdateView() override;
    // Shows the friends whose name contains `filter`, letter case ignored (all for null or "").
    void queryFriends(const char* filter);
    // Builds one page per eight friends shown.
    void onUpdateFriends();
    // Fills page `page` with its friends.
    void onUpdateFriendsByPage(int page);
    // The counters, the select-all and send buttons' states and the page dots.
    void updateInfo();

    // A touch on a bound widget; acts when it ends.
    void onTouchEvent(engine::Ref* sender, engine::ui::TouchEventType type) override;
    // The search field's keyboard and typing.
    void onTextFieldEventCallback(engine::Ref* field, engine::ui::TextField::EventType type);
    // A page turn clears the ticks of the page left.
    void onPageViewEventCallback(engine::Ref* view, engine::ui::PageView::EventType type);
    // Flips the tick of `item` and counts it (bound to no widget).
    void onClickCallback(engine::Node* item);
    // Does nothing (bound to no widget).
    void onScrollViewEventCallback(engine::Ref* sender, int type);

    // The screen's parts, for tests (null before the build).
    engine::Node* getBoardNode() const { return m_pBoard; }
    engine::ui::PageView* getPageView() const { return m_pPageView; }
    engine::ui::TextField* getSearchField() const { return m_pSearchField; }
    engine::Node* getPageDots() const { return m_pPageDots; }
    engine::Label* getNotFoundLabel() const { return m_pNotFoundLabel; }
    engine::Sprite* getLoadingSprite() const { return m_pLoadingSprite; }
    const std::vector<int>& getFriendUIDs() const { return m_vecFriendUIDs; }
    int getSelectedNum() const { return m_iSelectedNum; }
    int getCurPage() const { return m_iCurPage; }
    int getPageNum() const { return m_iPageNum; }
    // The items of page `page` (empty for a page that is not there).
    std::vector<engine::Node*> itemsOfPage(int page) const;

  protected:
    UIInviteLayer() = default;

    std::string sceneFile() const override { return "res/UIInviteLayer.csb"; }
    void buildWidgets(engine::Node* board) override;
    void startEntry(engine::Node* board) override;
    void onButton(const std::string& /*name*/) override {}
    void playClickSound() override {}

  private:
    // The invitable friend at place `index` of m_vInviteUsers, or null when there is none.
    static CUser* friendAt(int index);
    // The tick box of `item`, or null.
    static engine::ui::CheckBox* tickOf(const engine::Node* item);
    // The list of page `page`, or null.
    engine::ui::ScrollView* listOfPage(int page) const;
    // Sets every tick of the page shown to `ticked`.
    void tickPage(bool ticked);
    // The ticked friends of the page shown, each Facebook id followed by ",".
    std::string tickedIds() const;
    void send();
    // Shows the search hint when the field is empty, hides it otherwise.
    void showHint(bool shown);

    engine::Node* m_pBoard = nullptr;
    engine::ui::PageView* m_pPageView = nullptr;
    engine::ui::ScrollView* m_pScrollTemplate = nullptr;
    engine::ui::Widget* m_pItemTemplate = nullptr;
    engine::ui::TextField* m_pSearchField = nullptr;
    engine::Node* m_pPageDots = nullptr;
    engine::Label* m_pNotFoundLabel = nullptr;
    engine::Sprite* m_pLoadingSprite = nullptr;
    int m_iSelectedNum = 0;
    std::vector<int> m_vecFriendUIDs;
    int m_iCurPage = 0;
    int m_iPageNum = 1;
    int m_iScrollTag = 1000;
};
