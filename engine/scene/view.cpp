/*
 * Maps points between frame pixels and design coordinates. updateScale() derives the axis scales
 * from the two sizes and the policy, so it has to run after a change to any of them; the visible
 * area and both conversions read its result. The context attributes are one value shared by all
 * views.
 */
#include "engine/scene/view.h"

#include <algorithm>

namespace engine {

namespace {
GLView::Attributes g_attributes;
}

GLView* GLView::create(const std::string& title) {
    return createWithRect(title, Rect(0, 0, 960, 640));
}

GLView* GLView::createWithRect(const std::string& title, const Rect& rect) {
    auto* view = new GLView();
    view->m_title = title;
    view->m_frameSize = rect.size;
    // Both sizes start equal, so the default scales of 1 already fit without updateScale().
    view->m_designSize = rect.size;
    view->autorelease();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    if (m_designSize.width <= 0 || m_designSize.height <= 0) m_designSize = m_frameSize;
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // A size that is not positive leaves the old size and policy in force, as updateScale()
    // divides by it.
    if (width <= 0 || height <= 0) return;
    m_designSize = Size(width, height);
    m_policy = policy;
    updateScale();
}

void GLView::updateScale() {
    if (m_designSize.width <= 0 || m_designSize.height <= 0) return;
    m_scaleX = m_frameSize.width / m_designSize.width;
    m_scaleY = m_frameSize.height / m_designSize.height;
    // For a 960x640 frame and a 480x480 design the axis scales are 2 and 1.33: NO_BORDER takes 2,
    // SHOW_ALL takes 1.33.
    if (m_policy == ResolutionPolicy::NO_BORDER) m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
    if (m_policy == ResolutionPolicy::SHOW_ALL) m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
}

Size GLView::getVisibleSize() const {
    if (m_policy != ResolutionPolicy::NO_BORDER) return m_designSize;
    return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
}

Vec2 GLView::getVisibleOrigin() const {
    if (m_policy != ResolutionPolicy::NO_BORDER) return Vec2();
    Size visible = getVisibleSize();
    // In that NO_BORDER case 480x320 is visible, so the origin is (0, 80).
    return Vec2((m_designSize.width - visible.width) / 2, (m_designSize.height - visible.height) / 2);
}

Vec2 GLView::frameToDesign(const Vec2& p) const {
    // The design area is centred in the frame under every policy.
    float offsetX = (m_frameSize.width - m_designSize.width * m_scaleX) / 2;
    float offsetY = (m_frameSize.height - m_designSize.height * m_scaleY) / 2;
    // Subtracting from the frame height turns the y axis over.
    return Vec2((p.x - offsetX) / m_scaleX, (m_frameSize.height - p.y - offsetY) / m_scaleY);
}

Vec2 GLView::designToFrame(const Vec2& p) const {
    float offsetX = (m_frameSize.width - m_designSize.width * m_scaleX) / 2;
    float offsetY = (m_frameSize.height - m_designSize.height * m_scaleY) / 2;
    return Vec2(p.x * m_scaleX + offsetX, m_frameSize.height - (p.y * m_scaleY + offsetY));
}

void GLView::setGLContextAttrs(const Attributes& attributes) {
    g_attributes = attributes;
}
GLView::Attributes GLView::getGLContextAttrs() {
    return g_attributes;
}

}  // namespace engine
