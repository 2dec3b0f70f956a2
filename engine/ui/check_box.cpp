/*
 * Holds up to five images in slots and shows at most one background and one cross at a time. The
 * choice is made in refreshImages from the selected, highlighted, bright and enabled states, and
 * loading an image, setSelected and the press-state hooks all end there. A click arrives through
 * releaseUpEvent, which flips the state and then calls the box's own callback. A clone starts
 * empty and reloads its images from the file names recorded in the model's slots.
 */
#include "engine/ui/check_box.h"

#include "engine/render/sprite.h"

namespace engine::ui {

CheckBox* CheckBox::create() {
    return createWithInit(new CheckBox());
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& backGroundSelected,
                           const std::string& cross, const std::string& backGroundDisabled,
                           const std::string& frontCrossDisabled, TextureResType type) {
    CheckBox* box = create();
    if (box)
        box->loadTextures(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled,
                          type);
    return box;
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& cross, TextureResType type) {
    return create(backGround, "", cross, "", "", type);
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    // Makes load() take the content size from the normal background.
    m_ignoreSize = true;
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled, TextureResType type) {
    loadTextureBackGround(backGround, type);
    loadTextureBackGroundSelected(backGroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backGroundDisabled, type);
    loadTextureFrontCrossDisabled(frontCrossDisabled, type);
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureResType type) {
    load(m_backGround, name, type, 0);
}
void CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureResType type) {
    load(m_backGroundSelected, name, type, 0);
}
void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType type) {
    load(m_backGroundDisabled, name, type, 0);
}
void CheckBox::loadTextureFrontCross(const std::string& name, TextureResType type) {
    // Order 1 keeps both crosses above the backgrounds, which load at order 0.
    load(m_cross, name, type, 1);
}
void CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureResType type) {
    load(m_crossDisabled, name, type, 1);
}

void CheckBox::load(ImageSlot& slot, const std::string& name, TextureResType type, int z) {
    loadImage(slot, name, type, z, "CheckBox");
    // The size comes from the normal background whichever slot was just loaded, so a larger cross
    // or selected image does not change it.
    if (m_ignoreSize)
        Widget::setContentSize(m_backGround.sprite ? m_backGround.sprite->getContentSize() : Size());
    // Must follow the size change, because images are centred by the content size: a 40 x 40
    // background puts them at (20, 20).
    refreshImages();
}

void CheckBox::refreshImages() {
    const bool disabled = !isBright() || !isEnabled();
    ImageSlot* back = &m_backGround;
    // A missing variant falls back to the normal background. Disabled wins over highlighted, so a
    // pressed but disabled box does not show the selected background.
    if (disabled && m_backGroundDisabled.sprite) back = &m_backGroundDisabled;
    if (!disabled && isHighlighted() && m_backGroundSelected.sprite) back = &m_backGroundSelected;
    ImageSlot* cross = disabled && m_crossDisabled.sprite ? &m_crossDisabled : &m_cross;
    const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    for (ImageSlot* slot :
         {&m_backGround, &m_backGroundSelected, &m_backGroundDisabled, &m_cross, &m_crossDisabled}) {
        if (!slot->sprite) continue;
        slot->sprite->setPosition(centre);
        // The chosen background shows in either state, the chosen cross only while selected; other
        // loaded images are hidden.
        slot->sprite->setVisible(slot == back || (slot == cross && m_selected));
    }
}

void CheckBox::setSelected(bool selected) {
    m_selected = selected;
    refreshImages();
}

void CheckBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    setSelected(!m_selected);
    if (!m_eventCallback) return;
    // The callback may replace m_eventCallback through addEventListener while it runs; the copy
    // keeps the running function alive until it returns.
    EventCallback callback = m_eventCallback;
    callback(this, m_selected ? EventType::SELECTED : EventType::UNSELECTED);
}

Widget* CheckBox::createCloneInstance() const {
    return createWithInit(new CheckBox());
}

void CheckBox::copySpecialProperties(const Widget* model) {
    const auto* box = dynamic_cast<const CheckBox*>(model);
    if (!box) return;
    // Loading by name gives the clone sprites in its own slots instead of pointers to the model's.
    load(m_backGround, box->m_backGround.file, box->m_backGround.type, 0);
    load(m_backGroundSelected, box->m_backGroundSelected.file, box->m_backGroundSelected.type, 0);
    load(m_backGroundDisabled, box->m_backGroundDisabled.file, box->m_backGroundDisabled.type, 0);
    load(m_cross, box->m_cross.file, box->m_cross.type, 1);
    load(m_crossDisabled, box->m_crossDisabled.file, box->m_crossDisabled.type, 1);
    m_eventCallback = box->m_eventCallback;
    // Comes last so the final refresh sees all five images; it sends no event even though the
    // callback is already copied.
    setSelected(box->m_selected);
}

}  // namespace engine::ui
