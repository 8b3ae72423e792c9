#pragma once
// The visible area of the GL view, taken once on first use.
#include "engine/base/Rect.h"

class VisibleRect {
public:
    static void init();
    static eng::Rect getVisibleRect();
    static eng::Point left();
    static eng::Point right();
    static eng::Point top();
    static eng::Point bottom();
    static eng::Point center();
    static eng::Point leftTop();
    static eng::Point rightTop();
    static eng::Point leftBottom();
    static eng::Point rightBottom();

private:
    static eng::Rect visibleRect;
};
