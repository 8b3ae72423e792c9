#include "Gui/VisibleRect.h"

#include "engine/director/Director.h"

using namespace eng;

Rect VisibleRect::visibleRect;

void VisibleRect::init() {
    if (visibleRect.size.width != 0.0f || visibleRect.size.height != 0.0f) return;
    Director* director = Director::getInstance();
    visibleRect = Rect(director->getVisibleOrigin(), director->getVisibleSize());
}

Rect VisibleRect::getVisibleRect() {
    init();
    return visibleRect;
}

Point VisibleRect::left() {
    init();
    return Point(visibleRect.origin.x, visibleRect.origin.y + visibleRect.size.height / 2);
}

Point VisibleRect::right() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width,
                 visibleRect.origin.y + visibleRect.size.height / 2);
}

Point VisibleRect::top() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width / 2,
                 visibleRect.origin.y + visibleRect.size.height);
}

Point VisibleRect::bottom() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width / 2, visibleRect.origin.y);
}

Point VisibleRect::center() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width / 2,
                 visibleRect.origin.y + visibleRect.size.height / 2);
}

Point VisibleRect::leftTop() {
    init();
    return Point(visibleRect.origin.x, visibleRect.origin.y + visibleRect.size.height);
}

Point VisibleRect::rightTop() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width,
                 visibleRect.origin.y + visibleRect.size.height);
}

Point VisibleRect::leftBottom() {
    init();
    return visibleRect.origin;
}

Point VisibleRect::rightBottom() {
    init();
    return Point(visibleRect.origin.x + visibleRect.size.width, visibleRect.origin.y);
}

eng::Point VisibleRect::keepOnScreen(eng::Point p, float left, float right, float bottom, float top) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    if (p.x + left < 0) p.x = -left;
    if (p.x + right > visible.width) p.x = visible.width - right;
    if (p.y + bottom < 0) p.y = -bottom;
    if (p.y + top > visible.height) p.y = visible.height - top;
    return p;
}
