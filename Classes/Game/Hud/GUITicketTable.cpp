/*
 * Lays out one column per ticket kind from TicketConfig, with a picture, a count and a buy button.
 * Widget ids follow the position in the list, while counts and prices go by ticket id, so maps
 * filled in addItemTicket link the two. Counts start at "0" and get their real values in
 * refresh(), which initGUI does not call. A release on a buy button is turned back into a ticket
 * id and sent as a purchase through dataMgr.
 */
#include "Game/Hud/GUITicketTable.h"

#include "GALogSender.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/TicketConfig.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using namespace eng;

void GUITicketTable::initGUI() {
    background = addImage("bg_common_popup.png", 1, 0, 0);
    float w = background->getWidth();
    float h = background->getHeight();
    Image* panel = new Image(surface, "bg/bg_view_popup.png", 0, -0.1f * h);
    panel->setAnchorPointImage(Point(0.5f, 0.5f));
    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.47f * w, 0.38f * h);
        close->addBehavior(new BubbleBehavior());
    }
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    if (LabelBM* title =
            addLabelBM(LABEL_TITLE, CCLocalizedString("title_gui_ticket_table", "title_gui_ticket_table"),
                       FONT_OUTLINE_LARGE, -1)) {
        title->setPos(0, 0.35f * h);
    }
    if (LabelBM* detail = addLabelBM(
            LABEL_DETAIL, CCLocalizedString("title_detail_gui_ticket_table", "title_detail_gui_ticket_table"),
            FONT_SMALL, 0.82f * w)) {
        detail->setPos(0, 0.12f * h);
    }
    addTicket();
    hide();
}

// Columns start at -0.27 of the background's width and step by 0.2, so four kinds stand at -0.27,
// -0.07, 0.13 and 0.33. A fifth would be centred at 0.53, past the edge at 0.5. Needs the
// background, so initGUI adds that first.
void GUITicketTable::addTicket() {
    float w = background->getWidth();
    float h = background->getHeight();
    int k = 1;
    for (const ItemTicket& ticket : TicketConfig::share()->getTicketList()) {
        addItemTicket(ticket, k, -0.27f * w + 0.2f * w * (k - 1), -0.12f * h);
        ++k;
    }
}

// The second ticket in the list gets picture id 12, count label id 102 and buy button id 102. The
// length s, a fifth of the background's height, spaces the count and the buy button around the
// picture. The picture is returned, and is null if that button could not be added.
BaseButton* GUITicketTable::addItemTicket(const ItemTicket& ticket, int k, float x, float y) {
    float s = 0.2f * background->getHeight();
    BaseButton* picture = addButton(BTN_TICKET_BASE + k, ticket.imageName);
    if (picture) {
        picture->setPosition(x, y);
        picture->addBehavior(new BubbleBehavior());
        ticketButtons[ticket.id] = BTN_TICKET_BASE + k;
    }
    if (LabelBM* count = addLabelBM(LABEL_COUNT_BASE + k, "0", FONT_OUTLINE_SMALL, -1)) {
        count->setPos(x - s / 2, y);
        countLabels[ticket.id] = count;
    }
    if (BaseButton* buy = addButton(BTN_BUY_BASE + k, "payment_gem/btn_add_item_gem_2.png")) {
        buy->setPosition(x - 0.2f * s, y - s);
        buy->addBehavior(new BubbleBehavior());
        buy->addBehavior(new DoubleTouchBehavior());
        float bw = buy->image->getWidth();
        float bh = buy->image->getHeight();
        Point iconAt(0.25f * bw, -0.24f * bh);
        buy->addIcon(new Image("payment_gem/icon_gem_small.png"), iconAt);
        // The price is a child of the button's image, so it moves and scales with it, and its
        // position is relative to that image. It is written once here; refresh() updates the
        // counts alone.
        if (LabelBM* price = LabelBM::create(std::to_string(ticket.rubyPrice).c_str(), FONT_OUTLINE_SMALL, -1,
                                             TextHAlignment::Center)) {
            price->setAnchorPoint(Point(0.5f, 0.5f));
            price->setPos(iconAt.x - 0.35f * s, iconAt.y);
            buy->image->addChild(price);
        }
        // Keeps the ticket's own id, because its position k need not equal it.
        buyButtons[BTN_BUY_BASE + k] = ticket.id;
    }
    return picture;
}

// Looks up the name for each ticket id, since the player's counts are read by name. Without
// dataMgr or utility the labels keep their old text.
void GUITicketTable::refresh() {
    if (!dataMgr || !utility) return;
    TicketConfig* tickets = TicketConfig::share();
    for (const auto& [ticketId, label] : countLabels) {
        label->setText(
            utility->pointNumber(dataMgr->getMyInfo()->getTicket(tickets->getName(ticketId))).c_str());
    }
}

LabelBM* GUITicketTable::getCountLabel(int ticketId) const {
    auto it = countLabels.find(ticketId);
    return it == countLabels.end() ? nullptr : it->second;
}

// Passes on every id, the close button's too; the range check in onTouchBtnAddTicket drops that
// one.
void GUITicketTable::onButtonRelease(int id, Touch* touch) {
    if (id == BTN_CLOSE) hide();
    onTouchBtnAddTicket(id, touch);
}

void GUITicketTable::onTouchBtnAddTicket(int id, Touch*) {
    // Buy ids start at 101, so the close button (1) and a picture such as 11 stop here. A higher
    // id that is not in buyButtons stops at the lookup below.
    if (id <= BTN_BUY_BASE || !dataMgr) return;
    auto it = buyButtons.find(id);
    if (it == buyButtons.end()) return;
    TicketConfig* tickets = TicketConfig::share();
    // Read from the config again rather than from the label, which is display only.
    int price = tickets->getRubiPrice(it->second);
    std::string name = tickets->getName(it->second);
    // The same purchase as a missing item: checks the ruby, sends 1009 and takes the price off at
    // once; the ticket comes with the success reply.
    if (!dataMgr->sendBuyItemMiss(name, 1, price)) return;
    // Reached when sendBuyItemMiss accepted the purchase, so a refused one is not logged.
    GALogSender::share()->sendBusinessEvent("RESOURCE", "buy_item", name, "buy_ticket", price, "ruby",
                                            "AREA_LEVEL_");
}
