/*
 * Shows the goat's animation and answers taps on it. Every movement is chosen by asking the event
 * manager for the current form, so the model keeps no copy of it. A tap passes through the
 * coming-soon effect, the event flag and the player's level before the feeding screen opens, and a
 * movement's end leads back to idle or cute.
 */
#include "Game/EventVereDaz/VereDazModel.h"

#include <cstdlib>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/UserInfo.h"
#include "Utility/Utility.h"

VereDazModel::VereDazModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    QELAnimation* node = animationMgr ? animationMgr->createAnimationA("right_goat", true) : nullptr;
    // Without the animation the goat still exists as a model; the other methods check for it
    // before use.
    if (!node) return;
    addChild(node);
    setAnimation(node);
    animationMgr->playA(node, "idle", -1);
    node->setAnimationListener(this);
    // Run again once the animation is set, because setArea() positions that node.
    setArea(getArea());
}

VereDazModel::~VereDazModel() {
    // The node may outlive this object, and it must not report a movement's end to a destroyed
    // listener.
    if (getAnimation()) getAnimation()->setAnimationListener(nullptr);
}

void VereDazModel::setArea(const eng::Size& size) {
    Model::setArea(size);
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (getAnimation() && map)
        getAnimation()->setPosition(map->TileToPoint(eng::Point(size.width / 2, size.height / 2)));
}

void VereDazModel::play(const char* movement) {
    if (getAnimation() && animationMgr) animationMgr->playA(getAnimation(), movement, -1);
}

void VereDazModel::tranform(bool heavy) {
    play(heavy ? "clary_idle" : "idle");
}

void VereDazModel::floatText(const std::string& text) {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    const eng::Point tile = getPosLogic() - eng::Point(1, 1);
    // Without a map the tile coordinates are used unconverted.
    if (effMgr) effMgr->addEffText(map ? map->logicToScreen(tile) : tile, text, 0);
}

void VereDazModel::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    if (effMgr && effMgr->platEffComingSoonSea(this)) return;
    VereDazManager* event = VereDazManager::share();
    // Played before the checks, so the goat reacts even to a tap that only brings up a text.
    play(event->isClary() ? "clary_selected" : "selected");
    if (!event->hasEvent()) {
        floatText(CCLocalizedString("text_tuan_loc_coming_soon", "text_tuan_loc_coming_soon"));
        return;
    }
    // Without player data the level counts as 0, which is below the default event level of 12.
    const int level = dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
    if (level < event->eventLevel) {
        const std::string line =
            CCLocalizedString("text_need_level_unlock_event_tet", "text_need_level_unlock_event_tet");
        floatText(utility ? utility->replaceString(line, "@@", std::to_string(event->eventLevel)) : line);
        return;
    }
    // The manager prepares the event first, then the screen is shown.
    event->initGui();
    if (guiMgr && guiMgr->feedVereDaz) guiMgr->feedVereDaz->show();
}

void VereDazModel::onAnimationEvent(int, const char*) {
    // Asked anew each time, so a form that changed during the movement shows in the next one.
    const bool heavy = VereDazManager::share()->isClary();
    if (lrand48() % 2 == 0) {
        play(heavy ? "clary_idle" : "idle");
    } else {
        play(heavy ? "clary_cute" : "cute");
    }
}
