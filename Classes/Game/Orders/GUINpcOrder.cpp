/*
 * Builds and runs the window in which a visitor's order is delivered, deleted or put off. initGUI
 * lays everything out once with placeholder pictures and numbers, and must have run before
 * showWithOrder fills in an order. The window keeps the slot number rather than the order itself,
 * and its actions fetch the order anew through getOrder. The buttons pass the choice to the order
 * manager, the visitor on the map, or both, and then the window closes.
 */
#include "Game/Orders/GUINpcOrder.h"

#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/Orders/HumanOrderNPC.h"
#include "Game/Orders/NpcOrderMgr.h"
#include "Game/Orders/OrderSlot.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

using eng::Point;

namespace {

constexpr int kPortraits = 5;
constexpr float kButtonGap = 10;
constexpr float kGap = 6;  // between a count and its picture

// Falls back to plain digits when the utility object does not exist.
std::string formatted(long n) {
    return utility ? utility->pointNumber(n) : std::to_string(n);
}

}  // namespace

GUINpcOrder::~GUINpcOrder() = default;

void GUINpcOrder::initGUI() {
    // Portraits come first, because the tip and the buttons are placed by the position and width
    // of portrait 1.
    addImgNpc();
    Image* first = getImage(IMG_PORTRAIT + 1);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    tip = addImage("guiOrderNPC/imageTipNPC.png", IMG_TIP, 0, 0);
    background = tip;
    const float tipX = first->getPositionX() + first->getWidth();
    float tipY = visible.height / 2 + tip->getHeight() * 0.2f;
    tip->setPos(tipX, tipY);

    const char* fallback = "text later";
    laterButton = addButton(BTN_LATER, "payment_gem/btn_base_gui.png");
    deleteButton = addButton(BTN_DELETE, "payment_gem/btn_base_gui.png");
    deliverButton = addButton(BTN_DELIVER, "payment_gem/btn_base_gui.png");
    laterButton->setText(CCLocalizedString("text_btn_later_npc", fallback), FONT_OUTLINE_SMALL);
    deleteButton->setText(CCLocalizedString("text_btn_delete_npc", fallback), FONT_OUTLINE_SMALL);
    deliverButton->setText(CCLocalizedString("text_btn_deleiver_npc", fallback), FONT_OUTLINE_SMALL);
    // Stacks the buttons upwards from the screen's bottom edge by their centres. With buttons 60
    // high and the gap of 10, the centres lie at 30, 100 and 170.
    float y = laterButton->image->getHeight() / 2;
    laterButton->setPosition(tipX, y);
    y += deleteButton->image->getHeight() + kButtonGap;
    deleteButton->setPosition(tipX, y);
    y += deliverButton->image->getHeight() + kButtonGap;
    deliverButton->setPosition(tipX, y);
    // The tip goes above the button column: 300 high over a top button centred at 170, its centre
    // comes to 335. The labels below use this final position.
    tipY = tip->getHeight() / 2 + y + 15;
    tip->setPos(tipX, tipY);
    for (BaseButton* button : {laterButton, deleteButton, deliverButton})
        button->addBehavior(new BubbleBehavior());

    if (LabelBM* youHave = addLabelBM(LABEL_YOU_HAVE, CCLocalizedString("Text_You_Have", "you have item"),
                                      FONT_OUTLINE_SMALL, -1)) {
        youHave->setPos(tipX - tip->getHeight() / 8, tipY - tip->getHeight() / 4 + 10);
        youHave->setZOrder(1);
        if (LabelBM* held = addLabelBM(LABEL_HELD, "2", FONT_OUTLINE_SMALL, -1)) {
            held->setPos(youHave->getPositionX() + youHave->getWidth(), youHave->getPositionY());
            held->setZOrder(1);
        }
    }
    // Needs the tip in its final place and the held-count label already made, since the small item
    // picture is placed beside that label.
    addContentOrder();
    talkLabel = addLabelBM(LABEL_TALK, "talk", FONT_OUTLINE_SMALL, 0.9f * tip->getWidth());
    if (talkLabel) {
        talkLabel->setAnchorPoint(Point(0.5f, 0.5f));
        talkLabel->setPos(tipX, tipY + tip->getHeight() * 0.3f);
        talkLabel->setZOrder(1);
    }
    hide();
}

