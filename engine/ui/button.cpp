/*
 * Keeps three state images and an optional title in step with the button's size and press state.
 * The press-state hooks choose a sprite and a zoom through show, which stores both; loading,
 * resizing and title changes go through adaptSize. Both paths end in layoutRenderers, which
 * derives position, scale and visibility afresh from the stored state. m_ignoreSize decides
 * whether the size follows the content or is set by hand.
 */
#include "engine/ui/button.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/font_name.h"

namespace engine::ui {

Button* Button::create() {
    return createWithInit(new Button());
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    m_ignoreSize = true;
    setTouchEnabled(true);
    return true;
}

// --- images

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    loadState(m_normal, name, type);
}
void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    loadState(m_pressed, name, type);
}
void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    loadState(m_disabled, name, type);
}

void Button::loadState(ImageSlot& slot, const std::string& name, TextureResType type) {
    // Dropped before loading so that m_shown does not go on pointing at a sprite the load may
    // replace; show sets it again.
    if (m_shown && m_shown == slot.sprite) m_shown = nullptr;
    loadImage(slot, name, type, 0, "Button");
    adaptSize();
    updateLook();
}

void Button::setScale9Enabled(bool enabled) {
    m_scale9 = enabled;
    // Stretching needs a size set by hand, so turning scale9 on stops the size from following the
    // image, and turning it off makes it follow again.
    ignoreContentAdaptWithSize(!enabled);
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    adaptSize();
}

void Button::setContentSize(const Size& size) {
    // While the size follows the content, the requested size is dropped and the measured one
    // applied again.
    if (m_ignoreSize) {
        adaptSize();
        return;
    }
    Widget::setContentSize(size);
    layoutRenderers();
}

void Button::adaptSize() {
    if (m_ignoreSize) {
        Size size;
        if (m_normal.sprite)
            size = m_normal.sprite->getContentSize();
        else if (m_title)
            size = m_title->getContentSize();
        // Calls the base version by name: Button's own override would come straight back here and
        // recurse without end.
        Widget::setContentSize(size);
    }
    layoutRenderers();
}

void Button::layoutRenderers() {
    const Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    const float zoom = m_zoomed ? 1 + m_zoomScale : 1;
    for (ImageSlot* state : {&m_normal, &m_pressed, &m_disabled}) {
        Sprite* sprite = state->sprite;
        if (!sprite) continue;
        float sx = 1, sy = 1;
        const Size& image = sprite->getContentSize();
        // An image with a zero side keeps scale 1, which avoids dividing by zero.
        if (m_scale9 && !m_ignoreSize && image.width > 0 && image.height > 0) {
            sx = getContentSize().width / image.width;
            sy = getContentSize().height / image.height;
        }
        // Only the shown sprite zooms, on top of its stretch: a 100 x 50 image on a 200 x 50
        // button has scale (2, 1), and with a zoom of 1.1 it has (2.2, 1.1).
        const float z = sprite == m_shown ? zoom : 1;
        sprite->setPosition(centre);
        sprite->setScale(sx * z, sy * z);
        // With m_shown null no sprite matches, so all three are hidden.
        sprite->setVisible(sprite == m_shown);
    }
    if (m_title) {
        m_title->setPosition(centre);
        m_title->setScale(zoom);
    }
}

// Both values are remembered, so a new title or size during a press keeps the zoom.
void Button::show(Sprite* sprite, bool zoomed) {
    m_shown = sprite;
    m_zoomed = zoomed;
    layoutRenderers();
}

void Button::onPressStateChangedToNormal() {
    show(m_normal.sprite, false);
}

void Button::onPressStateChangedToPressed() {
    // Without either image this shows null, yet the title still zooms when the pressed action is
    // on.
    show(m_pressed.sprite ? m_pressed.sprite : m_normal.sprite, m_pressedAction);
}

void Button::onPressStateChangedToDisabled() {
    show(m_disabled.sprite ? m_disabled.sprite : m_normal.sprite, false);
}

// --- title

Label* Button::titleLabel() {
    if (!m_title) {
        m_title = Label::create();
        m_title->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        m_title->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        addRendererNode(m_title, 1);
        // Runs after m_title is set, because without a normal image the title gives the button its
        // size.
        adaptSize();
    }
    return m_title;
}

void Button::setTitleText(const std::string& text) {
    titleLabel()->setString(text);
    adaptSize();
}

const std::string& Button::getTitleText() const {
    // The getter returns a reference and creates no label, so the empty result needs storage that
    // outlives the call.
    static const std::string none;
    return m_title ? m_title->getString() : none;
}

void Button::setTitleColor(const Color3B& color) {
    // Colour does not affect the measured size, so no adaptSize follows, unlike the other title
    // setters.
    titleLabel()->setTextColor(Color4B(color, 255));
}

Color3B Button::getTitleColor() const {
    if (!m_title) return Color3B::WHITE;
    const Color4B& c = m_title->getTextColor();
    return Color3B(c.r, c.g, c.b);
}

void Button::setTitleFontSize(float size) {
    titleLabel()->setSystemFontSize(size);
    adaptSize();
}

float Button::getTitleFontSize() const {
    return m_title ? m_title->getSystemFontSize() : 0;
}

void Button::setTitleFontName(const std::string& font) {
    m_titleFontName = font;
    applyFontName(titleLabel(), font);
    adaptSize();
}

// --- cloning

Widget* Button::createCloneInstance() const {
    return createWithInit(new Button());
}

void Button::copySpecialProperties(const Widget* model) {
    const auto* button = dynamic_cast<const Button*>(model);
    // A model that is not a Button leaves this one unchanged.
    if (!button) return;
    // Set directly, since setScale9Enabled would also change whether the size follows the content.
    m_scale9 = button->m_scale9;
    m_capInsets = button->m_capInsets;
    m_pressedAction = button->m_pressedAction;
    m_zoomScale = button->m_zoomScale;
    loadTextureNormal(button->m_normal.file, button->m_normal.type);
    loadTexturePressed(button->m_pressed.file, button->m_pressed.type);
    loadTextureDisabled(button->m_disabled.file, button->m_disabled.type);
    // Each title setter creates the label, so a model without a title must skip them all.
    if (button->m_title) {
        setTitleFontName(button->getTitleFontName());
        setTitleFontSize(button->getTitleFontSize());
        setTitleColor(button->getTitleColor());
        setTitleText(button->getTitleText());
    }
    // Last, once images and title are in place; while m_ignoreSize is on, setContentSize would
    // drop the model's size anyway.
    if (!m_ignoreSize) setContentSize(button->getContentSize());
}

}  // namespace engine::ui
