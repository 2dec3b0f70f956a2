#pragma once
// VisibleRect: the corners, edge midpoints and centre of the part of the design area that the view
// shows. Every call first reloads the rectangle from the Director, so a changed view is followed.
// Nothing in the game calls it yet.

#include "engine/base/geometry.h"

class VisibleRect {
  public:
    // The visible rectangle in design coordinates.
    static engine::Rect getVisibleRect();
    // Midpoints of the edges.
    static engine::Vec2 left();
    static engine::Vec2 right();
    static engine::Vec2 top();
    static engine::Vec2 bottom();
    static engine::Vec2 center();
    // Corners.
    static engine::Vec2 leftTop();
    static engine::Vec2 rightTop();
    static engine::Vec2 leftBottom();
    static engine::Vec2 rightBottom();

  private:
    // Reloads the stored rectangle from the Director's visible origin and size.
    static void lazyInit();
    static engine::Rect s_visibleRect;
};
