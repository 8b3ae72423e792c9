/*
 * Stacks the gold, ruby, key, ticket and sell-off rows down from the top right corner and
 * refreshes their numbers when asked. initGUI() measures each row from the ones before it, so the
 * building order matters. The key and ticket rows start at the same height, and
 * updateTicketButtonPostion() moves the ticket and sell-off rows down when the key row is needed.
 * mineMapMode is shared by the methods that show buttons and keeps the key row and the sell-off
 * button hidden on the mine map.
 */
#include "Game/Hud/GUIGoldInfo.h"

#include "Game/Hud/GUITicketTable.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/GUISellOffITem.h"
#include "Game/Payment/SellOffItemMgr.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/ZooEvent/AnimalManager.h"
#include "Game/ZooEvent/GUIEventAnimalInfo.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

// A counter label, anchored at its right middle; the caller sets its x.
LabelBM* addCounter(BaseGUI* screen, int id, float y) {
    LabelBM* label = screen->addLabelBM(id, "0", FONT_OUTLINE_SMALL, -1);
    if (!label) return nullptr;
    // Anchored on the right, a growing number extends to the left, away from the icon beside it.
    label->setAnchorPoint(Point(1.0f, 0.5f));
    label->setPos(0, y);
    return label;
}

}  // namespace

void GUIGoldInfo::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    // The screen's own position. Children therefore have negative offsets, and adding the corner
    // turns them into screen points.
    Point corner(visible.width, visible.height);
    setPos(corner.x, corner.y);

    BaseButton* addGold = addButton(BTN_ADD_GOLD, "payment_gem/btnAddPayment.png");
    float bw = addGold->image->getWidth();
    float bh = addGold->image->getHeight();
    // Half its own size from the corner, the button touches both screen edges: 60 x 40 gives (-30,
    // -20).
    addGold->setPosition(-bw / 2, -bh / 2);
    addRubyButton = addButton(BTN_ADD_RUBY, "payment_gem/btnAddPayment.png");
    // One button height below the gold row: with both buttons 40 high, the ruby row is at -60.
    float rubyRowY = -bh / 2 - addRubyButton->image->getHeight();
    addRubyButton->setPosition(-addRubyButton->image->getWidth() / 2, rubyRowY);
    Point addRubyAt = addRubyButton->image->getPosition();
    float rowHeight = addRubyButton->image->getHeight();

    goldIcon = addImage("guiInfo/icon_gold_small.png", IMAGE_GOLD, -bw / 2 - 0.8f * bw, -bh / 2);
    goldLabel = addCounter(this, LABEL_GOLD, goldIcon->getPositionY());
    float labelX = goldIcon->getPositionX() - goldIcon->getWidth() / 2;
    if (goldLabel) {
        // Leaves a gap of half a digit beside the icon: an icon at -78 that is 40 wide and a "0"
        // that is 10 wide give -98 - 5 = -103. The ruby counter uses the same x, so both numbers
        // end on one line.
        labelX -= goldLabel->getWidth() / 2;
        goldLabel->setPositionX(labelX);
    }

    rubyIcon = addImage("payment_gem/icon_gem.png", IMAGE_RUBY, goldIcon->getPositionX(), addRubyAt.y);
    rubyLabel = addCounter(this, LABEL_RUBY, rubyIcon->getPositionY());
    if (rubyLabel) rubyLabel->setPositionX(labelX);

    float keyRowY = addRubyAt.y - rowHeight;
    keyButton = addButton(BTN_KEY, "payment_gem/btnAddPayment.png");
    keyButton->setPosition(addRubyAt.x, keyRowY);
    keyIcon = addImage("cuteAnimal/small_key.png", IMAGE_KEY, goldIcon->getPositionX(), keyRowY);
    // This label is centred, unlike the two counters, and its first text sets its width. If "1000"
    // is 40 wide, x is -103 - 20 = -123 and the right edge falls on -103, in line with the
    // counters. updateKey() keeps that edge.
    keyLabel = LabelBM::create("1000", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
    if (keyLabel) {
        keyLabel->setAnchorPoint(Point(0.5f, 0.5f));
        keyLabel->setPos(labelX - keyLabel->getWidth() / 2, keyRowY);
        surface->addChild(keyLabel);
    }
    // The row stays hidden until updateTicketButtonPostion() finds the zoo open.
    setKeyRowVisible(false);

    ticketButton = addButton(BTN_TICKET, "ticket/btnFindTicket.png");
    // The same height as the key row, which is hidden for now.
    ticketButton->setPosition(addRubyAt.x, keyRowY);
    ticketIcon = addImage("product/ticket_green.png", IMAGE_TICKET, rubyIcon->getPositionX(), keyRowY);
    ticketIcon->setScale(0.7f);
    ticketIcon->setScaleRoot(0.7f);

    sellOffButton = addButton(BTN_SELL_OFF, "gui_sell_off/icon_sell_off.png");
    float sellWidth = sellOffButton->image->getWidth();
    // One row below the ticket button. The two halves of bw cancel out, so x is -0.45 of the
    // button's own width.
    sellOffButton->setPosition(-bw / 2 - 0.45f * sellWidth + bw / 2, keyRowY - rowHeight);
    sellOffTime = LabelBM::create("0:0", FONT_SMALL);
    if (sellOffTime) {
        sellOffTime->setAnchorPoint(Point(0.0f, 0.5f));
        sellOffTime->setPos(-0.12f * sellWidth, 0);
        sellOffButton->image->addChild(sellOffTime, 1);
    }
    setVisibleBtnSellOff(false);

    // Runs after the last addButton(), so that each button gets the effect; one added below this
    // line would go without it.
    for (const auto& entry : buttons) entry.second->addBehavior(new BubbleBehavior());

    // A screen point at the left edge of the icon, beside the number: an icon at (-78, -20) that
    // is 40 wide, on an 800 x 480 view, gives (702, 460).
    goldTarget = goldIcon->getPosition() + corner - Point(goldIcon->getWidth() / 2, 0);
    rubyTarget = rubyIcon->getPosition() + corner - Point(rubyIcon->getWidth() / 2, 0);
    keyTarget = keyIcon->getPosition() + corner - Point(rubyIcon->getWidth() / 2, 0);
    ticketTarget = ticketIcon->getPosition() + corner - Point(ticketIcon->getWidth() / 2, 0);
}

