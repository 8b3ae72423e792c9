/*
 * Draws the state of the truck orders as notes pinned on a board picture. The constructor sets the
 * picture first, because the notes are its children and are placed by its size, then fills them in
 * through updateOrder. Each refresh hides everything and shows again what the slots of order map 2
 * call for, so no mark of an earlier state survives.
 */
#include "Game/Deco/OrderTable.h"

#include "Game/Orders/GUIOrderTable.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"
#include "Utility/Config.h"
#include "Utility/ConfigMapSprite.h"

OrderTable::OrderTable(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    const ConfigMapSprite* row = config ? config->getConfigSprite("orderTable") : nullptr;
    if (row) setImageAnchor(row->offset);
    setImage(row ? row->path.c_str() : "game/orderTable.png");
    addItemOrder();
    updateOrder();
}

// Lays the notes out in rows of three, each note one width right of and 0.4 heights above the one
// before. With notes of 100 x 50 and the start taken as (0, 0), the first row is at (0, 0), (100,
// 20), (200, 40); the second starts at (10, -36) and the third at (10, -72). Both row offsets
// count from the start, so they don't add up.
void OrderTable::addItemOrder() {
    eng::Node* picture = getImageModel();
    if (!picture) return;
    const eng::Size size = picture->getContentSize();
    const eng::Point start(0.36f * size.width, 0.65f * size.height);
    eng::Point at = start;
    for (int i = 0; i < kNotes; ++i) {
        ZSprite* note = ZSprite::create("order/stickOrder.png");
        if (!note) return;
        picture->addChild(note);
        note->setPosition(at);
        mapStickOrder[i] = note;
        const eng::Size noteSize = note->getContentSize();
        if (ZSprite* check = ZSprite::create("order/checkStickOrder.png")) {
            note->addChild(check);
            check->setPosition(eng::Point(0.6f * noteSize.width, 0.5f * noteSize.height));
            check->setVisible(false);
            mapCheckOrder[i] = check;
        }
        at.x += noteSize.width;
        at.y += 0.4f * noteSize.height;
        if ((i + 1) % 3 == 0) {
            // A row of three is full: the next row starts lower and a little to the right.
            at.x = start.x + 0.1f * noteSize.width;
            at.y = start.y - 0.72f * noteSize.height * static_cast<float>((i + 1) / 3);
        }
    }
}

void OrderTable::resetOrder() {
    for (auto& [slot, check] : mapCheckOrder) check->setVisible(false);
    for (auto& [slot, note] : mapStickOrder) note->setVisible(false);
}

void OrderTable::updateOrder() {
    resetOrder();
    // During the tutorial the board stays blank until the order table's own step; the notes are
    // already hidden by then.
    if (tutorialMgr && !tutorialMgr->isFinishTutorial() && !tutorialMgr->isTutOrderTable()) return;
    NpcOrderMgr::SlotMap* slots = npcOrderMgr ? npcOrderMgr->getOrderMap(2) : nullptr;
    if (!slots) return;
    const int count = static_cast<int>(slots->size());
    for (int k = 0; k < count && k < kNotes; ++k) {
        auto found = slots->find(k);
        // A slot number absent from the map, or one holding no order, leaves its note hidden.
        const OrderSlot* slot = found != slots->end() ? found->second.get() : nullptr;
        if (!slot) continue;
        if (!slot->getAvaiable()) continue;
        if (eng::Node* note = getNote(k)) note->setVisible(true);
        if (eng::Node* check = getCheck(k)) check->setVisible(slot->canDeliverOrder() != 0);
    }
}

void OrderTable::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    // A collected reward uses up the tap; the board opens with the next one.
    if (npcOrderMgr && npcOrderMgr->receiveTruckBonus()) return;
    if (guiMgr && guiMgr->orderTable) guiMgr->orderTable->show();
}

// Null when that note was never created, so callers test the result.
eng::Node* OrderTable::getNote(int slot) const {
    auto it = mapStickOrder.find(slot);
    return it == mapStickOrder.end() ? nullptr : it->second;
}

eng::Node* OrderTable::getCheck(int slot) const {
    auto it = mapCheckOrder.find(slot);
    return it == mapCheckOrder.end() ? nullptr : it->second;
}
