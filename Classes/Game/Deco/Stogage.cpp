/*
 * Builds the storage building's animation on its tile area, then on a tap switches that animation
 * to "selected" and asks the shared inventory screen for the warehouse or silo view, with the type
 * id making the choice both times.
 */
#include "Game/Deco/Stogage.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game/Shop/TestGUIInventory.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"

Stogage::Stogage(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    const float side = isWareHouse() ? 3.0f : 2.0f;
    setArea(eng::Size(side, side));
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA(typeId, false) : nullptr;
    // Without an animation the building still keeps its area, and a tap still opens the storage
    // screen.
    if (!node) return;
    addChild(node);
    setAnimation(node);
    standOnTiles(node);
    animationMgr->playA(node, "idle", -1);
}

void Stogage::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), "selected", -1);
    TestGUIInventory* storage = guiMgr ? guiMgr->inventory : nullptr;
    if (!storage) return;
    if (isWareHouse()) {
        storage->showWareHouse();
    } else {
        storage->showSilo();
    }
}
