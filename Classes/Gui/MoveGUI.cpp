#include "Gui/MoveGUI.h"

#include <cstring>

#include "Animation/FlashAnimationMgr.h"
#include "LayerMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/node/Node.h"

namespace {
// The map layer stands at z 0 of screen layer 0 and the world's overlay at z 1.
constexpr int kAboveMap = 1;
}  // namespace

void MoveGUI::initGUI() {
    arrow = nullptr;
    model = nullptr;
}

void MoveGUI::initAnimation(eng::Node* overlayLayer) {
    arrow = animationMgr ? animationMgr->createAnimationA("Arrow", false) : nullptr;
    if (!arrow) return;
    arrow->setAnimationListener(this);
    // Named after its screen: it is drawn over the map, not on the screen's own surface.
    arrow->setName("MoveGUI");
    arrow->setPosition(eng::Point(0, 0));
    // Hidden until the first hold: showing then plays "select", whose end completes the hold.
    arrow->setVisible(false);
    if (overlayLayer) {
        overlayLayer->addChild(arrow);
    } else if (eng::Node* mapLevel = layerMgr ? layerMgr->getLayerByIndex(0) : nullptr) {
        mapLevel->addChild(arrow, kAboveMap);
    }
}

void MoveGUI::setModel(eng::Node* target) {
    model = target;
    // The arrow goes to where the object's node stands.
    eng::Node* node = target;
    if (!node || !arrow) return;
    eng::Node* holder = node->getParent();
    eng::Point world = holder ? holder->convertToWorldSpace(node->getPosition()) : node->getPosition();
    eng::Node* overlay = arrow->getParent();
    arrow->setPosition(overlay ? overlay->convertToNodeSpace(world) : world);
}

void MoveGUI::setPos(float x, float y, eng::Node* target) {
    BaseGUI::setPos(x, y);
    model = target;
}

void MoveGUI::setVisible(bool visible) {
    pressDone = false;
    BaseGUI::setVisible(visible);
    if (!arrow || arrow->isVisible() == visible) return;
    arrow->setVisible(visible);
    if (visible) {
        arrow->play("select", -1, 1, 0);
    } else {
        arrow->stop();
    }
}

void MoveGUI::onAnimationEvent(int type, const char* movement) {
    if (!movement || std::strcmp(movement, "select") != 0) return;
    setVisible(false);
    pressDone = true;
}
