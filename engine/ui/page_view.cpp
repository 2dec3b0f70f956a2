/*
 * Turns a horizontal list into pages by working on one number, the x offset of the inner
 * container, where page i stands at -i times the view's width. The end of a drag picks a target
 * page and starts a timed move; when that motion stops, arrive() makes the target current and
 * tells the listener. Changes to the pages or the size go back through setCurrentPageIndex, which
 * clamps the index and realigns the offset at once.
 */
#include "engine/ui/page_view.h"

#include <algorithm>

namespace engine::ui {

PageView* PageView::create() {
    return createWithInit(new PageView());
}

bool PageView::init() {
    if (!ListView::init()) return false;
    setDirection(Direction::HORIZONTAL);
    setGravity(Gravity::CENTER_VERTICAL);
    setBounceEnabled(true);
    setInertiaScrollEnabled(false);
    return true;
}

void PageView::addPage(Widget* page) {
    insertPage(page, getPageCount());
}

void PageView::insertPage(Widget* page, size_t index) {
    if (!page) return;
    page->setContentSize(getContentSize());
    insertCustomItem(page, index);
    // The index stays, not the page: inserting at or before the current index changes which page
    // is shown. The call also ends a turn under way without TURNING.
    setCurrentPageIndex(m_current);
}

void PageView::removePage(Widget* page) {
    removeChild(page, true);
}

void PageView::removePageAtIndex(size_t index) {
    if (Widget* page = getPage(index)) removePage(page);
}

void PageView::removeAllPages() {
    removeAllItems();
    setCurrentPageIndex(0);
}

void PageView::removeChild(Node* child, bool cleanup) {
    ListView::removeChild(child, cleanup);
    setCurrentPageIndex(m_current);
}

void PageView::setContentSize(const Size& size) {
    for (Widget* page : getItems()) page->setContentSize(size);
    ListView::setContentSize(size);
    setCurrentPageIndex(m_current);
}

size_t PageView::clampIndex(size_t index) const {
    const size_t count = getPageCount();
    return count == 0 ? 0 : std::min(index, count - 1);
}

Vec2 PageView::pageOffset(size_t index) const {
    return Vec2(-float(index) * getContentSize().width, getInnerContainerPosition().y);
}

void PageView::setCurrentPageIndex(size_t index) {
    m_current = m_target = clampIndex(index);
    m_turning = false;
    setInnerContainerPosition(pageOffset(m_current));
}

void PageView::scrollToPage(size_t index, float seconds) {
    m_target = clampIndex(index);
    m_turning = true;
    moveTo(pageOffset(m_target), seconds, true);
    // With no duration the scroller is already idle, so update() sees no motion end and the
    // arrival is reported here.
    if (!scroller().isAutoMoving()) arrive();
}

void PageView::onDragEnded() {
    // Must be read first, because clearDrag resets it.
    const bool dragged = scroller().isTouchMoved();
    scroller().clearDrag();
    if (!dragged) {
        // A touch that only stopped a turn leaves the offset between pages; m_current is still the
        // page that turn started from.
        if (getInnerContainerPosition() != pageOffset(m_current)) scrollToPage(m_current);
        return;
    }
    // With a width of 400 the limit is 60. From page 1 (offset -400), a release at -470 gives -70
    // and turns to page 2, while -450 gives -50 and springs back.
    const float moved = getInnerContainerPosition().x - pageOffset(m_current).x;
    const float limit = getContentSize().width * kTurnFraction;
    size_t target = m_current;
    if (moved < -limit) target = m_current + 1;
    // The index is unsigned, so page 0 minus one would wrap and clamp to the last page. Going past
    // the last page needs no check, since scrollToPage clamps it.
    if (moved > limit && m_current > 0) target = m_current - 1;
    scrollToPage(target);
}

void PageView::onAutoScrollEnded() {
    if (m_turning) arrive();
}

void PageView::arrive() {
    m_turning = false;
    m_current = m_target;
    if (!m_pageCallback) return;
    // The state is settled and the callback copied before the call, so a listener can start
    // another turn or replace itself.
    PageCallback callback = m_pageCallback;
    callback(this, EventType::TURNING);
}

Widget* PageView::createCloneInstance() const {
    return createWithInit(new PageView());
}

void PageView::copySpecialProperties(const Widget* model) {
    ListView::copySpecialProperties(model);
    const auto* view = dynamic_cast<const PageView*>(model);
    if (!view) return;
    m_pageCallback = view->m_pageCallback;
    // Stored unclamped; copyClonedChildren clamps it against the cloned pages and sets the offset.
    m_current = view->m_current;
}

void PageView::copyClonedChildren(const Widget* model) {
    ListView::copyClonedChildren(model);
    setCurrentPageIndex(m_current);
}

}  // namespace engine::ui
