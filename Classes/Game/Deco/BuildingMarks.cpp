/*
 * Gives map buildings stateless helpers for pointing them out, remembering the first tap, pulsing
 * a marker and floating a text. The arrow is the single one owned by the tutorial overlay, so
 * showing it for one building moves it away from another. Flags live in the user-default store
 * under keys the caller supplies, and a missing key reads as false or 0.
 */
#include "Game/Deco/BuildingMarks.h"

#include "Effect/EffectMgr.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Model.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Utility/DataUtility.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"

namespace {
GUITutorial* tutorial() {
    return guiMgr ? guiMgr->tutorial : nullptr;
}
}  // namespace

bool BuildingMarks::showArrow(Model* building) {
    Image* arrow = tutorial() ? tutorial()->getArrow() : nullptr;
    if (!arrow || !building) return false;
    eng::Node* picture = building->getImageModel();
    const float lift = picture ? picture->getContentSize().height : arrow->getHeight() / 2;
    // The arrow lives on the map layer, beside the buildings.
    const eng::Point at = building->getPosition();
    arrow->setPos(at.x, at.y + lift);
    arrow->setVisible(true);
    arrow->addEffArrowVertical();
    return true;
}

// A key never written reads as false, so a new player's building counts as not yet tapped.
bool BuildingMarks::isStored(const char* key) {
    return DataUtility::sharedUserDefault()->getBoolForKey(key, false);
}

int BuildingMarks::storedInt(const char* key) {
    return DataUtility::sharedUserDefault()->getIntegerForKey(key, 0);
}

void BuildingMarks::storeInt(const char* key, int value) {
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setIntegerForKey(key, value);
    // Flushed at once so that the flag does not wait for some later save.
    store->flush();
}

void BuildingMarks::dismissArrow(const char* key) {
    // Later taps stop here: they write nothing and leave the shared arrow alone, which may by then
    // point at something else.
    if (isStored(key)) return;
    DataUtility* store = DataUtility::sharedUserDefault();
    store->setBoolForKey(key, true);
    store->flush();
    if (tutorial()) tutorial()->invisibleArrow();
}

void BuildingMarks::dismissArrowInt(const char* key) {
    // Any value other than 0 counts as dismissed and is kept, so a flag already at 2 is not set
    // back to 1.
    if (storedInt(key) != 0) return;
    storeInt(key, 1);
    if (tutorial()) tutorial()->invisibleArrow();
}

void BuildingMarks::pulse(eng::Node* marker, float fullScale, float lowScale) {
    if (!marker) return;
    // Drops a pulse still running, so repeated calls do not leave two endless scalings working on
    // the same marker.
    marker->stopAllActions();
    marker->setVisible(true);
    marker->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(0.5f, fullScale), eng::ScaleTo::create(0.5f, lowScale)})));
}

void BuildingMarks::stopPulse(eng::Node* marker) {
    if (!marker) return;
    marker->setVisible(false);
    // The scale stays where the pulse left it; the next pulse() starts from there towards the full
    // scale.
    marker->stopAllActions();
}

void BuildingMarks::floatText(Model* building, const std::string& text) {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    if (!effMgr || !map || !building) return;
    effMgr->addEffText(map->locationToScreen(building->getPosition()), text, 0);
}
