/*
 * Offers to open the lucky box for ruby and passes the answer to the shared LuckyBoxObject.
 * initGUI lays the popup out from the sizes of its pictures and leaves it hidden; refresh only
 * changes the price text. The buttons come back through onButtonRelease, where giving up also
 * hides the popup while opening leaves that to others.
 */
#include "Game/LuckyBox/GUIReceiveLuckyBox.h"

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/LuckyBox/LuckyBoxModel.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"

void GUIReceiveLuckyBox::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    BaseButton* close = addButton(kClose, "guiOrderTable/btnCloseInfo.png");
    // Positions are shares of the background, measured from its middle: at 600 by 400 the close
    // button sits at (276, 144).
    close->setPosition(0.46f * w, 0.36f * h);
    close->addBehavior(new BubbleBehavior());
    if (LabelBM* title = addLabelBM(1, CCLocalizedString("TITLE_INFO", ""), FONT_OUTLINE_LARGE, -1)) {
        title->setAnchorPoint(eng::Point(0.5f, 0.5f));
        title->setPos(0, 0.36f * h);
    }
    BaseButton* open = addButton(kOpen, "btn_bg_1.png");
    open->setPosition(0, -0.35f * h);
    open->addBehavior(new BubbleBehavior());
    open->addBehavior(new DoubleTouchBehavior());
    const float bw = open->image->getWidth();
    if (LabelBM* caption = LabelBM::create(CCLocalizedString("text_luck_box_rubi_to_open", "").c_str(),
                                           FONT_OUTLINE_SMALL)) {
        caption->setPos(0.1f * bw, 0);
        open->image->addChild(caption, 1);
    }
    auto* ruby = new Image("payment_gem/icon_gem_small.png");
    open->addIcon(ruby, eng::Point(-0.3f * bw, 0));
    priceLabel = LabelBM::create("1", FONT_OUTLINE_SMALL);
    if (priceLabel) {
        priceLabel->setAnchorPoint(eng::Point(1, 0.5f));
        // The ruby's position is read here, so addIcon has to come first. The label is anchored at
        // its right edge, so a longer price grows to the left, away from the ruby.
        priceLabel->setPos(ruby->getPositionX() - 0.65f * ruby->getWidth(), 0);
        open->image->addChild(priceLabel, 1);
    }
    addImage("lucky_box/icon_lucky_box.png", 0, 0);
    hide();
}

void GUIReceiveLuckyBox::refresh(int price) {
    if (priceLabel && utility) priceLabel->setText(utility->pointNumber(price).c_str());
}

void GUIReceiveLuckyBox::addEffTextRubi() {
    BaseButton* open = getButton(kOpen);
    if (!open || !effMgr) return;
    Image* image = open->image;
    // The image's position is in its parent's space, so the parent converts it. The price is
    // negated to show ruby being spent.
    const eng::Point at = image->getParent()->convertToWorldSpace(image->getPosition());
    effMgr->addEffUseItem(at, "ruby", -LuckyBoxObject::share()->getRubiToOpen(), 0, 3);
}

void GUIReceiveLuckyBox::onButtonRelease(int id, eng::Touch*) {
    if (id == kClose) {
        // The flag is true on a farm that is not the player's own. The cancel goes out before
        // hide, which may also close the box.
        LuckyBoxObject::share()->doCancelLuckyBox(!Game::isMyFarm());
        hide();
    } else if (id == kOpen) {
        LuckyBoxObject::share()->doOpenBoxByRubi();
    }
}

void GUIReceiveLuckyBox::hide() {
    LuckyBoxModel* box = LuckyBoxObject::share()->getBoxModel();
    if (box && box->isVisible()) LuckyBoxObject::share()->doCloseBox();
    BaseGUI::hide();
}
