/*
 * Builds one order note out of a background picture and three rows, gold, exp and voucher, each an
 * icon with a label stored under the row's key. The rows are made once in the constructor and
 * afterwards only shown, hidden or given new text. Filling the note first hides everything, then
 * turns on the rows the order calls for, so nothing of the previous order stays behind.
 */
#include "Game/Orders/ItemOderTable.h"

#include <algorithm>

#include "Game/Orders/OrderSlot.h"
#include "Gui/Image.h"
#include "Utility/Utility.h"
#include "engine/node/Node.h"

ItemOderTable::ItemOderTable() : BaseButton(0, new Image("guiOrderTable/noteOrder.png")) {
    width = image->getWidth();
    height = image->getHeight();
    // The anchor at the top middle makes the note hang from its position, which is why the rows
    // and the mark sit at negative y.
    image->setAnchorPointImage(eng::Point(0.5f, 1.0f));
    note2 = new Image(image, "guiOrderTable/noteOrder2.png", 0, 0);
    note2->setAnchorPointImage(eng::Point(0.5f, 1.0f));
    new Image(image, "guiOrderTable/nailOrder.png", 0, 0);
    orderOk = new Image(image, "guiOrderTable/checkOrderOk.png", 0, 0);
    orderOk->setPos(0.2f * width, -height + orderOk->getHeight() / 2);
    orderOk->setZOrder(2);
    initItem();
    visibleNote2(false);
}

ItemOderTable::~ItemOderTable() = default;

void ItemOderTable::addRow(const std::string& key, const std::string& icon, float scale, float y,
                           float labelX, const char* text) {
    eng::Node* row = eng::Node::create();
    row->setPosition(0, y);
    image->addChild(row, 1);
    Image* picture = new Image(row, icon, 0.2f * width, 0);
    picture->setScale(scale);
    icons[key] = picture;
    // If the label can't be created the key gets no entry, so getRowLabel returns null and its
    // callers have to check.
    if (LabelBM* label = LabelBM::create(text, FONT_OUTLINE_SMALL)) {
        label->setAnchorPoint(eng::Point(1.0f, 0.5f));
        label->setPos(labelX, 0);
        row->addChild(label);
        labels[key] = label;
    }
}

void ItemOderTable::initItem() {
    // Each row steps down by a share of the icon above it, but never by less than a line of its
    // text: the amounts would print over each other.
    auto below = [this](const std::string& key, float iconStep) {
        const LabelBM* label = getRowLabel(key);
        return std::max(iconStep, label ? label->getHeight() : 0.0f);
    };
    const float goldY = -0.3f * height;
    addRow("gold", "guiInfo/iconGold.png", 0.4f, goldY, 0.06f * width, "0");
    // With a gold icon 80 high the icon step is 80 * 0.4 / 2 = 16; a label 20 high raises it to
    // 20, so a gold row at -60 puts the exp row at -80.
    const float expY = goldY - below("gold", icons["gold"]->getHeight() * 0.4f / 2);
    addRow("exp", "guiInfo/iconExp.png", 0.35f, expY, 0.06f * width, "0");
    const float voucherY = expY - below("exp", 0.35f * icons["exp"]->getHeight() * 0.35f);
    addRow("voucher", "ticket/ticket.png", 0.7f, voucherY, 0.03f * width, "1");
    goldLabel = getRowLabel("gold");
    expLabel = getRowLabel("exp");
}

LabelBM* ItemOderTable::getRowLabel(const std::string& key) const {
    auto it = labels.find(key);
    return it == labels.end() ? nullptr : it->second;
}

Image* ItemOderTable::getRowIcon(const std::string& key) const {
    auto it = icons.find(key);
    return it == icons.end() ? nullptr : it->second;
}

void ItemOderTable::clean() {
    for (auto& [key, label] : labels) label->setVisible(false);
    for (auto& [key, icon] : icons) icon->setVisible(false);
    setOrderOk(false);
    visibleNote2(false);
}

void ItemOderTable::addItem(OrderSlot* slot) {
    // This also hides the ready mark, so setOrderOk has to be called after addItem, not before it.
    clean();
    if (!slot) return;
    for (const auto& [key, count] : slot->getReward()) {
        LabelBM* label = getRowLabel(key);
        Image* icon = getRowIcon(key);
        // A reward without a row on the note, such as a plain item, is skipped.
        if (!label || !icon) continue;
        label->setText(utility ? utility->pointNumber(count).c_str() : std::to_string(count).c_str());
        label->setVisible(true);
        icon->setVisible(true);
    }
    // Replaces the base amounts the loop wrote with the order's shown numbers, which for listed
    // board orders include the percent bonus. Visibility is left alone: an order without gold in
    // its reward keeps that row hidden.
    if (goldLabel) goldLabel->setText(Utility::convertIntLongToString(slot->getGoldNumber()).c_str());
    if (expLabel) expLabel->setText(Utility::convertIntLongToString(slot->getExpNumber()).c_str());
    if (slot->getGreenTicket()) {
        if (LabelBM* label = getRowLabel("voucher")) label->setVisible(true);
        if (Image* icon = getRowIcon("voucher")) icon->setVisible(true);
    }
    visibleNote2(slot->getGreenTicket());
}

void ItemOderTable::setOrderOk(bool ok) {
    if (orderOk) orderOk->setVisible(ok);
}

void ItemOderTable::visibleNote2(bool visible) {
    if (note2) note2->setVisible(visible);
}