void GUIGoldInfo::setKeyRowVisible(bool visible) {
    keyButton->setVisible(visible);
    keyIcon->setVisible(visible);
    if (keyLabel) keyLabel->setVisible(visible);
}

void GUIGoldInfo::onButtonRelease(int id, Touch*) {
    // While the road shop is visible, none of these buttons reacts.
    if (guiMgr && guiMgr->roadShop && guiMgr->roadShop->isVisible()) return;
    switch (id) {
        case BTN_ADD_GOLD:
            // Gold and ruby open the same payment screen; the second flag tells them apart.
            ExchangePaymentObject::share()->showGuiPayment(false, true, true);
            break;
        case BTN_ADD_RUBY:
            ExchangePaymentObject::share()->showGuiPayment(false, false, true);
            break;
        case BTN_KEY:
            if (guiMgr && guiMgr->eventAnimalInfo) guiMgr->eventAnimalInfo->show();
            break;
        case BTN_TICKET:
            if (guiMgr && guiMgr->ticketTable) guiMgr->ticketTable->show();
            break;
        case BTN_SELL_OFF:
            // An expired deal or a missing screen opens nothing. Otherwise the screen is refreshed
            // before it is shown.
            if (SellOffItemMgr::share()->checkTimeExpire() || !guiMgr || !guiMgr->sellOffItem) break;
            guiMgr->sellOffItem->refresh();
            guiMgr->sellOffItem->show();
            break;
        default:
            break;
    }
}

Point GUIGoldInfo::getPosIconGem() {
    return rubyTarget;
}

Point GUIGoldInfo::getPosIconGold() {
    return goldTarget;
}

Point GUIGoldInfo::getPosIconKey() {
    return keyTarget;
}

