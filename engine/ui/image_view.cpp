/*
 * Shows one image in a widget and keeps widget size and sprite scale in step through fitImage.
 * With m_ignoreSize set the view takes the image's size; otherwise the image is stretched to the
 * view's size.
 */
#include "engine/ui/image_view.h"

#include "engine/render/sprite.h"

namespace engine::ui {

ImageView* ImageView::create() {
    return createWithInit(new ImageView());
}

ImageView* ImageView::create(const std::string& image, TextureResType type) {
    ImageView* view = create();
    if (view) view->loadTexture(image, type);
    return view;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    m_ignoreSize = true;
    return true;
}

void ImageView::loadTexture(const std::string& image, TextureResType type) {
    loadImage(m_image, image, type, 0, "ImageView");
    if (m_image.sprite) m_image.sprite->setVisible(true);
    fitImage();
}

void ImageView::setScale9Enabled(bool enabled) {
    m_scale9 = enabled;
    // Turning scale9 on stops the size from following the image, so a size set by hand holds.
    ignoreContentAdaptWithSize(!enabled);
}

void ImageView::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    fitImage();
}

void ImageView::setContentSize(const Size& size) {
    // While the size follows a loaded image, a size given here is dropped.
    if (!m_ignoreSize || !m_image.sprite) Widget::setContentSize(size);
    fitImage();
}

void ImageView::fitImage() {
    Sprite* sprite = m_image.sprite;
    if (!sprite) return;
    const Size& image = sprite->getContentSize();
    // Calls the base directly: this class's setContentSize calls fitImage again and would recurse
    // without end.
    if (m_ignoreSize) Widget::setContentSize(image);
    sprite->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    // Guards the division. A 50 x 20 image in a 100 x 60 view gets scales 2 and 3.
    if (image.width > 0 && image.height > 0)
        sprite->setScale(getContentSize().width / image.width, getContentSize().height / image.height);
}

Widget* ImageView::createCloneInstance() const {
    return createWithInit(new ImageView());
}

void ImageView::copySpecialProperties(const Widget* model) {
    const auto* view = dynamic_cast<const ImageView*>(model);
    if (!view) return;
    m_scale9 = view->m_scale9;
    m_capInsets = view->m_capInsets;
    loadTexture(view->m_image.file, view->m_image.type);
    if (!m_ignoreSize) setContentSize(view->getContentSize());
}

}  // namespace engine::ui
