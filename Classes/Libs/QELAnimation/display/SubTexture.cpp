/*
 * Scales a trimmed atlas region to the size at which the skeleton file shows the picture, and
 * derives its anchor from that. setValue has to run before updateAreaRender, which reads the
 * region's size, offset and source size; the two getters then combine what updateAreaRender
 * stored.
 */
#include "Libs/QELAnimation/display/SubTexture.h"

namespace qel {

void SubTexture::setValue(const eng::Rect& rect, const eng::Point& offset_, const eng::Size& sourceSize_,
                          bool rotated_) {
    x = rect.origin.x;
    y = rect.origin.y;
    width = rect.size.width;
    height = rect.size.height;
    offset = offset_;
    sourceSize = sourceSize_;
    rotated = rotated_;
}

void SubTexture::updateAreaRender(const eng::Point& pivot, const eng::Size& size) {
    renderPivot = pivot;
    renderSize = size;
    const float sourceW = sourceSize.width > 0 ? sourceSize.width : width;
    const float sourceH = sourceSize.height > 0 ? sourceSize.height : height;
    // A region 50 wide from a source 100 wide, rendered 200 wide, draws 100 wide, and an offset of
    // 10 becomes 20.
    drawSize = eng::Size{sourceW > 0 ? width * size.width / sourceW : 0,
                         sourceH > 0 ? height * size.height / sourceH : 0};
    drawOffset = eng::Point{sourceW > 0 ? offset.x * size.width / sourceW : 0,
                            sourceH > 0 ? offset.y * size.height / sourceH : 0};
}

float SubTexture::getAnchorDrawX() const {
    // With those numbers and a pivot of 100: -100 + 50 + 100 - 20 = 30.
    return -renderSize.width / 2 + drawSize.width / 2 + renderPivot.x - drawOffset.x;
}

float SubTexture::getAnchorDrawY() const {
    return -renderSize.height / 2 + drawSize.height / 2 + renderPivot.y - drawOffset.y;
}

}  // namespace qel
