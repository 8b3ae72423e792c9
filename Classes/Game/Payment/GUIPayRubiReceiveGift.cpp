/*
 * Shows the gift boxes and their rewards from the state PayRubiObject holds, and lets the player
 * ask for the selected box's gift. initGUI() builds the fixed parts hidden, the first show() adds
 * the reward table, and refresh() picks a box and redraws what depends on the manager. selectedBox
 * links the steps: refresh() or a tap on a box sets it, and doReceiveGift() sends it. The
 * gift-code tab is a separate panel on the same surface, shown over the pay tab while the receive
 * and close buttons are hidden.
 */
#include "Game/Payment/GUIPayRubiReceiveGift.h"

#include "Game/Hud/GUIGiftcode.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/Payment/ItemBoxGift.h"
#include "Game/Payment/ObjectItemBoxGift.h"
#include "Game/Payment/PayRubiObject.h"
#include "Game/Payment/TableViewGiftReceivePayRubi.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/sprite/ProgressTimer.h"

using namespace eng;

namespace {

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

BaseButton* pressable(BaseButton* button, float x, float y) {
    if (!button) return nullptr;
    button->setPosition(x, y);
    button->addBehavior(new BubbleBehavior());
    return button;
}

}  // namespace

// Defined here, where GUIGiftcode is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete the panel.
GUIPayRubiReceiveGift::GUIPayRubiReceiveGift() = default;

// Both steps must run before the members and the base class go: the button map is still there, and
// the manager must not be left pointing at the panel that guiGiftcode is about to delete. A
// different panel attached to the manager is left alone.
GUIPayRubiReceiveGift::~GUIPayRubiReceiveGift() {
    unfileRewardButtons();
    if (giftCodeMgr && giftCodeMgr->getPanel() == guiGiftcode.get()) giftCodeMgr->attachPanel(nullptr);
}

// Drops the buttons with an id of 1000 or more from the map without deleting them; the boxes at
// 100 to 104 and the fixed buttons stay. pressedButton is cleared if it points at a dropped one,
// so it cannot outlive the row's button.
void GUIPayRubiReceiveGift::unfileRewardButtons() {
    for (auto it = buttons.begin(); it != buttons.end();) {
        if (it->first < BTN_REWARD) {
            ++it;
            continue;
        }
        if (pressedButton == it->second) pressedButton = nullptr;
        it = buttons.erase(it);
    }
}