// Files the portraits under "Npc_1" to "Npc_5", the names that showWithOrder looks up by type id.
// All start hidden.
void GUINpcOrder::addImgNpc() {
    for (int n = 1; n <= kPortraits; ++n) {
        const std::string name = "Npc_" + std::to_string(n);
        Image* portrait = addImage("NPC/" + name + ".png", IMG_PORTRAIT + n, 0, 0);
        portrait->setPos(portrait->getWidth() / 2, portrait->getHeight() * 0.4f);
        portrait->setVisible(false);
        portraits[name] = portrait;
    }
}

void GUINpcOrder::addContentOrder() {
    const float tipX = tip->getPositionX();
    const float tipY = tip->getPositionY();
    BaseButton* item = addButton(BTN_ITEM, "guiInfo/iconExp.png");
    const float iconWidth = item->image->getWidth();
    item->setPosition(tipX - iconWidth, tipY + tip->getHeight() * 0.05f);
    const float itemX = item->image->getPositionX();
    const float itemY = item->image->getPositionY();
    if (LabelBM* count = addLabelBM(LABEL_COUNT, "0", FONT_OUTLINE_SMALL, -1)) {
        count->setAnchorPoint(Point(0.5f, 0.5f));
        // Puts the count directly left of the icon: an icon 80 wide centred at 400 and a label 20
        // wide give 400 - 40 - 10 = 350.
        count->setPos(itemX - iconWidth / 2 - count->getWidth() / 2, itemY);
        count->setZOrder(1);
    }
    Image* arrow = addImage("guiOrderNPC/arrowOrderNPC.png", itemX + iconWidth, itemY);
    BaseButton* reward = addButton(BTN_REWARD, "guiInfo/iconGold.png");
    const float rewardWidth = reward->image->getWidth();
    reward->setPosition(arrow->getPositionX() + arrow->getWidth() / 2 + rewardWidth / 2 + 10,
                        itemY + tip->getHeight() * 0.05f);
    if (LabelBM* amount = addLabelBM(LABEL_REWARD, "0", FONT_OUTLINE_SMALL, -1)) {
        amount->setAnchorPoint(Point(0, 0.5f));
        amount->setPos(reward->image->getPositionX() + rewardWidth / 2, reward->image->getPositionY());
        amount->setZOrder(1);
    }
    BaseButton* held = addButton(BTN_HELD, "guiInfo/iconGold.png");
    held->image->setScale(0.5f);
    if (LabelBM* heldLabel = getLabelBM(LABEL_HELD)) {
        heldLabel->setText("2");
        held->setPosition(heldLabel->getPositionX() + heldLabel->getWidth() + 10, heldLabel->getPositionY());
    }
}

void GUINpcOrder::invisibleAllNpc() {
    for (auto& [name, portrait] : portraits) portrait->setVisible(false);
}

// Null for a type id without a portrait; the window then opens with none.
Image* GUINpcOrder::getPortrait(const std::string& typeId) const {
    auto it = portraits.find(typeId);
    return it == portraits.end() ? nullptr : it->second;
}

// A slot of -1 means that no order is chosen. Callers must expect null, also when the manager is
// gone.
OrderSlot* GUINpcOrder::getOrder() const {
    if (orderSlot < 0 || !npcOrderMgr) return nullptr;
    return npcOrderMgr->getOrder(NpcOrderMgr::kVisitor, orderSlot);
}

// Goes from the order's avatar to a character id and on to the character in the world. The cast
// gives null when that character is absent or of another kind, so callers skip the visitor's part.
HumanOrderNPC* GUINpcOrder::visitorOf(OrderSlot* order) {
    GameWorld* world = game ? game->world : nullptr;
    if (!order || !world) return nullptr;
    return dynamic_cast<HumanOrderNPC*>(world->getNpcById(NpcOrderMgr::getIdNpcBySlot(order->getAvatar())));
}

// Remembers the slot, then checks the order as the manager holds it now. A null order sets the
// slot to -1, getOrder finds nothing, and the window closes again, as it does for an order that is
// not available.
void GUINpcOrder::showWithOrder(OrderSlot* order, const std::string& typeId) {
    show();
    orderSlot = order ? order->getSlot() : -1;
    // Picks one of two greetings, so a draw of 2 gives the key "Text_talk_info_npc_1_2".
    const int line = utility ? utility->randomBetween(1, 2) : 1;
    const std::string key = "Text_talk_info_npc_1_" + std::to_string(line);
    if (talkLabel) talkLabel->setText(CCLocalizedString(key.c_str(), "text talk npc").c_str());
    OrderSlot* shown = getOrder();
    if (!shown || !shown->getAvaiable()) {
        hide();
        return;
    }
    // Clears the portrait of the previous visitor, as the window is reused.
    invisibleAllNpc();
    if (Image* portrait = getPortrait(typeId)) portrait->setVisible(true);
    updateContent();
    setTutorial(tutorialMgr && tutorialMgr->isTutOrderNpc());
}

