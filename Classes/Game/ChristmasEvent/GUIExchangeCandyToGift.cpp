/*
 * Lays out the three bags and turns button ids into actions. A bag number from 1 to 3 is added to
 * BTN_BAG for the picture and to BTN_BUY for the buy button, and the touch handlers subtract the
 * base again. Candy, prices and the exchange itself come from NoelEventMgr, the listed gifts from
 * NoelEventConfig. initGUI leaves the popup hidden, and showGui refreshes the candy count before
 * it appears.
 */
#include "Game/ChristmasEvent/GUIExchangeCandyToGift.h"

#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/NoelEventConfig.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

void GUIExchangeCandyToGift::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("bg_common_popup.png", 3, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    if (LabelBM* title =
            addLabelBM(1, CCLocalizedString("text_title_exchange_candy_to_gift", ""), FONT_OUTLINE_LARGE, -1))
        title->setPos(0, 0.36f * h);
    BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.46f * w, 0.36f * h);
    close->addBehavior(new BubbleBehavior());
    LabelBM* caption = addLabelBM(2, CCLocalizedString("text_num_candy", ""), FONT_OUTLINE_SMALL, -1);
    if (caption) caption->setPos(-0.1f * w, 0.25f * h);
    // Placeholder text; showGui replaces it through updateTextNumCandy.
    if (LabelBM* count = addLabelBM(LB_CANDY, "00:00", FONT_OUTLINE_SMALL, -1))
        count->setPos(0.05f * w, 0.25f * h);
    addImage("event_noel/icon_candy_small.png", 1, 0.15f * w, 0.25f * h);
    addGiftBox();
    hide();
}

void GUIExchangeCandyToGift::addGiftBox() {
    // Reads the background's size, so initGUI must have added the background before it calls this.
    const float w = background->getWidth();
    const float h = background->getHeight();
    for (int bag = 1; bag <= 3; ++bag) {
        // Bags 1, 2 and 3 stand at -0.26, 0.025 and 0.31 of the background's width, with their buy
        // buttons in the same columns.
        const float x = (-0.26f + 0.285f * (bag - 1)) * w;
        BaseButton* box = addButton(BTN_BAG + bag, "event_noel/btn_bg_gift_candy.png");
        box->setPosition(x, -0.134f * h);
        box->addBehavior(new BubbleBehavior());
        Image* picture = box->image;
        const std::string name =
            CCLocalizedString(("text_bag_gift_" + std::to_string(bag)).c_str(), "name bag");
        if (LabelBM* label =
                LabelBM::create(name.c_str(), FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center)) {
            label->setAnchorPoint(eng::Point(0.5f, 0.5f));
            label->setPos(0, 0.2f * h);
            picture->addChild(label);
        }
        picture->addChild(new Image("bg/bg_slot_item_popup.png"));
        picture->addChild(new Image("event_noel/icon_gift_box_" + std::to_string(bag) + ".png"));
        auto* tag = new Image("event_noel/bg_cover_label_candy.png");
        tag->setPos(0.25f * picture->getWidth(), -0.3f * picture->getHeight());
        picture->addChild(tag);
        // The same lookup as in onTouchBtnExchange, so the price shown is the price tested.
        if (LabelBM* price = LabelBM::create(
                std::to_string(NoelEventMgr::getCandyRequreExchange(bag)).c_str(), FONT_OUTLINE_SMALL)) {
            // Turned on the tag's middle: anchored at its left there, it rose off the tag's right end.
            price->setAnchorPoint(eng::Point(0.5f, 0.5f));
            price->setRotation(-15);
            tag->addChild(price);
        }
        BaseButton* buy = addButton(BTN_BUY + bag, "event_noel/btn_select_food_reindeer.png");
        buy->setPosition(x, -0.48f * h);
        buy->setText(CCLocalizedString("text_btn_exchange_gift", "text_btn_exchange_gift"),
                     FONT_OUTLINE_SMALL);
        buy->addBehavior(new BubbleBehavior());
    }
}

void GUIExchangeCandyToGift::showGui() {
    updateTextNumCandy();
    BaseGUI::show();
}

void GUIExchangeCandyToGift::updateTextNumCandy() {
    // Without utility the count reads 0, as there is nothing to format it with.
    if (LabelBM* count = getLabelBM(LB_CANDY))
        count->setText(utility ? utility->pointNumber(NoelEventMgr::shared()->getMyCurCandy()).c_str() : "0");
}

void GUIExchangeCandyToGift::onButtonRelease(int id, eng::Touch*) {
    if (id == BTN_CLOSE) {
        hide();
        return;
    }
    // Both handlers get the id and each ignores ids outside its own three, so at most one acts:
    // 102 lists what bag 2 may hold, 1002 buys it.
    onTouchBtnExchange(id);
    onTouchBtnInfoGift(id);
}

void GUIExchangeCandyToGift::onTouchBtnExchange(int id) {
    if (id <= BTN_BUY || id > BTN_BUY + 3) return;
    const int bag = id - BTN_BUY;
    NoelEventMgr* event = NoelEventMgr::shared();
    // The candy label is not changed here; updateTextNumCandy has to run once the manager's amount
    // has changed.
    if (event->canExchangeCandy(NoelEventMgr::getCandyRequreExchange(bag))) {
        event->doExchangeCandy(bag);
        return;
    }
    BaseButton* buy = getButton(id);
    if (!effMgr || !buy || !buy->image->getParent()) return;
    // The image's position is relative to its parent, so the parent does the conversion to world
    // space.
    effMgr->addEffText(
        buy->image->getParent()->convertToWorldSpace(buy->image->getPosition()),
        CCLocalizedString("text_not_enought_candy_reindeer", "text_not_enought_candy_reindeer"), 3);
}

void GUIExchangeCandyToGift::onTouchBtnInfoGift(int id) {
    if (id <= BTN_BAG || id > BTN_BAG + 3 || !guiMgr || !guiMgr->receiveGift) return;
    std::vector<ObjectItemGift> gifts;
    for (const auto& [item, count] : NoelEventConfig::share()->getGiftByIndex(id - BTN_BAG))
        gifts.emplace_back(item, count);
    // Pointers are taken only after the vector is complete: while it grows, emplace_back may move
    // the gifts and leave earlier pointers dangling.
    std::vector<ObjectItemGift*> list;
    for (ObjectItemGift& gift : gifts) list.push_back(&gift);
    GUIReiceiveGift* popup = guiMgr->receiveGift;
    popup->addItemList(list, nullptr);
    popup->showGui(false);
    popup->setTextDetail(CCLocalizedString("text_detail_chance_receive_gift", ""));
    popup->setTextTitle(CCLocalizedString("text_title_chance_receive_gift", ""));
}
