/*
 * Animates a reindeer, lets it talk by chance and leads taps to the event. Each movement end comes
 * back through onAnimationEvent, which restarts the idle animation and decides on the bubble, so
 * the loop lives on its own callbacks. Taps are steered by the player's level and a stored number
 * that also controls the arrow.
 */
#include "Game/Deco/ReindeerModel.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game/ChristmasEvent/GUIGuideNoel.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Deco/BuildingMarks.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/DataMgr.h"
#include "Utility/NoelEventConfig.h"

namespace {
// A movement end lets the reindeer talk this often.
constexpr float kTalkChance = 0.22f;

int playerLevel() {
    // Without player data the level is 0.
    return dataMgr ? dataMgr->getMyInfo()->getLevel() : 0;
}
}  // namespace

ReindeerModel::ReindeerModel(int typeCode, const std::string& typeId) {
    ReindeerModel::init(typeCode, typeId);
}

ReindeerModel::~ReindeerModel() {
    // The animation holds this object as its listener, so it is detached before the object goes
    // away.
    if (getAnimation()) getAnimation()->setAnimationListener(nullptr);
}

bool ReindeerModel::init(int type, std::string typeId) {
    // Read before typeId is moved into Model::init, after which its content can't be relied on.
    const bool big = typeId == "bigReindeer";
    Model::init(type, std::move(typeId));
    if (!getAnimation() && animationMgr) {
        if (QELAnimation* node = animationMgr->createAnimationById(
                big ? "big_reindeer_on_map" : "small_reindeer_on_map", false)) {
            node->setAnimationListener(this);
            addChild(node);
            setAnimation(node);
            // Played once, so that each end picks the next movement.
            animationMgr->playAnimationById(node, "idle_animation", 0);
        }
    }
    std::vector<std::string> keys;
    for (int i = 1; i <= kLines; ++i) keys.push_back("text_Reindeer_talk_" + std::to_string(i));
    quote.create(this, keys);
    // The animation exists only now, so the area is applied again to place it.
    setArea(getArea());
    return true;
}

void ReindeerModel::setArea(const eng::Size& size) {
    Model::setArea(size);
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    // Centres the animation on the area: 2 x 2 tiles give the tile point (1, 1).
    if (getAnimation() && map)
        getAnimation()->setPosition(map->TileToPoint(eng::Point(size.width / 2, size.height / 2)));
}

void ReindeerModel::onAnimationEvent(int, const char*) {
    QELAnimation* node = getAnimation();
    if (!node || !animationMgr) return;
    animationMgr->playAnimationById(node, "idle_animation", 0);
    quote.placeAt(node);
    // Two separate draws: the first decides whether to talk, the second which line. A draw of 0.1
    // talks, 0.5 hides the bubble. Whatever is chosen stays until the next movement end.
    if (QuoteBubble::random01() < kTalkChance) {
        quote.say(quote.pickLine(QuoteBubble::random01()));
    } else {
        quote.hide();
    }
}

bool ReindeerModel::visibleArrowFirst() {
    if (playerLevel() < NoelEventConfig::share()->getLevel() || BuildingMarks::storedInt(kShowedKey) != 0)
        return false;
    return BuildingMarks::showArrow(this);
}

void ReindeerModel::invisibleArrowFirst() {
    BuildingMarks::dismissArrowInt(kShowedKey);
}

void ReindeerModel::doSelected(eng::Touch*) {
    // Done before the level test, so a tap below the level dismisses the arrow too.
    invisibleArrowFirst();
    const int level = NoelEventConfig::share()->getLevel();
    if (playerLevel() < level) {
        // The text carries "@" for the level in the shipped languages.
        std::string line = CCLocalizedString("Text_unlock_at", "Text_unlock_at");
        // A text without "@" gets the number at its end: at level 12, "Opens at" becomes "Opens at
        // 12".
        if (!CStringUtils::replace(line, "@", level)) line += " " + std::to_string(level);
        BuildingMarks::floatText(this, line);
        return;
    }
    // The first tap at the level shows the event's guide; every later one opens the event, when it has
    // been started.
    if (BuildingMarks::storedInt(kShowedKey) == 1) {
        // Stored even when the guide window is absent, so the next tap goes on to the event.
        BuildingMarks::storeInt(kShowedKey, 2);
        if (guiMgr && guiMgr->guideNoel) guiMgr->guideNoel->show();
        return;
    }
    if (NoelEventMgr::exists()) NoelEventMgr::shared()->openEventGui();
}
