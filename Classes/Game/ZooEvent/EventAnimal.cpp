/*
 * Runs one zoo animal's feeding, taps, movements and entrance. A feed reads what the animal wants
 * from the manager's record; with enough food held it goes straight to taking and sending,
 * otherwise the miss-item dialog opens and its callback reaches the same step. That step takes the
 * food, sends the request, lowers the keys and starts the eat movement without waiting for the
 * reply. Animation end events bring the animal back to idle and clear away the emerge effect.
 */
#include "Game/ZooEvent/EventAnimal.h"

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Effect/EffectMgr.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIInfoItemMiss.h"
#include "Game/MapLayer.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Gui/GUIMgr.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/CStringUtils.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"

namespace {
const ConfigRow* tableRow(const std::string& id) {
    return config ? findRow(config->getEventAnimalTable(), id) : nullptr;
}
}  // namespace

EventAnimal::EventAnimal() = default;

EventAnimal::~EventAnimal() {
    // Both nodes hold this object as their listener, so they are detached first; a later event
    // would otherwise call a destroyed animal.
    if (getAnimation()) getAnimation()->setAnimationListener(nullptr);
    if (emerge) emerge->setAnimationListener(nullptr);
}

bool EventAnimal::init(int type, std::string typeId) {
    const ConfigRow* row = tableRow(typeId);
    Model::init(type, typeId);
    // Every animal the farm makes comes from a table row; one without stays a still, silent model.
    if (row && !getAnimation() && animationMgr) {
        if (QELAnimation* node = animationMgr->createAnimationA(cellText(row, "animation"), true)) {
            addChild(node);
            setAnimation(node);
            node->setAnimationListener(this);
        }
    }
    playMovement("idle");
    // A new animal starts neither released nor unlocked, which is what a tap reports until the
    // setters raise the flags.
    unlocked = false;
    released = false;
    unlockLevel = 1000;
    eatReady = true;
    return true;
}

void EventAnimal::playMovement(const char* movement) {
    if (getAnimation() && animationMgr) animationMgr->playA(getAnimation(), movement, -1);
}

int EventAnimal::getLevelUnlock() const {
    return cellInt(tableRow(getTypeId()), "levelUnlock");
}

void EventAnimal::feed() {
    const EventAnimalObj* record = AnimalManager::share()->getFoodRequire(getTypeId());
    // Only a listed animal is fed: its record says what it eats.
    if (!record || !dataMgr) return;
    const std::string food = record->itemId;
    const int count = record->count;
    // Nothing is taken while food is short. With 3 of 5 held, the dialog is given the full need of
    // 5, and the feed goes on only through onDoMissItemListener.
    if (dataMgr->getInventory()->getNumByType(food) < count) {
        if (GUIInfoItemMiss* dialog = guiMgr ? guiMgr->infoItemMiss : nullptr) {
            dialog->initWithItem(food, count);
            dialog->setEventMissItemListener(this);
        }
        return;
    }
    takeAndSend(food, count, 0);
}

void EventAnimal::onDoMissItemListener(std::map<std::string, int> items) {
    // Looked up again because the record can be replaced while the dialog is open. No entry for
    // the food counts as none bought.
    const EventAnimalObj* record = AnimalManager::share()->getFoodRequire(getTypeId());
    if (!record || !dataMgr) return;
    auto bought = items.find(record->itemId);
    takeAndSend(record->itemId, record->count, bought == items.end() ? 0 : bought->second);
}

// With a need of 5 of which 2 were bought, 5 leave the inventory, while `taken` lists 3 food plus
// the rubies for 2 and the flag sent is 1. With none bought, it lists 5 food and no rubies, and
// the flag is 0.
void EventAnimal::takeAndSend(const std::string& food, int count, int bought) {
    dataMgr->addItemInventory(food, -count, true);
    addEffUseItem(food, count);
    AnimalManager* zoo = AnimalManager::share();
    // A refusal gives back the food the player had and the rubies of what the dialog bought.
    RefundBook::Items taken{{food, count - bought}};
    if (bought > 0) taken["ruby"] = AnimalManager::rubiesForShortfall(food, bought);
    zoo->sendFeedEventAnimal(getTypeId(), bought > 0 ? 1 : 0, taken);
    zoo->setKey(zoo->getKey() - AnimalManager::kFeedKeys);
    doEat();
}

// Blocks canEat until the one-second timer or the end of the eat movement, whichever comes first;
// the timer also covers an animal without an animation.
void EventAnimal::doEat() {
    CSound::shared()->playEffectById("ani_feed", false);
    playMovement("eat");
    eatReady = false;
    runAction(eng::Sequence::create(eng::DelayTime::create(kEatSeconds),
                                    eng::CallFunc::create(this, &EventAnimal::doWait)));
}

void EventAnimal::doWait() {
    eatReady = true;
}

void EventAnimal::doSelected(eng::Touch*) {
    playMovement("select");
    GameWorld* world = GameWorld::current();
    if (!effMgr || !world || !world->getMapLayer()) return;
    const eng::Point at = world->getMapLayer()->locationToScreen(getPosition());
    if (!released) {
        effMgr->addEffText(at, CCLocalizedString("text_animal_coming_soon", "text_animal_coming_soon"), 0);
    } else if (!unlocked) {
        std::string text = CCLocalizedString("animal_unlock_at_level", "animal_unlock_at_level");
        CStringUtils::replace(text, "@", getLevelUnlock());
        effMgr->addEffText(at, text, 0);
    }
}

void EventAnimal::doActionEmerge() {
    // `emerge` stays set while the effect plays, so a second call adds no second effect.
    if (!emerge && animationMgr) {
        emerge = animationMgr->createAnimationA("effect_animal_emerge", true);
        if (emerge) {
            emerge->setAnchorPoint(eng::Point(0.5f, 0.5f));
            addChild(emerge, 1);
            emerge->setAnimationListener(this);
            // Once: its end takes it off the animal.
            animationMgr->playA(emerge, "1", 0);
        }
    }
    if (QELAnimation* node = getAnimation()) {
        node->setVisible(true);
        // Starts transparent, waits 0.1 s and fades in over 0.4 s: fully visible after half a
        // second.
        node->setOpacity(0);
        node->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::FadeTo::create(0.4f, 255)));
    }
}

void EventAnimal::onAnimationEvent(int, const char* movement) {
    // The animal and its emerge effect both report here and are told apart by movement name alone,
    // so no animal movement may be named "1".
    const std::string ended = movement ? movement : "";
    if (ended == "1") {
        if (emerge) {
            emerge->setAnimationListener(nullptr);
            emerge->removeFromParent();
            emerge = nullptr;
        }
        return;
    }
    playMovement("idle");
    if (ended == "eat") eatReady = true;
}
