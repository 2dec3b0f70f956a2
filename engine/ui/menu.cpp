/*
 * Turns one finger's touch into a selection and, when it ends, a call to the chosen item's
 * activate(). The listener set up in initWithArray feeds the touch handlers, which share m_state,
 * m_touchId and m_selectedItem: onTouchBegan moves the menu from WAITING to TRACKING_TOUCH and
 * finishTouch moves it back. getItemForTouch finds the item under the finger and select switches
 * the pressed look. The align methods place the children present at the time of the call, so they
 * have to run again after items are added.
 */
#include "engine/ui/menu.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray(Vector<MenuItem*>());
}

Menu* Menu::createWithItem(MenuItem* item) {
    // Goes through the variadic create, so a null item gives an empty menu rather than a null
    // child.
    return create(item);
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithArray(items)) return static_cast<Menu*>(menu->autorelease());
    delete menu;
    return nullptr;
}

bool Menu::init() {
    return initWithArray(Vector<MenuItem*>());
}

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    m_enabled = true;
    const Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(win);
    // The menu's origin lands on the window's centre: in a 960 x 640 window it is at (480, 320),
    // and the align methods spread the items around that point.
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    for (MenuItem* item : items) addChild(item, z++);
    m_selectedItem.reset();
    m_state = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // A repeated init keeps the first listener, so a touch is not delivered twice.
    if (!m_listener) {
        m_listener = EventListenerTouchOneByOne::create();
        m_listener->setSwallowTouches(true);
        m_listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        m_listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        m_listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        m_listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener,
                                                                                              this);
    }
    return true;
}

Menu::~Menu() {
    // The listener's lambdas hold a bare pointer to this menu, so it must be gone from the
    // dispatcher before the menu is. At shutdown the director may already have been destroyed.
    if (m_listener && Director::exists())
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
}

void Menu::setSwallowTouches(bool swallow) {
    m_listener->setSwallowTouches(swallow);
}
bool Menu::isSwallowTouches() const {
    return m_listener->isSwallowTouches();
}

MenuItem* Menu::getItemForTouch(const Touch* touch) const {
    const auto& children = getChildren();
    // Runs from the last child to the first, so the later of two overlapping items wins. Testing
    // before decrementing keeps the unsigned index from wrapping when there are no children.
    for (size_t i = children.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children.at(i));
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Size& size = item->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;  // nothing to hit
        if (Rect(Vec2(), size).containsPoint(item->convertToNodeSpace(touch->getLocation()))) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = item;
    if (m_selectedItem) m_selectedItem->selected();
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // While one finger is tracked, a second one is refused here, even over a free item.
    if (m_state != State::WAITING || !m_enabled || !isVisibleInTree()) return false;
    MenuItem* item = getItemForTouch(touch);
    if (!item) return false;
    m_touchId = touch->getId();
    m_state = State::TRACKING_TOUCH;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (m_state != State::TRACKING_TOUCH || touch->getId() != m_touchId) return;
    select(getItemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (m_state != State::TRACKING_TOUCH || touch->getId() != m_touchId) return;
    select(getItemForTouch(touch));  // the item where the finger went up
    finishTouch(true);
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
    if (m_state != State::TRACKING_TOUCH || touch->getId() != m_touchId) return;
    finishTouch(false);
}

void Menu::finishTouch(bool activate) {
    RefPtr<Menu> keep = this;  // an item's call-back may remove the menu
    // select(nullptr) clears m_selectedItem, so the item is held here for the activation below.
    // The state is reset before that call, so the call-back finds the menu ready for a new touch.
    RefPtr<MenuItem> item = m_selectedItem;
    select(nullptr);
    m_state = State::WAITING;
    m_touchId = -1;
    if (activate && item) item->activate();
}

void Menu::onExit() {
    if (m_state == State::TRACKING_TOUCH) finishTouch(false);
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts at minus one padding because the loop adds one per child. Two items 40 high with
    // padding 5 give 85, so y starts at 42.5 and their centres land at 22.5 and -22.5.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    // Widths 100 and 60 with padding 5 total 165: x starts at -82.5 and the centres land at -32.5
    // and 52.5.
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine
