#include "Libs/QELAnimation/display/SubTexture.h"

namespace qel {

void SubTexture::setValue(const Rect& rect, const Point& offset_, const Size& sourceSize_, bool rotated_) {
    x = rect.x;
    y = rect.y;
    width = rect.width;
    height = rect.height;
    offset = offset_;
    sourceSize = sourceSize_;
    rotated = rotated_;
}

void SubTexture::updateAreaRender(const Point& pivot, const Size& size) {
    renderPivot = pivot;
    renderSize = size;
    const float sourceW = sourceSize.width > 0 ? sourceSize.width : width;
    const float sourceH = sourceSize.height > 0 ? sourceSize.height : height;
    drawSize = Size{sourceW > 0 ? width * size.width / sourceW : 0,
                    sourceH > 0 ? height * size.height / sourceH : 0};
    drawOffset = Point{sourceW > 0 ? offset.x * size.width / sourceW : 0,
                       sourceH > 0 ? offset.y * size.height / sourceH : 0};
}

float SubTexture::getAnchorDrawX() const {
    return -renderSize.width / 2 + drawSize.width / 2 + renderPivot.x - drawOffset.x;
}

float SubTexture::getAnchorDrawY() const {
    return -renderSize.height / 2 + drawSize.height / 2 + renderPivot.y - drawOffset.y;
}

}  // namespace qel
