/*
 * Sizes a scene to the window and makes its centre the pivot for scaling and rotation.
 */
#include "engine/node/Scene.h"

#include "engine/director/Director.h"

namespace eng {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
