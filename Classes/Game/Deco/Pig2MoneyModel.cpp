/*
 * Shows the animated wheel machine and sends a tap on the own farm either to the spin request or
 * to a floating text. The constructor attaches the animation; if it can't be created, the model
 * stays without one and taps still work.
 */
#include "Game/Deco/Pig2MoneyModel.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"

Pig2MoneyModel::Pig2MoneyModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA("mayquayso", false) : nullptr;
    if (!node) return;
    addChild(node);
    setAnimation(node);
    standOnTiles(node);
    animationMgr->playA(node, "idle", -1);
}

void Pig2MoneyModel::doSelected(eng::Touch*) {
    // On a visited farm the tap does nothing at all, not even the movement.
    if (!Game::isMyFarm()) return;
    // Played before the level test, so a locked machine also reacts.
    if (animationMgr && getAnimation()) animationMgr->playA(getAnimation(), "show", -1);
    if (dataMgr && dataMgr->getMyInfo()->getLevel() > kOpenAbove) {
        FriendlyManager::share()->getSpinData();
        return;
    }
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (!effMgr || !map) return;
    // The text starts two tiles back on both axes: for a machine at (10, 12) it is placed at (8,
    // 10).
    const eng::Point tile = getPosLogic();
    effMgr->addEffText(
        map->logicToScreen(eng::Point(tile.x - 2, tile.y - 2)),
        CCLocalizedString("text_need_level_unlock_help_gift", "text_need_level_unlock_help_gift"), 0);
}