void GUINpcOrder::updateContent() {
    OrderSlot* order = getOrder();
    if (!order || order->getRequire().empty()) return;
    // The window has room for one item, so the first requirement is the one shown. With no
    // requirements the method has already returned and the earlier content stays.
    const auto& [item, count] = *order->getRequire().begin();
    const std::string picture = "product/" + item + ".png";
    BaseButton* icon = getButton(BTN_ITEM);
    if (icon) icon->replaceTexture(picture);
    if (LabelBM* label = getLabelBM(LABEL_COUNT)) {
        label->setText(formatted(count).c_str());
        // Beside the item's own picture, which is rarely the size of the placeholder laid out at set-up.
        if (icon)
            label->setPos(
                icon->image->getPositionX() - icon->image->getWidth() / 2 - kGap - label->getWidth() / 2,
                icon->image->getPositionY());
    }
    LabelBM* heldLabel = getLabelBM(LABEL_HELD);
    BaseButton* heldIcon = getButton(BTN_HELD);
    if (heldLabel) {
        const int held = dataMgr ? dataMgr->getInventory()->getNumByType(item) : 0;
        heldLabel->setText(formatted(held).c_str());
        if (heldIcon) {
            heldIcon->replaceTexture(picture);
            // After the count, clear of it: the icon is drawn at half its size.
            heldIcon->setPosition(heldLabel->getPositionX() + heldLabel->getWidth() / 2 + 10 +
                                      heldIcon->image->getWidth() * heldIcon->image->getScaleX() / 2,
                                  heldLabel->getPositionY());
        }
    }
    // An order without a gold reward leaves the reward picture and amount as they were.
    auto gold = order->getReward().find("gold");
    if (gold == order->getReward().end()) return;
    if (BaseButton* icon = getButton(BTN_REWARD))
        icon->replaceTexture(config ? config->getNameImgByType("gold") : "");
    if (LabelBM* label = getLabelBM(LABEL_REWARD)) label->setText(formatted(gold->second).c_str());
}

// Delivery and deletion act before the window is hidden, while putting off hides it first.
// Delivering also ends the tutorial lock, so the other two buttons work again the next time.
void GUINpcOrder::onButtonRelease(int id, eng::Touch*) {
    switch (id) {
        case BTN_DELIVER:
            setTutorial(false);
            doDeliveOrder(0, true);
            setVisible(false);
            break;
        case BTN_DELETE:
            doDeleteOrder();
            setVisible(false);
            break;
        case BTN_LATER:
            setVisible(false);
            doLater();
            break;
        default:
            break;
    }
}

void GUINpcOrder::doDeliveOrder(char bought, bool askLastCrop) {
    OrderSlot* order = getOrder();
    if (!order || !npcOrderMgr) return;
    // Looked up ahead of the delivery, so that finding the visitor does not depend on what the
    // delivery leaves of the order.
    HumanOrderNPC* visitor = visitorOf(order);
    // A delivery that the manager turns down ends here, and the visitor does not play its
    // reaction.
    if (!npcOrderMgr->doDeliverOrder(order->getSlot(), NpcOrderMgr::kVisitor, bought, askLastCrop)) return;
    if (visitor) visitor->playDeleiver();
}

void GUINpcOrder::doDeleteOrder() {
    OrderSlot* order = getOrder();
    if (!order || !npcOrderMgr) return;
    // The visitor is told while the order is still there to lead to it; after the manager's
    // deletion the order is not touched again.
    if (HumanOrderNPC* visitor = visitorOf(order)) visitor->doDeleteOrder();
    npcOrderMgr->doDeleteOrder(order->getSlot(), NpcOrderMgr::kVisitor);
}

// Leaves the order as it is and just lets the visitor carry on; with no order or visitor nothing
// happens.
void GUINpcOrder::doLater() {
    if (HumanOrderNPC* visitor = visitorOf(getOrder())) visitor->continuePlayFree();
}

// During the tutorial delete and later are disabled, which leaves delivery as the one choice among
// the three buttons.
void GUINpcOrder::setTutorial(bool on) {
    tutorial = on;
    if (deleteButton) deleteButton->setEnable(!on);
    if (laterButton) laterButton->setEnable(!on);
}
