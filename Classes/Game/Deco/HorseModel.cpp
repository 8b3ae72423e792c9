/*
 * Runs a horse animation and a talk bubble on three timers, which update advances while the node
 * is on the scene. changeAnimation picks a movement, and onAnimationEvent either continues an
 * opening movement with its follow-up or asks for another pick. The bubble's show and hide timers
 * are tied together, since showing a line restarts the hide timer. A stored number keeps the
 * arrow's progress across sessions.
 */
#include "Game/Deco/HorseModel.h"

#include <cstring>

#include "Animation/FlashAnimationMgr.h"
#include "Game/Deco/BuildingMarks.h"
#include "Game/GameWorld.h"
#include "Game/HorseYearEvent/EventHorse2014.h"
#include "Game/MapLayer.h"
#include "Libs/QELAnimation/QELAnimation.h"

HorseModel::HorseModel(int typeCode, const std::string& typeId) {
    // The qualified name spells out what a constructor does anyway: an override in a derived class
    // would not run here.
    HorseModel::init(typeCode, typeId);
}

HorseModel::~HorseModel() {
    // The animation may be held elsewhere for longer, and must not report to a destroyed horse.
    if (getAnimation()) getAnimation()->setAnimationListener(nullptr);
}

bool HorseModel::init(int type, std::string typeId) {
    Model::init(type, std::move(typeId));
    // A repeated init keeps the existing animation instead of adding a second one on top.
    if (!getAnimation() && animationMgr) {
        if (QELAnimation* node = animationMgr->createAnimationA("horse_on_map", false)) {
            node->setAnimationListener(this);
            addChild(node);
            setAnimation(node);
            animationMgr->playA(node, "idle", -1);
        }
    }
    std::vector<std::string> keys;
    for (int i = 1; i <= kLines; ++i) keys.push_back("text_tet_horse_talk_" + std::to_string(i));
    quote.create(this, keys);
    // The area does not change, but setArea also places the animation, which an earlier call could
    // not do before the animation existed.
    setArea(getArea());
    return true;
}

void HorseModel::setArea(const eng::Size& size) {
    Model::setArea(size);
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    // Stands in the middle of the area: a size of 2 by 2 gives the tile point (1, 1).
    if (getAnimation() && map)
        getAnimation()->setPosition(map->TileToPoint(eng::Point(size.width / 2, size.height / 2)));
}

void HorseModel::onEnter() {
    Model::onEnter();
    scheduleUpdate();
}

void HorseModel::onExit() {
    unscheduleUpdate();
    Model::onExit();
}

void HorseModel::update(float dt) {
    timeChangeAnimation += dt;
    // The limit is drawn anew each frame, so a change never comes before 8 s and comes at 12 s at
    // the latest, mostly in the early part: at 9 s each frame already has a chance of one in four.
    if (timeChangeAnimation >= 8 + 4 * QuoteBubble::random01()) {
        timeChangeAnimation = 0;
        changeAnimation();
    }
    timeShowQuote += dt;
    if (timeShowQuote >= 4 + 8 * QuoteBubble::random01()) {
        timeShowQuote = 0;
        showQuote();
    }
    timeHideQuote += dt;
    // Counted from the last showQuote, a line stays for at least 2 s. The timer also runs out when
    // no line is shown.
    if (timeHideQuote >= 2 + 2 * QuoteBubble::random01()) {
        timeHideQuote = 0;
        hideQuote();
    }
}

void HorseModel::changeAnimation() {
    QELAnimation* node = getAnimation();
    if (!node || !animationMgr) return;
    const float r = QuoteBubble::random01();
    // Five choices of equal weight: 0.1 gives "idle", 0.5 gives "start_idle_2", 0.9 gives
    // "idle_4".
    if (r < 0.2f) {
        animationMgr->playA(node, "idle", -1);
        return;
    }
    const char* movement = r < 0.4f   ? "start_idle_1"
                           : r < 0.6f ? "start_idle_2"
                           : r < 0.8f ? "start_idle_3"
                                      : "idle_4";
    animationMgr->playA(node, movement, 0);
}

void HorseModel::onAnimationEvent(int, const char* movementName) {
    QELAnimation* node = getAnimation();
    if (!node || !animationMgr || !movementName) return;
    // Pairs of an opening movement and the one that follows it. "idle_4" has no entry, so its
    // event leads straight to a new random pick.
    static const char* const kFollowUps[][2] = {
        {"start_idle_1", "idle_1"}, {"start_idle_2", "idle_2"}, {"start_idle_3", "idle_3"}};
    for (const auto& pair : kFollowUps) {
        if (std::strcmp(movementName, pair[0]) == 0) {
            animationMgr->playA(node, pair[1], -1);
            return;
        }
    }
    changeAnimation();
}

void HorseModel::showQuote() {
    // Without this reset a hide that is nearly due would remove the new line at once.
    timeHideQuote = 0;
    quote.placeAt(getAnimation());
    quote.say(quote.pickLine(QuoteBubble::random01()));
}

void HorseModel::hideQuote() {
    quote.hide();
}

bool HorseModel::visibleArrowFirst() {
    if (BuildingMarks::storedInt(kShowedKey) != 0) return false;
    return BuildingMarks::showArrow(this);
}

void HorseModel::invisibleArrowFirst() {
    BuildingMarks::dismissArrowInt(kShowedKey);
}

void HorseModel::doSelected(eng::Touch*) {
    invisibleArrowFirst();
    // Moves on from 1 alone, so a value of 2 is not written again by later taps.
    if (BuildingMarks::storedInt(kShowedKey) == 1) BuildingMarks::storeInt(kShowedKey, 2);
    // Once the lucky-money event has been started, the horse opens it.
    if (EventHorse2014::exists()) EventHorse2014::share()->showGuiInit();
}
