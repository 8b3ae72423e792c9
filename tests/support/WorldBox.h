#pragma once
// Where a node is drawn, in world points, as the screenshots' node dumps give it: for tests that
// hold a count to its slot or a button to its frame.
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "engine/base/Rect.h"
#include "engine/node/Node.h"

namespace testsupport {

inline eng::Rect worldBox(const eng::Node* node) {
    return node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
}

// An image's picture (the image node itself has no size).
inline eng::Rect worldBox(Image* image) {
    return worldBox(static_cast<const eng::Node*>(image->getSprite()));
}

// Whether `inner` lies within `outer`, give or take `slack` points.
inline bool within(const eng::Rect& inner, const eng::Rect& outer, float slack = 0.5f) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

}  // namespace testsupport
