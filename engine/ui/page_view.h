#pragma once
// PageView: pages side by side, one view wide each, turned by a horizontal swipe or by code.
//
// Promises:
// - Every page takes the view's size and the pages stand left to right in the order added.
// - A swipe that ends past kTurnFraction of the width from the current page turns one page that way
//   (never past the first or last page); a shorter one springs back. The turn takes kTurnSeconds.
// - TURNING goes to the listener when a turn (by swipe or scrollToPage) has arrived, with
//   getCurrentPageIndex() already the new page; a swipe that springs back to the same page reports it
//   too. setCurrentPageIndex jumps without an event.
// - A swipe that starts on a widget inside a page cancels that widget's press once it drags.

#include <functional>

#include "engine/ui/list_view.h"

namespace engine::ui {

class PageView : public ListView {
  public:
    enum class EventType { TURNING };
    using PageCallback = std::function<void(Ref* sender, EventType type)>;

    static constexpr float kTurnFraction = 0.15f;
    static constexpr float kTurnSeconds = 0.3f;

    static PageView* create();
    bool init() override;
    std::string getDescription() const override { return "PageView"; }

    void addPage(Widget* page);
    void insertPage(Widget* page, size_t index);
    void removePage(Widget* page);
    void removePageAtIndex(size_t index);
    void removeAllPages();
    const Vector<Widget*>& getPages() const { return getItems(); }
    // The page at `index`, or null.
    Widget* getPage(size_t index) const { return getItem(index); }
    size_t getPageCount() const { return getItems().size(); }

    // The page shown (0 when there is none).
    size_t getCurrentPageIndex() const { return m_current; }
    // Shows page `index` at once (clamped), without an event.
    void setCurrentPageIndex(size_t index);
    // Turns to page `index` (clamped) in `seconds`; TURNING follows when it arrives.
    void scrollToPage(size_t index, float seconds = kTurnSeconds);
    void addEventListener(PageCallback callback) { m_pageCallback = std::move(callback); }

    void setContentSize(const Size& size) override;
    void removeChild(Node* child, bool cleanup = true) override;

  protected:
    PageView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;
    void onDragEnded() override;
    void onAutoScrollEnded() override;

  private:
    Vec2 pageOffset(size_t index) const;
    size_t clampIndex(size_t index) const;
    void arrive();

    size_t m_current = 0;
    size_t m_target = 0;
    bool m_turning = false;
    PageCallback m_pageCallback;
};

}  // namespace engine::ui
