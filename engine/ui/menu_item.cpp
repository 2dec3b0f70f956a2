/*
 * Keeps a call-back with a pressed and an enabled flag, and turns changes of those flags into a
 * change of look. A menu calls selected() and unselected() as the finger moves and activate() when
 * it lifts; the label and sprite variants override the first two and setEnabled to rescale,
 * recolour or swap their child nodes. Their content size comes from the label or the normal image,
 * and that size is the area a tap can hit. The font and image variants only build the nodes and
 * hand them to the inherited init methods.
 */
#include "engine/ui/menu_item.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/texture_source.h"

namespace engine {

// --- MenuItem

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new MenuItem();
    // The result is not checked because initWithCallback always returns true.
    item->initWithCallback(std::move(callback));
    return static_cast<MenuItem*>(item->autorelease());
}

bool MenuItem::initWithCallback(Callback callback) {
    // Menu's align methods set the position of an item's centre, which relies on this anchor; it
    // also lets a selected label grow evenly to all sides.
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    retain();  // the sender stays alive through its call-back
    // Runs a copy, so a call-back that calls setCallback on its own item does not destroy the
    // function being executed.
    Callback callback = m_callback;
    callback(this);
    release();
}

void MenuItem::selected() {
    m_selected = true;
}
void MenuItem::unselected() {
    m_selected = false;
}
void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
}

Rect MenuItem::rect() const {
    // An 80 x 40 item at (100, 50) with its middle anchor has an anchor offset of (40, 20), so the
    // rectangle starts at (60, 30).
    const Vec2 anchor = getAnchorPointInPoints();
    return Rect(getPosition() - anchor, getContentSize());
}

// --- MenuItemLabel

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    auto* item = new MenuItemLabel();
    if (item->initWithLabel(label, std::move(callback)))
        return static_cast<MenuItemLabel*>(item->autorelease());
    delete item;
    return nullptr;
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (m_label) removeChild(m_label, true);
    m_label = label;
    if (!m_label) return;
    // Placed with its bottom-left corner at the item's origin, the label covers exactly the
    // rectangle from (0, 0) to the content size that Menu tests for hits.
    m_label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    m_label->setPosition(Vec2());
    addChild(m_label);
    fitLabel();
}

void MenuItemLabel::fitLabel() {
    // Has to run after each change of text or font, or the tappable area keeps the size of the old
    // text.
    setContentSize(m_label ? m_label->getContentSize() : Size());
}

void MenuItemLabel::setString(const std::string& text) {
    // With a label of another type, or none, the cast gives null and the text is dropped.
    if (auto* label = dynamic_cast<Label*>(m_label)) label->setString(text);
    fitLabel();
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    // The scale is saved only on the first of repeated calls. Saving it again while zoomed would
    // store 1.2 as the original and grow the item to 1.44.
    if (!isSelected()) m_originalScale = getScale();
    MenuItem::selected();
    setScale(m_originalScale * kSelectedZoom);
}

void MenuItemLabel::unselected() {
    if (!isEnabled()) return;
    // Without a selection before it, m_originalScale may be out of date and would overwrite a
    // scale set since. The flag is tested before the base method clears it.
    if (isSelected()) setScale(m_originalScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Disabling twice must not reach the backup below: it would store the disabled colour as the
    // original, and enabling would no longer bring the real one back.
    if (enabled == isEnabled()) return;
    if (m_label) {
        if (!enabled) {
            m_colorBackup = m_label->getColor();
            m_label->setColor(m_disabledColor);
        } else {
            m_label->setColor(m_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

// --- MenuItemFont

MenuItemFont* MenuItemFont::create(const std::string& text, Callback callback) {
    auto* item = new MenuItemFont();
    if (item->initWithLabel(Label::createWithSystemFont(text, "", kDefaultFontSize), std::move(callback)))
        return static_cast<MenuItemFont*>(item->autorelease());
    delete item;
    return nullptr;
}

void MenuItemFont::setFontSizeObj(float size) {
    // The unchecked cast here and in the next three methods relies on the label being the Label
    // that create() made, so setLabel must not give a font item another kind of node.
    static_cast<Label*>(getLabel())->setSystemFontSize(size);
    fitLabel();
}

float MenuItemFont::getFontSizeObj() const {
    return static_cast<Label*>(getLabel())->getSystemFontSize();
}

void MenuItemFont::setFontNameObj(const std::string& name) {
    static_cast<Label*>(getLabel())->setSystemFontName(name);
    fitLabel();
}

const std::string& MenuItemFont::getFontNameObj() const {
    return static_cast<Label*>(getLabel())->getSystemFontName();
}

// --- MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = new MenuItemSprite();
    if (item->initWithNormalSprite(normal, selected, disabled, std::move(callback)))
        return static_cast<MenuItemSprite*>(item->autorelease());
    delete item;
    return nullptr;
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    // Each setter ends in updateImages, so the selected and disabled images are hidden as soon as
    // they are added.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replace(Node*& slot, Node* image) {
    // Setting the same node again must stop here; otherwise it would be removed with clean-up
    // before being added back.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2());
        addChild(image);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replace(m_normal, image);
    // Only the normal image sets the size, so a larger selected image does not widen the tappable
    // area. Without a normal image the size is zero and Menu skips the item.
    setContentSize(m_normal ? m_normal->getContentSize() : Size());
}
void MenuItemSprite::setSelectedImage(Node* image) {
    replace(m_selectedImage, image);
}
void MenuItemSprite::setDisabledImage(Node* image) {
    replace(m_disabled, image);
}

void MenuItemSprite::updateImages() {
    Node* shown = m_normal;
    // The enabled flag outranks the selected one: an item disabled while pressed shows its
    // disabled image, or the normal one if it has none, never the selected one.
    if (!isEnabled() && m_disabled) shown = m_disabled;
    if (isEnabled() && isSelected() && m_selectedImage) shown = m_selectedImage;
    for (Node* image : {m_normal, m_selectedImage, m_disabled})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    // The base method goes first, here and in the two methods below, because updateImages reads
    // the flags it sets.
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

// --- MenuItemImage

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    auto* item = new MenuItemImage();
    const char* owner = "MenuItemImage";
    // The sprites fill the same three slots as in MenuItemSprite; an image left out is a null
    // slot, which updateImages passes over.
    if (item->initWithNormalSprite(ui::createSprite(normal, ui::TextureResType::LOCAL, owner),
                                   ui::createSprite(selected, ui::TextureResType::LOCAL, owner),
                                   ui::createSprite(disabled, ui::TextureResType::LOCAL, owner),
                                   std::move(callback)))
        return static_cast<MenuItemImage*>(item->autorelease());
    delete item;
    return nullptr;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback callback) {
    return create(normal, selected, "", std::move(callback));
}

}  // namespace engine