void GUIPayRubiReceiveGift::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width * 0.54f, visible.height * 0.5f);
    background = addImage("bg_common_popup.png", 1, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();

    guiGiftcode = std::make_unique<GUIGiftcode>();
    guiGiftcode->initWithParent(surface);
    // Over the pay tab's texts, which stand at z-order 1 and 2 on the same surface.
    guiGiftcode->setZOrder(3);
    guiGiftcode->setHolder(this);
    guiGiftcode->hide();

    btnClose = pressable(addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png"), 0.45f * w, 0.36f * h);
    btnReceive = pressable(addButton(BTN_RECEIVE, "guiInventory/btnCheck.png"), kReceiveX * w, kReceiveY * h);
    // Drawn over the reward panel it stands on.
    if (btnReceive) btnReceive->image->setZOrder(1);
    // The side tabs stand out of the background's left edge, under it by a share of their width only:
    // at a fixed share of the background's width the tab not chosen hid the end of its label under it.
    auto sideTab = [&](int id, const char* picture, float y) {
        BaseButton* tab = addButton(id, picture);
        const float tabWidth = tab && tab->image ? tab->image->getWidth() : 0;
        // With a background 800 wide and a tab 100 wide, x is -400 - 50 + 12 = -438: the tab spans
        // -488 to -388, so 12 units lie under the edge at -400.
        return pressable(tab, -w / 2 - tabWidth / 2 + kTabUnderFrame * tabWidth, y);
    };
    tabPay = sideTab(BTN_TAB_PAY, "guiGiftcode/button_goiqua1.png", 0.1f * h);
    if (tabPay) tabPay->image->setLighter(true);
    tabGiftcode = sideTab(BTN_TAB_GIFTCODE, "guiGiftcode/button_gc1.png", -0.15f * h);
    if (tabGiftcode) {
        tabGiftcode->image->setLighter(false);
        tabGiftcode->image->setZOrder(-1);
    }
    LabelBM::createCentred(surface, text("title_gui_pay_rubi_receive_gift"), FONT_OUTLINE_LARGE, 0, 0.4f * h,
                           1, -1);
    new Image(surface, "bg/bg_view_popup3.png", 0, -0.126f * h);

    auto* barBackground = new Image(surface, "payment_gem/bar_progress.png", 0, 0.158f * h);
    barBackground->setGrayShader(true);
    if (CScaleSprite* fill = CScaleSprite::create("payment_gem/bar_progress.png")) {
        progressBar = ProgressTimer::create(fill);
        if (progressBar) {
            progressBar->setType(ProgressTimer::Type::Bar);
            progressBar->setMidpoint(Point(0, 0.5f));
            progressBar->setBarChangeRate(Point(1, 0));
            progressBar->setScale(ScreenUtils::imageScale());
            progressBar->setPercentage(100);
            barBackground->addChild(progressBar, 1);
        }
    }
    new Image(surface, "payment_gem/img_arrow_bar.png", 0, 0.158f * h);

    PayRubiObject* manager = PayRubiObject::share();
    float x = kFirstBoxX * w;
    // A box the manager lacks is skipped without leaving a gap, since x moves on only after a box
    // is placed. The button id still follows k, so id minus BTN_BOX is the manager's index even
    // then.
    for (int k = 0; k < kBoxes; ++k) {
        ObjectItemBoxGift* box = manager->getObjectItemBoxGift(k);
        if (!box) continue;
        auto* button = new ItemBoxGift(box);
        button->image->setScale(kBoxScale);
        button->image->setScaleRoot(kBoxScale);
        addButton(button, BTN_BOX + k);
        pressable(button, x, (k == 2 || k == 4) ? 0.21f * h : 0.196f * h);
        x += kBoxStep * w;
    }

    lbIntro = LabelBM::createCentred(surface, text("text_intro_pay_rubi"), FONT_OUTLINE_SMALL, 0, -0.1f * h,
                                     1, 0.7f * w);
    lbReceived =
        LabelBM::createCentred(surface, text("text_received_gift_pay_rubi"), FONT_LARGE, 0, -0.1f * h, 2, -1);
    if (lbReceived) lbReceived->setRotation(-15);
    LabelBM* caption = LabelBM::createCentred(surface, text("text_payed_rubi"), FONT_OUTLINE_SMALL, -0.3f * w,
                                              0.32f * h, 1, -1);
    const float captionX = caption ? caption->getPositionX() : -0.3f * w;
    const float captionWidth = caption ? caption->getWidth() : 0;
    lbTotal = LabelBM::createCentred(surface, "0", FONT_OUTLINE_SMALL, captionX + captionWidth * 0.6f,
                                     0.32f * h, 1, -1);
    // Anchored at its left edge, so a longer total grows to the right, away from the caption;
    // refresh() then moves the gem to its new end.
    if (lbTotal) lbTotal->setAnchorPoint(Point(0, 0.5f));
    imgGem = new Image(surface, "payment_gem/icon_gem_small.png", 0, 0.32f * h);
    if (LabelBM* note = LabelBM::createCentred(surface, text("text_note_gui_pay_rubi_receive_gift"),
                                               FONT_SMALL, -0.4f * w, -0.43f * h, 1, -1))
        note->setAnchorPoint(Point(0, 0.5f));
    hide();
}

// The table is made once, on the first show. Before that there is no table to fill, so rewards
// appear only if refresh() or a tap on a box comes after show().
void GUIPayRubiReceiveGift::show() {
    if (!tableReward && surface && background) {
        const float w = background->getWidth();
        const float h = background->getHeight();
        tableReward = TableViewGiftReceivePayRubi::create();
        if (tableReward) {
            tableReward->createWithSize(Size(0.8f * w, 0.48f * h), Size(0.8f * w, 0.2f * h), this);
            tableReward->setPosition(Point(-0.35f * w, -0.37f * h));
            surface->addChild(tableReward);
        }
    }
    // The gift-code manager is made after the screens; its panel is this window's second tab.
    if (giftCodeMgr && guiGiftcode && !giftCodeMgr->getPanel()) giftCodeMgr->attachPanel(guiGiftcode.get());
    BaseGUI::show();
}

Image* GUIPayRubiReceiveGift::boxImage(int index) {
    BaseButton* button = getButton(BTN_BOX + index);
    return button ? button->image : nullptr;
}

// The table is handed pointers into box->gifts, not copies, so the list has to be rebuilt after
// the manager changes those gifts. With no such box the table keeps its previous list.
void GUIPayRubiReceiveGift::listRewardsOf(int index) {
    ObjectItemBoxGift* box = PayRubiObject::share()->getObjectItemBoxGift(index);
    if (!box || !tableReward) return;
    shownRewards.clear();
    for (ObjectItemGift& gift : box->gifts) shownRewards.push_back(&gift);
    tableReward->refreshList(shownRewards);
}

void GUIPayRubiReceiveGift::setReceiveEnabled(bool enabled) {
    if (!btnReceive) return;
    btnReceive->setEnable(enabled);
    if (enabled)
        btnReceive->image->addEffTint();
    else
        btnReceive->image->removeEffTint();
}

// Hides the three alternative views first, then turns on the one that fits: the intro when nothing
// is paid, the received label for a box already taken, otherwise the table.
void GUIPayRubiReceiveGift::refresh() {
    PayRubiObject* manager = PayRubiObject::share();
    if (lbReceived) lbReceived->setVisible(false);
    if (lbIntro) lbIntro->setVisible(false);
    if (tableReward) tableReward->setVisible(false);
    cleanTintBtn();

    bool canTake = false;
    const int total = manager->getTotalRubiPayed();
    if (total > 0) {
        if (tableReward) tableReward->setVisible(true);
        // The lowest box that can be received wins: with boxes 1 and 3 open, 1 is selected and the
        // loop stops. If none can be, the earlier selection stays, or box 0 when there was none
        // yet.
        for (int k = 0; k < kBoxes; ++k) {
            if (!manager->canReceiveGift(k)) continue;
            selectedBox = k;
            updateProgressBar(k);
            canTake = true;
            break;
        }
        if (selectedBox == -1) selectedBox = 0;
        if (ObjectItemBoxGift* box = manager->getObjectItemBoxGift(selectedBox)) {
            if (box->received) {
                if (lbReceived) lbReceived->setVisible(true);
                if (tableReward) tableReward->setVisible(false);
            } else {
                listRewardsOf(selectedBox);
                if (lbReceived) lbReceived->setVisible(false);
            }
        }
        if (Image* image = boxImage(selectedBox)) image->addEffNotifytint();
    } else {
        if (lbIntro) lbIntro->setVisible(true);
        updateProgressBar(0);
    }
    if (lbTotal) {
        lbTotal->setText(utility ? utility->pointNumber(total).c_str() : std::to_string(total).c_str());
        // The gem's place is measured from the label's width, so this has to follow setText().
        if (imgGem)
            imgGem->setPos(lbTotal->getPositionX() + lbTotal->getWidth() + imgGem->getWidth() * 0.7f,
                           lbTotal->getPositionY());
    }
    setReceiveEnabled(canTake);
}

// The fill is the target's distance from box 0 as a percentage of the bar's width. With box 0 at
// -180, box 2 at -10 and a bar 500 wide that is 170 / 500 * 100 = 34; box 0 itself gives 0. If
// either button is missing or the width is 0, the bar is full.
void GUIPayRubiReceiveGift::updateProgressBar(int index) {
    if (!progressBar) return;
    float percent = 100;
    BaseButton* target = getButton(BTN_BOX + index);
    BaseButton* first = getButton(BTN_BOX);
    const float width = progressBar->getContentSize().width;
    if (target && first && width > 0)
        percent = (target->image->getPositionX() - first->image->getPositionX()) / width * 100;
    progressBar->setPercentage(percent);
}

// Ends the highlight on the boxes, so that the caller can then light a single one; other actions
// running on those images stop too.
void GUIPayRubiReceiveGift::cleanTintBtn() {
    for (int k = 0; k < kBoxes; ++k)
        if (Image* image = boxImage(k)) image->stopAllActions();
}

void GUIPayRubiReceiveGift::onTouchBoxGift(int id) {
    // onButtonRelease() sends the ids it does not know here, so anything outside 100 to 104, such
    // as a reward button from 1000 up, has to be turned away.
    if (id < BTN_BOX || id >= BTN_BOX + kBoxes) return;
    const int k = id - BTN_BOX;
    cleanTintBtn();
    if (lbIntro) lbIntro->setVisible(false);
    PayRubiObject* manager = PayRubiObject::share();
    if (ObjectItemBoxGift* box = manager->getObjectItemBoxGift(k)) {
        selectedBox = k;
        listRewardsOf(k);
        if (box->received) {
            if (tableReward) tableReward->setVisible(false);
            if (lbReceived) lbReceived->setVisible(true);
            setReceiveEnabled(false);
        } else {
            if (tableReward) tableReward->setVisible(true);
            if (lbReceived) lbReceived->setVisible(false);
            setReceiveEnabled(manager->canReceiveGift(k));
        }
    }
    if (Image* image = boxImage(k)) image->addEffNotifytint();
}

void GUIPayRubiReceiveGift::doReceiveGift() {
    PayRubiObject::share()->doReceiveGift(selectedBox);
}

void GUIPayRubiReceiveGift::switchPayTab() {
    if (guiGiftcode) {
        guiGiftcode->cleanText();
        guiGiftcode->hide();
    }
    if (tabPay) {
        tabPay->image->setLighter(true);
        tabPay->image->setZOrder(1);
    }
    if (tabGiftcode) {
        tabGiftcode->image->setLighter(false);
        tabGiftcode->image->setZOrder(-1);
    }
    if (btnReceive) btnReceive->setVisible(true);
    if (btnClose) btnClose->setVisible(true);
}

// Mirror of switchPayTab(): what one hides or lowers the other has to show or raise again, so a
// part added to one belongs in both. Z-order 1 lifts the chosen tab above the other at -1.
void GUIPayRubiReceiveGift::switchGiftTab() {
    if (tabGiftcode) {
        tabGiftcode->image->setLighter(true);
        tabGiftcode->image->setZOrder(1);
    }
    if (tabPay) {
        tabPay->image->setLighter(false);
        tabPay->image->setZOrder(-1);
    }
    if (guiGiftcode) guiGiftcode->show();
    if (btnReceive) btnReceive->setVisible(false);
    if (btnClose) btnClose->setVisible(false);
}

void GUIPayRubiReceiveGift::onButtonRelease(int id, Touch*) {
    switch (id) {
        case BTN_RECEIVE:
            doReceiveGift();
            hide();
            break;
        case BTN_CLOSE:
            hide();
            break;
        case BTN_TAB_PAY:
            switchPayTab();
            break;
        case BTN_TAB_GIFTCODE:
            switchGiftTab();
            break;
        default:
            onTouchBoxGift(id);
            break;
    }
}

bool GUIPayRubiReceiveGift::onTouchBegan(Touch* touch, Event* event) {
    // The table gets the touch first; the base class sees it only if the table declines it.
    if (tableReward && tableReward->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUIPayRubiReceiveGift::onTouchMoved(Touch* touch, Event* event) {
    if (tableReward) tableReward->ccTouchMoved(touch, event);
}

void GUIPayRubiReceiveGift::onTouchEnded(Touch* touch, Event* event) {
    if (tableReward) tableReward->ccTouchEnded(touch, event);
}
