/*
 * Shows the food an event animal asks for as one draggable button with an owned/required badge,
 * and feeds the animal when the item is dragged over it. initGUI makes the background, a first
 * button and the name label; initWithEventAnimal then stores the animal, rebuilds the button for
 * its food, places the window and shows it. The stored animal is shared state: required() looks up
 * the need through it, so it has to be set before the button is rebuilt.
 */
#include "Game/Context/ContextAnimal.h"

#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/EventAnimal.h"
#include "Gui/BaseButton.h"
#include "Gui/DragMoveBehavior.h"
#include "Gui/EmergeBehavior.h"
#include "Gui/Image.h"
#include "Gui/MoveBackBehavior.h"
#include "Gui/NoteBehavior.h"
#include "Gui/RenderingSurface.h"
#include "Gui/SoundBehavior.h"
#include "Gui/StickBehavior.h"
#include "Gui/VisibleRect.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/LabelBM.h"
#include "engine/director/Director.h"

namespace {

// Counts as 0 while there is no dataMgr, so the window can still be built.
int owned(const std::string& itemId) {
    return dataMgr ? dataMgr->getInventory()->getNumByType(itemId) : 0;
}

MapLayer* mapLayer() {
    return game && game->world ? game->world->getMapLayer() : nullptr;
}

}  // namespace

void ContextAnimal::initGUI() {
    backgroundImage = addImage("context/imageContext1.png", kBackground, 0, 0);
    backgroundImage->setAnchorPointImage(eng::Point(1, 0));
    // Gives item and itemButton a value before any animal is shown; showWithItemList replaces
    // both.
    itemContextAnimal first;
    first.id = "tool_axe";
    first.icon = "product/tool_axe.png";
    item = first;
    itemButton = addButton(kItemButton, first.icon);
    // The background hangs from its bottom right corner, so its centre is half a width to the left
    // and half a height up.
    itemButton->setPosition(-0.5f * backgroundImage->getWidth(), 0.5f * backgroundImage->getHeight());
    nameLabel = LabelBM::create("2345", FontType(1));
    if (nameLabel && surface) {
        nameLabel->setPos(0, backgroundImage->getHeight());
        surface->addChild(nameLabel, 2);
    }
    hide();
}

// Looked up afresh by the animal's type rather than taken from item.count; 0 without an animal or
// a record.
int ContextAnimal::required() const {
    const EventAnimalObj* record =
        animal ? AnimalManager::share()->getFoodRequire(animal->getTypeId()) : nullptr;
    return record ? record->count : 0;
}

// A new itemContextAnimal starts with a count of 5, so the case without a record has to clear it.
itemContextAnimal ContextAnimal::itemFor(EventAnimal* target) const {
    itemContextAnimal filled;
    const EventAnimalObj* record =
        target ? AnimalManager::share()->getFoodRequire(target->getTypeId()) : nullptr;
    if (!record) {
        // Nothing is asked for: an empty item with nothing to count.
        filled.count = 0;
        return filled;
    }
    filled.id = record->itemId;
    filled.icon = "product/" + record->itemId + ".png";
    filled.count = record->count;
    return filled;
}

// The window becomes visible last, once it is filled and placed.
void ContextAnimal::initWithEventAnimal(EventAnimal* target) {
    if (!target) return;
    animal = target;
    if (nameLabel)
        nameLabel->setText(CCLocalizedString((target->getTypeId() + "_name").c_str(), "ten may").c_str());
    showWithItemList(itemFor(target));
    setPosbyModel(target);
    showOnly();
}

// Both arguments are ignored: the stored animal's requirement and the stock are read again
// instead.
void ContextAnimal::refreshItem(const std::string&, int) {
    if (!isVisible()) return;
    showWithItemList(itemFor(animal));
    showOnly();
}

void ContextAnimal::showOnly() {
    if (!surface || surface->isVisible()) return;
    surface->setVisible(true);
    surface->setScale(1.0f);
}

void ContextAnimal::showWithItemList(const itemContextAnimal& shown) {
    item = shown;
    // The old button has to go before a new one is added under the same id.
    if (getButton(kItemButton)) {
        setVisibleBtn(kItemButton, false);
        removeButton(kItemButton);
    }
    // These stood on the removed button, so they are cleared before the new ones are made; a
    // failed create then leaves null, which the code below checks.
    ownedLabel = nullptr;
    requiredLabel = nullptr;
    badge = nullptr;
    itemButton = addButton(kItemButton, item.icon);
    const float w = backgroundImage ? backgroundImage->getWidth() : 0;
    const float h = backgroundImage ? backgroundImage->getHeight() : 0;
    itemButton->itemId = item.id;
    itemButton->setPosition(-0.5f * w, 0.5f * h);
    itemButton->image->setZOrder(1);
    itemButton->addBehavior(new EmergeBehavior());
    itemButton->addBehavior(new MoveBackBehavior());
    itemButton->addBehavior(new DragMoveBehavior());
    auto* sound = new SoundBehavior();
    sound->soundId = item.sound;
    itemButton->addBehavior(sound);
    itemButton->addBehavior(new StickBehavior());
    auto* note = new NoteBehavior("ANIMAL");
    // Attached before any label is added, since the note has its badge only from then on.
    itemButton->addBehavior(note);

    const int have = owned(item.id);
    ownedLabel = LabelBM::create(std::to_string(have).c_str(), FontType(1));
    requiredLabel = LabelBM::create(("/" + std::to_string(required())).c_str(), FontType(1));
    if (ownedLabel) {
        // The owned count is anchored at its right edge and the need at its left edge, so two
        // labels given the same x meet there and read as "3/5".
        ownedLabel->setAnchorPoint(eng::Point(1, 0.5f));
        note->addLabel(ownedLabel);
    }
    if (requiredLabel) {
        requiredLabel->setAnchorPoint(eng::Point(0, 0.5f));
        note->addLabel(requiredLabel);
    }
    if (ownedLabel && have < required()) ownedLabel->setColor(eng::Color3B(255, 0, 0));
    badge = note->getNote();
    fitCountOnBadge();
    itemButton->setVisible(true);
}

