#include "VisibleRect.h"

#include "engine/scene/director.h"

using namespace engine;

Rect VisibleRect::s_visibleRect;

void VisibleRect::lazyInit() {
    Director* director = Director::getInstance();
    s_visibleRect = Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

Rect VisibleRect::getVisibleRect() {
    lazyInit();
    return s_visibleRect;
}

Vec2 VisibleRect::left() {
    lazyInit();
    return Vec2(s_visibleRect.getMinX(), s_visibleRect.getMidY());
}

Vec2 VisibleRect::right() {
    lazyInit();
    return Vec2(s_visibleRect.getMaxX(), s_visibleRect.getMidY());
}

Vec2 VisibleRect::top() {
    lazyInit();
    return Vec2(s_visibleRect.getMidX(), s_visibleRect.getMaxY());
}

Vec2 VisibleRect::bottom() {
    lazyInit();
    return Vec2(s_visibleRect.getMidX(), s_visibleRect.getMinY());
}

Vec2 VisibleRect::center() {
    lazyInit();
    return Vec2(s_visibleRect.getMidX(), s_visibleRect.getMidY());
}

Vec2 VisibleRect::leftTop() {
    lazyInit();
    return Vec2(s_visibleRect.getMinX(), s_visibleRect.getMaxY());
}

Vec2 VisibleRect::rightTop() {
    lazyInit();
    return Vec2(s_visibleRect.getMaxX(), s_visibleRect.getMaxY());
}

Vec2 VisibleRect::leftBottom() {
    lazyInit();
    return Vec2(s_visibleRect.getMinX(), s_visibleRect.getMinY());
}

Vec2 VisibleRect::rightBottom() {
    lazyInit();
    return Vec2(s_visibleRect.getMaxX(), s_visibleRect.getMinY());
}