Point GUIGoldInfo::getPosIconTicket() {
    return ticketTarget;
}

void GUIGoldInfo::playEffIconGem() {
    if (rubyIcon) rubyIcon->addEffectBubble();
}

void GUIGoldInfo::playEffIconGold() {
    if (goldIcon) goldIcon->addEffectBubble();
}

void GUIGoldInfo::playEffIconTicket() {
    if (ticketIcon) ticketIcon->addEffectBubble();
}

void GUIGoldInfo::playEffIconAnimalTicket() {
    if (keyIcon) keyIcon->addEffectBubble();
}

void GUIGoldInfo::updateTime(float) {
    // A hidden button needs no countdown, so the text is left as it is.
    if (!sellOffButton || !sellOffTime || !sellOffButton->getVisible()) return;
    SellOffItemMgr* deals = SellOffItemMgr::share();
    if (deals->isRunning())
        sellOffTime->setText(utility->convertToStringTime(deals->getTimeRemain()).c_str());
}

void GUIGoldInfo::setCanUsePayment(bool canUse) {
    canUsePayment = canUse;
}

void GUIGoldInfo::updateGold() {
    // Gold and rubies are written together, so one call is enough after either changes.
    if (!dataMgr || !goldLabel || !rubyLabel) return;
    UserInfo* shown = dataMgr->getCurrentInfo();
    goldLabel->setText(utility->pointNumber(shown->getGold()).c_str());
    rubyLabel->setText(utility->pointNumber(shown->getXu()).c_str());
}

void GUIGoldInfo::updateKey() {
    if (!keyLabel) return;
    // The old width has to be read before setText() changes it. Going from 40 to 50 wide moves x
    // from -123 to -128, and the right edge stays at -103.
    float before = keyLabel->getWidth();
    keyLabel->setText(utility->pointNumber(AnimalManager::share()->getKey()).c_str());
    // Centred, so the right edge stays put when x moves by half the change of width.
    keyLabel->setPositionX(keyLabel->getPositionX() - (keyLabel->getWidth() - before) / 2);
    keyLabel->doActionUp();
}

void GUIGoldInfo::updateTicketButtonPostion() {
    if (!ticketButton) return;
    // The key button is not moved after initGUI(), so its y is a fixed base and repeated calls do
    // not push the rows further down. With the key row at -100 and rows 40 high, an open zoo puts
    // the ticket at -140 and the sell-off button at -180; otherwise they are at -100 and -140.
    float keyRowY = keyButton->image->getPositionY();
    float rowHeight = addRubyButton->image->getHeight();
    float ticketY = keyRowY;
    if (AnimalManager::share()->getUnlockState() == kZooOpen) {
        // On the mine map the key row is not shown, yet its space is still kept, so the rows are
        // in place on the way back.
        if (!mineMapMode) setKeyRowVisible(true);
        ticketY = keyRowY - rowHeight;
    } else {
        setKeyRowVisible(false);
    }
    ticketButton->setPosition(ticketButton->image->getPositionX(), ticketY);
    ticketIcon->setPositionY(ticketY);
    sellOffButton->setPosition(sellOffButton->image->getPositionX(), ticketY - rowHeight);
}

void GUIGoldInfo::setVisibleBtnSellOff(bool visible) {
    // The mine map overrides the request: the button stays hidden there even when asked to show.
    if (sellOffButton) sellOffButton->setVisible(visible && !mineMapMode);
}

void GUIGoldInfo::visibleSizeWhenMineMap(bool inMineMap) {
    if (!sellOffButton) return;
    // Set first, because updateTicketButtonPostion() below reads it.
    mineMapMode = inMineMap;
    sellOffButton->setVisible(!inMineMap && SellOffItemMgr::share()->isRunning());
    ticketButton->setVisible(!inMineMap);
    ticketIcon->setVisible(!inMineMap);
    // This ignores the state of the zoo; the call that follows hides the row again if the zoo is
    // not open.
    setKeyRowVisible(!inMineMap);
    updateTicketButtonPostion();
}