void ContextAnimal::fitCountOnBadge() {
    if (!ownedLabel || !requiredLabel || !badge) return;
    // "have/need" together keep to the badge, centred on it: the need written from its middle ran off
    // its right edge.
    ownedLabel->setScale(1);
    requiredLabel->setScale(1);
    // Measured after both scales went back to 1, so an earlier shrink does not carry over into
    // this one.
    const float haveWidth = ownedLabel->getWidth(), needWidth = requiredLabel->getWidth();
    const float room = badge->getWidth() - 2 * kBadgeMargin;
    // Only ever shrinks. With widths 60 and 40 and a room of 80 the scale is 0.8; a badge with no
    // room left keeps scale 1.
    const float scale = haveWidth + needWidth > room && room > 0 ? room / (haveWidth + needWidth) : 1;
    ownedLabel->setScale(scale);
    requiredLabel->setScale(scale);
    // Shifts the meeting point so that the pair is centred. In the same example it is (60 - 40) *
    // 0.8 / 2 = 8: the owned count covers -40 to 8 and the need 8 to 40.
    const float join = (haveWidth - needWidth) * scale / 2;
    ownedLabel->setPos(join, 0);
    requiredLabel->setPos(join, 0);
}

// Rewrites the texts on the existing badge without rebuilding the button, then fits them again
// because a new number of digits changes the widths.
void ContextAnimal::updateLabel() {
    const int have = owned(item.id);
    const int need = required();
    if (ownedLabel) ownedLabel->setText(std::to_string(have).c_str());
    if (requiredLabel) requiredLabel->setText(("/" + std::to_string(need)).c_str());
    if (ownedLabel && have < need) ownedLabel->setColor(eng::Color3B(255, 0, 0));
    fitCountOnBadge();
}

void ContextAnimal::setPosbyModel(EventAnimal* target) {
    MapLayer* map = mapLayer();
    if (!map || !target) return;
    if (surface) surface->setStandingBy(target->mapKey());
    eng::Point p = map->logicToScreen(target->getPosLogic());
    if (backgroundImage) {
        // A box twice the bubble, anchored like it, stays on screen; the map follows the animal.
        const eng::Point anchor = backgroundImage->getAnchorPointImage();
        const float width = 2 * backgroundImage->getWidth();
        const float height = 2 * backgroundImage->getHeight();
        // Edges relative to the window's position. With the anchor (1, 0) and a 100 by 80 bubble
        // the box runs from -200 to 0 across and from 0 to 160 upwards.
        const float left = -width * anchor.x;
        const float bottom = -height * anchor.y;
        p = VisibleRect::keepOnScreen(p, left, left + width, bottom, bottom + height);
    }
    map->moveViewPointTo(map->logicToLocation(target->getPosLogic()), p);
    setPos(p.x, p.y);
}

void ContextAnimal::onButtonTouched(int, eng::Touch*) {}

void ContextAnimal::onButtonDrag(int id, eng::Touch* touch) {
    if (id == kItemButton) doDragItem(touch);
}

void ContextAnimal::onButtonRelease(int id, eng::Touch* touch) {
    if (id == kItemButton) doReleaseItem(touch);
}

// Nothing is left to do on release, since feeding happens during the drag.
void ContextAnimal::doReleaseItem(eng::Touch*) {}

void ContextAnimal::doDragItem(eng::Touch* touch) {
    Model* focus = game && game->world ? game->world->getCurForcusModel() : nullptr;
    // A drag counts only while the finger is on the model in focus and that model is an event
    // animal.
    if (!focus || focus->getKind() != ModelKind::EventAnimal || !focus->isTouched(touch)) return;
    auto* target = dynamic_cast<EventAnimal*>(focus);
    if (!target || !target->canEat()) return;
    // The window closes as soon as an animal that can eat is reached, even when checkHaveKey then
    // says no and nothing is fed.
    hide();
    if (AnimalManager::share()->checkHaveKey() && animal) {
        target->feed();
        updateLabel();
    }
}
