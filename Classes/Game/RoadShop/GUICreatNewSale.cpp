/*
 * Runs the panel on which the player picks a held item, sets its count and price and offers it in
 * the road shop or the guild shop. initGUI builds the widgets once, and show sets the slot and
 * shop type for an opening. setProductType chooses the tab, which updateProductList then reads to
 * fill the two-column list. A tap on a product reaches setSellItem, which sets the limits that the
 * steppers keep, and putOnSale checks the password lock before doPutOnSale sends the offer. The
 * lock tab shows the lock's buttons in place of a list.
 */
#include "Game/RoadShop/GUICreatNewSale.h"

#include <algorithm>
#include <cmath>

#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/RoadShop/GuiCreateLockPassShop.h"
#include "Game/RoadShop/RoadShopMng.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CButton.h"
#include "Gui/CItemLabel.h"
#include "Gui/CScaleSprite.h"
#include "Gui/DoubleTouchBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/RepeatActionBehavior.h"
#include "Gui/TableSetup.h"
#include "Network/GameClock.h"
#include "Network/packet/CommandId.h"
#include "ResMgr/ResMgr.h"
#include "Utility/AuthenticShopObj.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Saturating.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/action/Ease.h"
#include "engine/action/MoveTo.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"

using namespace eng;

namespace {
const char* const kGoldIcon = "guiRoadShop/gold_icon.png";
const char* const kSlotPicture = "guiRoadShop/slot.png";

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

LabelBM* centred(const std::string& text, FontType font, float width = -1) {
    LabelBM* label = LabelBM::create(text.c_str(), font, width, TextHAlignment::Center);
    if (label) label->setAnchorPoint(Point(0.5f, 0.5f));
    return label;
}

// The larger of the two scales that make a picture 0.4 of the slot picture on one axis.
float slotFitScale(float width, float height) {
    CScaleSprite* slot = ResMgr::getSprite(kSlotPicture);
    // A missing slot picture or an empty size gives scale 1 instead of a division by zero.
    if (!slot || width <= 0 || height <= 0) return 1.0f;
    // For a slot of 200 by 200 and a picture of 100 by 50 the scales are 0.8 and 1.6. The larger
    // wins, so the picture is drawn 160 by 80: its short side is 0.4 of the slot and its long side
    // goes beyond that.
    return std::max(0.4f * slot->getWidth() / width, 0.4f * slot->getHeight() / height);
}

// A caption longer than its button's picture widens the picture, so that the words stay on it.
void widenToCaption(BaseButton* button) {
    LabelBM* caption = button ? button->getLabel() : nullptr;
    CScaleSprite* picture = button && button->image ? button->image->getSprite() : nullptr;
    if (!caption || !picture) return;
    // A tenth of the width is kept as margin. On a picture 200 wide the room is 180, so a caption
    // of 270 multiplies the present x scale by 1.5.
    const float room = 0.9f * button->image->getWidth();
    const float needed = caption->getWidth();
    if (room > 0 && needed > room) picture->setScaleX(picture->getScaleX() * needed / room);
}

// Without the utility object the bare number of seconds is shown, such as 90.
std::string timeText(int seconds) {
    return utility ? utility->convertToStringTime2(seconds) : std::to_string(seconds);
}
}  // namespace

GUICreatNewSale::~GUICreatNewSale() {
    products.clear();
    releaseProductButtons();
}

void GUICreatNewSale::releaseProductButtons() {
    productButtons.clear();
}

// Returns null when addButton gives no button, so the members filled from it may be null and have
// to be tested before use.
BaseButton* GUICreatNewSale::addPanelButton(int id, const char* frame, float x, float y) {
    BaseButton* button = addButton(id, frame);
    if (!button) return nullptr;
    button->setPosition(x, y);
    button->addBehavior(new BubbleBehavior());
    return button;
}

void GUICreatNewSale::initGUI() {
    // The background doubles as the mark that the panel is built: a second call returns here and
    // adds no second set of widgets.
    if (!surface || background) return;
    background = addImage("guiRoadShop/create_bg.png", 0, 0);
    panelBackground = background->getSprite();
    // The other widgets are placed as fractions of w and h, so both must be set before
    // creatScroll, initButtons and initLockTab run.
    w = background->getWidth();
    h = background->getHeight();
    Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    creatScroll();
    initButtons();
    itemLabel = CItemLabel::create(0, FONT_OUTLINE_LARGE, kGoldIcon, true);
    if (itemLabel) {
        itemLabel->setAnchorPoint(Point(0.5f, 0.5f));
        itemLabel->setPosition(0.277f * w, 0.208f * h);
        surface->addChild(itemLabel);
    }
    priceLabel = CItemLabel::create(0, FONT_OUTLINE_LARGE, kGoldIcon, false);
    if (priceLabel) {
        priceLabel->setAnchorPoint(Point(0.5f, 0.5f));
        priceLabel->setPosition(0.277f * w, 0.02f * h);
        surface->addChild(priceLabel);
    }
    if (CScaleSprite* bar = CScaleSprite::create("guiRoadShop/img_bar_store.png")) {
        bar->setPosition(-0.161f * w, 0.415f * h);
        surface->addChild(bar);
    }
    // The two ends of the marker's path along the storage bar. They share one height, so the
    // marker moves only sideways: on a panel 1000 wide from -345 to 18.
    markerStart = Point(-0.345f * w, 0.384f * h);
    markerEnd = Point(0.018f * w, 0.384f * h);
    markerTarget = markerStart;
    marker = CScaleSprite::create("guiRoadShop/indecator.png");
    if (marker) {
        marker->setAnchorPoint(Point(0.5f, 0));
        marker->setPosition(markerStart);
        surface->addChild(marker);
    }
    std::string notice = localized("text_warning_sell_shop_guild");
    const int guildSeconds = GuildConfig::share()->getTimeExpriredShop();
    // The localized text has "@" where the time belongs.
    if (utility) utility->replace(notice, "@", timeText(guildSeconds));
    guildNotice = centred(notice, FONT_SMALL, 0.35f * w);
    if (guildNotice) {
        guildNotice->setPos(0.26f * w, -0.2f * h);
        surface->addChild(guildNotice);
    }
    initLockTab();
    // Set before setProductType, which reads it to decide on the guild notice and the advert
    // controls. The list stays empty here and is filled by updateProductList when the panel is
    // shown.
    shopType = TYPE_ROAD_SHOP;
    setProductType(PRODUCT_SILO);
    hide();
}

void GUICreatNewSale::initLockTab() {
    struct LockButton {
        int id;
        const char* caption;
    };
    const LockButton lockButtons[] = {
        {BTN_CREATE_LOCK, "txt_btn_create_lock_shop"},      {BTN_UNLOCK, "txt_btn_unlock_shop"},
        {BTN_CLEAR_LOCK, "txt_btn_clear_lock_shop"},        {BTN_EDIT_LOCK, "txt_btn_edit_lock_shop"},
        {BTN_FORGET_PASS, "txt_btn_forget_pass_lock_shop"}, {BTN_CONFIRM_LOCK, "txt_btn_confrim_lock_shop"}};
    // Height of the last button placed in the column under the unlock button. With h at 500 and
    // buttons 50 high, unlock stands at 100, then clear, edit and forget follow at 45, -10 and
    // -65. The create button stays at height 0, as it is shown without the others.
    float belowY = 0.2f * h;
    for (const LockButton& entry : lockButtons) {
        BaseButton* button = addPanelButton(entry.id, "bg/btn_bg_1.png", 0.274f * w, 0);
        if (!button) continue;
        button->setText(localized(entry.caption), FONT_OUTLINE_SMALL);
        widenToCaption(button);
        const float bh = button->image->getHeight();
        if (entry.id == BTN_UNLOCK) {
            button->setPosition(0.274f * w, belowY);
        } else if (entry.id > BTN_UNLOCK && entry.id < BTN_CONFIRM_LOCK) {
            // The id comparison takes in the clear, edit and forget buttons, so their ids must lie
            // between those of unlock and confirm, and the table must list unlock before them.
            belowY -= 1.1f * bh;
            button->setPosition(0.274f * w, belowY);
        } else if (entry.id == BTN_CONFIRM_LOCK) {
            CScaleSprite* input = ResMgr::getSprite("guiRoadShop/bg_input_text.png");
            // A missing input picture counts as height 0, which moves the confirm button up but
            // still places it.
            const float inputHeight = input ? input->getHeight() : 0;
            button->setPosition(0.274f * w, 0.05f * h - inputHeight - 0.7f * bh);
            answerButton = button;
        }
    }
    lockNotice = centred("", FONT_SMALL, 0.38f * w);
    if (lockNotice) {
        lockNotice->setPos(0.27f * w, 0.1f * h);
        surface->addChild(lockNotice);
    }
    lockDescription = centred(localized("txt_text_description_lock_shop"), FONT_SMALL, 0.38f * w);
    if (lockDescription) {
        lockDescription->setPos(-0.165f * w, 0);
        surface->addChild(lockDescription);
    }
    showContentTabLock(false);
    // The description is not covered by showContentTabLock, so it is hidden and shown separately.
    if (lockDescription) lockDescription->setVisible(false);
}

// No player data counts as no lock. A created lock gives LOCK_GUI_HAS_LOCK whether it is locked or
// open at the moment; the difference shows only in whether the unlock button is enabled.
int GUICreatNewSale::getStateLockGuiShopTab() const {
    AuthenticShopObj* lock = dataMgr ? dataMgr->getAuthenShop() : nullptr;
    if (!lock || !lock->isCreatedLock()) return LOCK_GUI_NO_LOCK;
    return lock->isForgetingPass() ? LOCK_GUI_FORGET : LOCK_GUI_HAS_LOCK;
}

void GUICreatNewSale::showContentTabLock(bool visible) {
    if (lockNotice) lockNotice->setVisible(visible);
    // Walks the ids as one range, so the lock buttons must keep consecutive ids from
    // BTN_CREATE_LOCK to BTN_CONFIRM_LOCK.
    for (int id = BTN_CREATE_LOCK; id <= BTN_CONFIRM_LOCK; ++id)
        if (BaseButton* button = getButton(id)) button->setVisible(visible);
    if (!visible) return;
    AuthenticShopObj* lock = dataMgr ? dataMgr->getAuthenShop() : nullptr;
    // Unlocking makes sense only while the shop is locked, so the button is shown but disabled
    // when it is open.
    if (BaseButton* unlock = getButton(BTN_UNLOCK)) unlock->setEnable(lock && lock->isLockingShop());
}

// Shows the buttons and notice for one lock state. It hides the whole set first and then brings
// back what the state needs, so it may be called from any earlier state.
void GUICreatNewSale::showTabLockState(int state) {
    // Stored before the early return, so that doConfirmLock knows the latest state even if nothing
    // is redrawn.
    lockTabState = state;
    // A reply that arrives while another tab is open is shown when the lock tab opens.
    if (tab != PRODUCT_LOCK) return;
    if (answerButton) answerButton->setVisible(false);
    if (guildNotice) guildNotice->setVisible(false);
    showContentTabLock(false);
    AuthenticShopObj* lock = dataMgr ? dataMgr->getAuthenShop() : nullptr;
    if (state == LOCK_GUI_NO_LOCK) {
        if (BaseButton* create = getButton(BTN_CREATE_LOCK)) create->setVisible(true);
    } else if (state == LOCK_GUI_HAS_LOCK) {
        for (int id : {BTN_UNLOCK, BTN_CLEAR_LOCK, BTN_EDIT_LOCK, BTN_FORGET_PASS})
            if (BaseButton* button = getButton(id)) button->setVisible(true);
        if (BaseButton* unlock = getButton(BTN_UNLOCK)) unlock->setEnable(lock && lock->isLockingShop());
    } else if (state == LOCK_GUI_FORGET) {
        const long long now = GameClock::now();
        // Time left until the wait ends, at least 0: an end at 1000 gives 600 at time 400 and 0 at
        // time 1200. It is cut to the largest int below, because timeText takes an int and a
        // bigger value would not survive the cast.
        const long long left = lock ? std::max(0LL, sat::sub64(lock->getTimeNextPass(), now)) : 0;
        std::string text = localized("txt_text_pre_answer_forget_pass_detail");
        if (utility)
            utility->replace(text, "@", timeText(static_cast<int>(std::min<long long>(left, 0x7fffffff))));
        if (lockNotice) {
            lockNotice->setText(text.c_str());
            lockNotice->setVisible(true);
        }
        if (answerButton) {
            // The caption asks for the answer only when the lock object itself is in the wait;
            // otherwise the button keeps the caption it has.
            if (lock && lock->isForgetingPass()) {
                answerButton->setText(localized("txt_btn_answer_quest_lock_pass"), FONT_OUTLINE_SMALL);
                widenToCaption(answerButton);
            }
            answerButton->setVisible(true);
        }
    }
}

// showContentTabLock turns on the full set and showTabLockState then cuts it down to the current
// state. tab must already be PRODUCT_LOCK, or showTabLockState returns early and leaves all the
// buttons showing.
void GUICreatNewSale::openLockTab() {
    showContentTabLock(true);
    showContentPapaer(false);
    showTabLockState(getStateLockGuiShopTab());
    if (lockDescription) lockDescription->setVisible(true);
}

// The confirm button opens the password screen only in the forgotten-password state; in the others
// a press does nothing.
void GUICreatNewSale::doConfirmLock() {
    if (lockTabState == LOCK_GUI_FORGET && guiMgr && guiMgr->createLockPassShop)
        guiMgr->createLockPassShop->showGui(LOCK_GUI_FORGET);
}

// Shows the outcome of a lock request. Success moves the lock tab to its new state, while errors
// 84 and 85 send the player back to the step that has to be typed again. For another error or an
// unlisted command text stays null and nothing is announced.
void GUICreatNewSale::processActionLockShop(int command, int error) {
    GuiCreateLockPassShop* passScreen = guiMgr ? guiMgr->createLockPassShop : nullptr;
    const char* text = nullptr;
    if (error == 0) {
        switch (command) {
            case cmd::kCreatePassLockShop:
                text = "txt_text_create_pass_sucess";
                showTabLockState(LOCK_GUI_HAS_LOCK);
                break;
            case cmd::kUnlockPassLockShop:
                text = "txt_text_unlock_success_shop";
                // After unlocking, the panel goes back to the silo tab and refills the list, so
                // that the player can go on to choose an item.
                setProductType(PRODUCT_SILO);
                updateProductList();
                break;
            case cmd::kClearLockShop:
                text = "txt_text_clear_lock_success";
                showTabLockState(LOCK_GUI_NO_LOCK);
                break;
            case cmd::kForgetPassShop:
                text = "txt_text_forget_pass_sucesss";
                if (passScreen) passScreen->hide();
                showTabLockState(LOCK_GUI_FORGET);
                break;
            case cmd::kNewPassLockShop:
                text = "txt_text_new_pass_sucess";
                showTabLockState(LOCK_GUI_HAS_LOCK);
                break;
            case cmd::kAnswerForgetPass:
            case cmd::kDoneTimeForgetPass:
                text = "txt_text_forget_pass_sucesss";
                showTabLockState(LOCK_GUI_NO_LOCK);
                if (passScreen) passScreen->hide();
                break;
            default:
                break;
        }
    } else if (error == 84) {
        text =
            command == cmd::kNewPassLockShop ? "txt_error_old_pass_lock_shop" : "txt_text_invalid_pass_lock";
        // The password screen reopens at the step that belongs to the refused command; a refused
        // change starts again from the old password.
        if (passScreen && command == cmd::kUnlockPassLockShop) passScreen->showGui(LOCK_GUI_OPEN);
        if (passScreen && command == cmd::kClearLockShop) passScreen->showGui(LOCK_GUI_CLEAR);
        if (passScreen && command == cmd::kNewPassLockShop) passScreen->showGui(LOCK_GUI_CHANGE_OLD);
    } else if (error == 85) {
        if (passScreen) passScreen->showTabLockState(LOCK_GUI_FORGET_ANSWER);
        text = "txt_error_invalid_answer_secret_lock_shop";
    }
    if (!text || !effMgr) return;
    Size visible = Director::getInstance()->getVisibleSize();
    effMgr->addEffText(Point(visible.width / 2, 0.65f * visible.height), localized(text), 3);
}

void GUICreatNewSale::creatScroll() {
    listBackdrop = addImage("bg/bg_view_road_shop.png", 0.27f * w, 0.1f * h);
    listRect = Rect(-0.353f * w, -0.453f * h, 0.387f * w, 0.753f * h);
    // A row spans the whole list width and holds two products. Its height comes from the default
    // scale and not from h, so the number of visible rows depends on the panel's size.
    rowSize = Size(0.387f * w, 236 * ScreenUtils::defaultScale());
    TableSetup setup(listRect.size);
    setup.ownTouches().at(listRect.origin);
    setup.load = false;  // the rows come when a tab fills the list
    table = setup.create(this, this, surface);
}

void GUICreatNewSale::initButtons() {
    if (BaseButton* close = addButton(BTN_CLOSE, "guiSetting/btn_close.png")) {
        // Places the button's centre half its own size in from the right and top edges, as
        // positions count from the panel's centre. With w at 800 and a button 60 wide, x is 370.
        close->setPosition(w / 2 - close->image->getWidth() / 2, h / 2 - close->image->getHeight() / 2);
        close->addBehavior(new BubbleBehavior());
    }
    siloTab = addPanelButton(BTN_TAB_SILO, "guiRoadShop/btn_siro.png", -0.42f * w, 0.24f * h);
    warehouseTab = addPanelButton(BTN_TAB_WAREHOUSE, "guiRoadShop/btn_ware_house.png", -0.42f * w, 0.05f * h);
    // The tabs below are stacked by the height of the one above; a missing tab counts as 0.
    const float tab2Height = warehouseTab ? warehouseTab->image->getHeight() : 0;
    const float decoY = 0.05f * h - tab2Height;
    decoTab = addPanelButton(BTN_TAB_DECO, "guiRoadShop/btn_deco.png", -0.42f * w, decoY);
    const bool decorations = ConfigBuild::checkFeaturesOpen();
    if (decoTab) decoTab->setVisible(decorations);
    // Without the decoration feature the lock tab moves up into the hidden tab's place. With h at
    // 600 and tabs 100 high, the warehouse is at 30 and the decorations at -70, so the lock is at
    // -170, or at -70 when decorations are closed.
    const float lockY = decorations && decoTab ? decoY - decoTab->image->getHeight() : decoY;
    lockTab = addPanelButton(BTN_TAB_LOCK, "guiRoadShop/btnLock.png", -0.42f * w, lockY);
    struct Stepper {
        int id;
        const char* frame;
        float x, y;
        // Points to the member that receives the button, so that checkButtonEditNum and
        // showSteppers can reach it later.
        BaseButton** slot;
    };
    for (const Stepper& s :
         {Stepper{BTN_COUNT_MINUS, "guiRoadShop/btn_decrease.png", 0.136f, 0.203f, &countMinus},
          Stepper{BTN_COUNT_PLUS, "guiRoadShop/btn_increase.png", 0.405f, 0.203f, &countPlus},
          Stepper{BTN_PRICE_MINUS, "guiRoadShop/btn_decrease.png", 0.136f, 0.017f, &priceMinus},
          Stepper{BTN_PRICE_PLUS, "guiRoadShop/btn_increase.png", 0.405f, 0.017f, &pricePlus}}) {
        *s.slot = addPanelButton(s.id, s.frame, s.x * w, s.y * h);
        // The stepper ids are handled in two places: onButtonAction uses a step that grows with
        // the repeat count, onButtonRelease a step of 1.
        if (*s.slot) (*s.slot)->addBehavior(new RepeatActionBehavior(this));
    }
    toggleButton = addPanelButton(BTN_ADS_TOGGLE, "guiRoadShop/btn_ads.png", 0.388f * w, -0.212f * h);
    if (toggleButton) {
        tick = CScaleSprite::create("guiRoadShop/tick.png");
        if (tick) {
            tick->setPosition(toggleButton->image->getWidth() / 4, 0);
            toggleButton->image->addChild(tick);
        }
    }
    // Stands almost where the advert toggle stands, so updateAds must show only one of the two.
    // The two advert labels below share one position for the same reason.
    buyAdsButton = addPanelButton(BTN_BUY_ADS, "payment_gem/btn_time_gem_2.png", 0.39f * w, -0.2f * h);
    if (buyAdsButton) {
        buyAdsButton->addBehavior(new DoubleTouchBehavior());
        const float bw = buyAdsButton->image->getWidth();
        const float bh = buyAdsButton->image->getHeight();
        auto* gem = new Image("payment_gem/icon_gem_small.png");
        buyAdsButton->addIcon(gem, Point(0.1f * bw, -0.25f * bh));
        // The price label reads the constant kept by the road shop manager, so the panel has no
        // second copy of the number to keep in step.
        if (LabelBM* one = centred(std::to_string(RoadShopMng::kBuyAdsRuby), FONT_OUTLINE_SMALL)) {
            one->setPos(0.1f * bw - gem->getWidth(), -0.25f * bh);
            buyAdsButton->image->addChild(one);
        }
        buyAdsButton->setVisible(false);
    }
    putOnSaleButton =
        addPanelButton(BTN_PUT_ON_SALE, "guiRoadShop/btn_put_on_sale.png", 0.274f * w, -0.375f * h);
    if (putOnSaleButton) putOnSaleButton->setText(localized("text_put_on_shop"), FONT_OUTLINE_SMALL);
    advertLabel = centred(localized("advertise_3h"), FONT_OUTLINE_SMALL);
    if (advertLabel) {
        advertLabel->setPos(0.21f * w, -0.2f * h);
        surface->addChild(advertLabel);
    }
    advertWaitLabel = centred(localized("time_ads_free_left"), FONT_OUTLINE_SMALL);
    if (advertWaitLabel) {
        advertWaitLabel->setPos(0.21f * w, -0.2f * h);
        surface->addChild(advertWaitLabel);
    }
}

// Opens the panel for one slot of the given shop. The tab chosen last time stays open and its list
// is read afresh, since the stores may have changed since.
void GUICreatNewSale::show(int slotNumber, TYPE_GUI_CREATE_SALE_SHOP type) {
    // Done before anything is drawn, so that a wait which has run out is reported at the next
    // opening.
    if (dataMgr) dataMgr->getAuthenShop()->doCheckDoneTimeForgetPass();
    slot = slotNumber;
    price = 0;
    advertWanted = true;
    shopType = type;
    // chosenItem still holds the choice of the last opening. Disabling the controls, the sale
    // button among them, keeps it from being offered until a new tap picks an item.
    setEnableItemEdit(false);
    updateProductList();
    BaseGUI::show();
    if (guildNotice) guildNotice->setVisible(false);
    if (shopType == TYPE_ROAD_SHOP) {
        // This shows all four advert widgets together; updateAds then hides them again and picks
        // the ones that apply.
        showContentPapaer(true);
        updateAds();
    } else {
        showContentPapaer(false);
        if (guildNotice) guildNotice->setVisible(tab != PRODUCT_LOCK);
    }
}

void GUICreatNewSale::showContentPapaer(bool visible) {
    if (toggleButton) toggleButton->setVisible(visible);
    if (buyAdsButton) buyAdsButton->setVisible(visible);
    if (advertLabel) advertLabel->setVisible(visible);
    if (advertWaitLabel) advertWaitLabel->setVisible(visible);
}

void GUICreatNewSale::showSteppers(bool visible) {
    for (BaseButton* button : {countMinus, countPlus, priceMinus, pricePlus, putOnSaleButton})
        if (button) button->setVisible(visible);
}

// Passing true enables every control without looking at limits, so checkButtonEditNum has to run
// afterwards. Passing false also hides the two labels, as there is no chosen item to show.
void GUICreatNewSale::setEnableItemEdit(bool enable) {
    if (itemLabel) itemLabel->setVisible(enable);
    if (priceLabel) priceLabel->setVisible(enable);
    for (BaseButton* button : {countMinus, countPlus, priceMinus, pricePlus, putOnSaleButton})
        if (button) button->setEnable(enable);
}

// Switches the tab and the widgets that belong to it, and drops the current item choice. It does
// not refill the list: callers follow it with updateProductList.
void GUICreatNewSale::setProductType(ProductType type) {
    setEnableItemEdit(false);
    // Set before the calls below, as updateAds and openLockTab decide by it.
    tab = type;
    const int depth = background ? background->getZOrder() : 0;
    BaseButton* tabs[] = {siloTab, warehouseTab, decoTab, lockTab};
    // The tabs go behind the panel background first, then the chosen one comes in front, so
    // exactly one looks attached to the panel.
    for (BaseButton* button : tabs)
        if (button && button->image) button->image->setZOrder(depth - 1);
    // The array order must match the ProductType values, silo first and lock last; the clamp keeps
    // an unexpected value inside the array.
    if (BaseButton* chosen = tabs[std::clamp(static_cast<int>(type), 0, 3)]; chosen && chosen->image)
        chosen->image->setZOrder(depth + 1);
    if (listBackdrop) listBackdrop->setVisible(true);
    if (guildNotice) guildNotice->setVisible(shopType == TYPE_GUILD_SHOP);
    if (type == PRODUCT_SILO || type == PRODUCT_WAREHOUSE) {
        updateAds();
    } else {
        showContentPapaer(false);
    }
    // The lock widgets are hidden for whichever tab was chosen, and openLockTab brings them back
    // if it is the lock's.
    showContentTabLock(false);
    if (lockDescription) lockDescription->setVisible(false);
    showSteppers(type != PRODUCT_LOCK);
    if (type == PRODUCT_LOCK) {
        if (guildNotice) guildNotice->setVisible(false);
        if (listBackdrop) listBackdrop->setVisible(false);
        openLockTab();
    }
}

// Rebuilds products from the store behind the current tab and reloads the table. The lock tab, or
// missing player data on a store tab, leaves the source empty and so gives an empty list.
void GUICreatNewSale::updateProductList() {
    updateIndicator();
    products.clear();
    Inventory::ItemMap source;
    if (dataMgr && tab == PRODUCT_SILO) source = dataMgr->getInventory()->getSiloList();
    if (dataMgr && tab == PRODUCT_WAREHOUSE) source = dataMgr->getInventory()->getWareList();
    if (tab == PRODUCT_DECO && ConfigBuild::checkFeaturesOpen())
        for (const auto& [id, n] : DecoMgr::shared()->getDecoEffStored()) source[id] = n;
    FishingConfig* fishing = FishingConfig::share();
    for (const auto& [id, n] : source) {
        // Net fishing tools are left out, so they cannot be offered for sale here.
        if (fishing->isToolNetFish(id)) continue;
        auto* product = new ProductItem();
        product->itemId = id;
        product->count = n;
        product->icon = tab == PRODUCT_DECO ? DecoMgr::shared()->getIconShop(id) : "product/" + id + ".png";
        // products owns the items through unique_ptr, so the clear at the next rebuild frees them.
        // A pointer to one must not be kept across a rebuild.
        products.emplace_back(product);
    }
    std::sort(products.begin(), products.end(),
              [](const std::unique_ptr<ProductItem>& a, const std::unique_ptr<ProductItem>& b) {
                  return sortProductIndex(a.get(), b.get());
              });
    // The buttons carry indexes into products as their tags, so the table has to be refilled right
    // after the list was rebuilt and sorted, or a tap would pick the wrong item.
    if (table) table->reloadData();
}

unsigned GUICreatNewSale::numberOfCellsInTableView(TableView*) {
    // Two products share a row and the division rounds up: 5 products give 3 rows, 4 give 2 and
    // none gives 0.
    return static_cast<unsigned>((products.size() + 1) / 2);
}

Size GUICreatNewSale::tableCellSizeForIndex(TableView*, unsigned) {
    return rowSize;
}

// Makes the picture button of one product and registers it in productButtons, the list that the
// touch handlers walk and onSelectItem checks. The index must be valid.
CButton* GUICreatNewSale::makeProductButton(int index) {
    CButton* button = CButton::create(products[index]->icon.c_str(), "", FONT_LARGE);
    if (!button) return nullptr;
    // The button takes no touches by itself; the panel's own touch methods pass them on.
    button->setTouchEnabled(false);
    button->addTargetWithActionForControlEvents(this, &GUICreatNewSale::onSelectItem,
                                                Control::EventTouchUpInside);
    productButtons.emplace_back(button);
    return button;
}

// Turns a new or reused button into the one for the given index. Without the new tag a reused
// button would still select the product it showed before.
void GUICreatNewSale::fillProductButton(CButton* button, LabelBM* countLabel, int index) {
    const ProductItem* product = products[index].get();
    if (CScaleSprite* picture = CScaleSprite::create(product->icon.c_str()))
        button->setBackgroundSpriteForState(picture, Control::StateNormal);
    button->setTag(index);
    // Read after the picture was swapped, so that the scale fits the new product's picture.
    const Size size = button->getContentSize();
    button->setScale(slotFitScale(size.width, size.height));
    button->setVisible(true);
    if (countLabel) {
        countLabel->setText(std::to_string(product->count).c_str());
        countLabel->setVisible(true);
    }
}

// Gives the cell for one row, reusing one that the table has put aside if there is one. A new cell
// gets its buttons and count labels here, a reused one has them looked up by tag, and both are
// then filled in the same way.
TableViewCell* GUICreatNewSale::tableCellAtIndex(TableView* view, unsigned row) {
    TableViewCell* cell = view->dequeueCell();
    const bool fresh = cell == nullptr;
    if (fresh) cell = TableViewCell::create();
    for (int k = 0; k < 2; ++k) {
        // Row 2 holds the products 4 and 5; with only 5 products in the list, index 5 is not
        // present and its half of the row stays empty.
        const int index = static_cast<int>(row) * 2 + k;
        const bool present = index < static_cast<int>(products.size());
        CButton* button = nullptr;
        LabelBM* countLabel = nullptr;
        if (fresh) {
            if (!present) continue;
            button = makeProductButton(index);
            if (!button) continue;
            const Size unscaled = button->getContentSize();
            // The two button centres lie at 0.184 and 0.616 of the row's width.
            button->setPosition(0.184f * rowSize.width + k * 0.432f * rowSize.width, rowSize.height / 2);
            cell->addChild(button, 0, 100 + k);
            countLabel = centred("0", FONT_OUTLINE_LARGE);
            if (countLabel) {
                countLabel->setPosition((k + 1) * 0.4f * rowSize.width, unscaled.height / 2);
                cell->addChild(countLabel, 1, kCountLabelTag + k);
            }
        } else {
            // Column k is found again by the tags given at creation, 100 + k for the button and
            // kCountLabelTag + k for its label, so both places must use the same numbers.
            button = dynamic_cast<CButton*>(cell->getChildByTag(100 + k));
            countLabel = dynamic_cast<LabelBM*>(cell->getChildByTag(kCountLabelTag + k));
        }
        if (!button) continue;
        if (!present) {
            // Only a reused cell gets here, with a button left from a fuller row; it is hidden and
            // not removed, so that the cell can show a product there again.
            button->setVisible(false);
            if (countLabel) countLabel->setVisible(false);
            continue;
        }
        fillProductButton(button, countLabel, index);
    }
    return cell;
}

void GUICreatNewSale::onSelectItem(Ref* sender, unsigned) {
    auto* button = dynamic_cast<CButton*>(sender);
    // Only buttons this panel has registered may choose an item, since the tag of another would
    // not be an index into products.
    if (!button || std::find(productButtons.begin(), productButtons.end(), button) == productButtons.end())
        return;
    // A finger that moved was scrolling the list, so its release does not count as a choice.
    if (button->getTouchMoved()) return;
    button->setHighlighted(false);
    // Enabling comes first, because setSellItem ends in checkButtonEditNum, which disables the
    // steppers that are already at a limit.
    setEnableItemEdit(true);
    setSellItem(button->getTag());
}

// Takes over the product at the index and works out its first count, price and limits. An index
// outside the list changes nothing.
void GUICreatNewSale::setSellItem(int index) {
    if (index < 0 || index >= static_cast<int>(products.size())) return;
    const ProductItem* product = products[index].get();
    const int held = product->count;
    chosenItem = product->itemId;
    // Suggests half of what is held, at least 1 and at most kMaxCount: 7 held gives 3, and 1 held
    // gives 1.
    count = std::min(held < 2 ? 1 : held / 2, kMaxCount);
    maxUnitPrice = config ? config->getMaxPrice(chosenItem) : 10;
    maxCount = std::min(held, kMaxCount);
    // The highest total price goes with the count, so whatever changes count must work it out
    // again.
    maxTotalPrice = count * maxUnitPrice;
    minPrice = 1;
    // Suggested price per piece, the unit limit divided by 3.5 and rounded up. A limit of 10 gives
    // 3, so 3 pieces start at a price of 9 with a highest total of 30.
    priceStep = static_cast<int>(std::ceil(static_cast<float>(maxUnitPrice) / 3.5f));
    price = count * priceStep;
    if (itemLabel) {
        itemLabel->stopAllActions();
        itemLabel->setIconItem(product->icon.c_str());
        if (CScaleSprite* icon = itemLabel->getIcon())
            icon->setScale(slotFitScale(icon->getContentSize().width, icon->getContentSize().height));
    }
    showValues();
    checkButtonEditNum();
}

void GUICreatNewSale::showValues() {
    if (itemLabel) itemLabel->setNumItem(count);
    if (priceLabel) priceLabel->setNumItem(price);
}

// Disables a stepper whose value has reached its limit. It must run after each change of count or
// price, as a change of count also moves the price ceiling.
void GUICreatNewSale::checkButtonEditNum() {
    if (countPlus) countPlus->setEnable(count < maxCount);
    if (countMinus) countMinus->setEnable(count > 1);
    if (pricePlus) pricePlus->setEnable(price < maxTotalPrice);
    if (priceMinus) priceMinus->setEnable(price > minPrice);
}

// Raises the count by up to step pieces, while the price rises by one priceStep however large the
// step is. From 3 pieces at 9, with a unit limit of 10, one more piece gives a price of 12 and a
// ceiling of 40. The price needs no cap here: for a unit limit of at least 1, priceStep is no
// larger than that limit, by which the ceiling rises at least.
void GUICreatNewSale::increaseItem(int step) {
    if (count >= maxCount) return;
    count = std::min(count + step, maxCount);
    price += priceStep;
    maxTotalPrice = count * maxUnitPrice;
    showValues();
    checkButtonEditNum();
}

// Here the price has to be cut to the new ceiling, which may fall faster than the price. With 3
// pieces at 30 and a unit limit of 10, a step of 2 leaves 1 piece; the price goes to 27 and is
// then cut to 10.
void GUICreatNewSale::decreaseItem(int step) {
    if (count <= 1) return;
    count = std::max(count - step, 1);
    price -= priceStep;
    maxTotalPrice = count * maxUnitPrice;
    if (price > maxTotalPrice)
        price = maxTotalPrice;
    else if (price < minPrice)
        price = minPrice;
    showValues();
    checkButtonEditNum();
}

void GUICreatNewSale::increasePrice(int step) {
    // Limited by the total for the current count, not by the price of one piece.
    price = std::min(price + step, maxTotalPrice);
    if (priceLabel) priceLabel->setNumItem(price);
    checkButtonEditNum();
}

void GUICreatNewSale::decreasePrice(int step) {
    // The lower limit of 1 is the same value that setSellItem puts into minPrice.
    price = std::max(price - step, 1);
    if (priceLabel) priceLabel->setNumItem(price);
    checkButtonEditNum();
}

// Makes the step grow with the repeat count and the price ceiling, so that large prices are
// reached in fewer repeats. Repeat 5 with a ceiling of 250 gives 12.5 + 1, cut to 13. The added 1
// keeps the step from being 0, and kMaxRepeatStep limits it.
int GUICreatNewSale::repeatStep(int repeat) const {
    const int step =
        static_cast<int>(static_cast<float>(repeat) * static_cast<float>(maxTotalPrice) / 100.0f + 1.0f);
    return std::min(step, kMaxRepeatStep);
}

// Counts and prices share the same step, although it is derived from the price ceiling; the four
// methods called here keep their own limits.
void GUICreatNewSale::onButtonAction(int id, int repeat) {
    const int step = repeatStep(repeat);
    switch (id) {
        case BTN_COUNT_MINUS:
            decreaseItem(step);
            break;
        case BTN_COUNT_PLUS:
            increaseItem(step);
            break;
        case BTN_PRICE_MINUS:
            decreasePrice(step);
            break;
        case BTN_PRICE_PLUS:
            increasePrice(step);
            break;
        default:
            break;
    }
}

void GUICreatNewSale::updateAds() {
    // Hides all the advert widgets first, so that the early return leaves none behind for the
    // guild shop, the decorations or the lock tab.
    showContentPapaer(false);
    if (shopType != TYPE_ROAD_SHOP || tab == PRODUCT_DECO || tab == PRODUCT_LOCK) return;
    RoadShopMng* mng = RoadShopMng::shared();
    if (mng->isFreeAds()) {
        if (toggleButton) toggleButton->setVisible(true);
        // With a free advert at hand, the tick shows whether the player wants to use it for this
        // sale.
        if (tick) tick->setVisible(advertWanted);
        if (advertLabel) advertLabel->setVisible(true);
        return;
    }
    // With no free advert left, the buy button and the remaining waiting time take the toggle's
    // place.
    if (buyAdsButton) buyAdsButton->setVisible(true);
    if (advertWaitLabel) {
        advertWaitLabel->setText((localized("time_ads_free_left") + timeText(mng->getTimeAdsLeft())).c_str());
        advertWaitLabel->setVisible(true);
    }
}

void GUICreatNewSale::updateIndicator() {
    // The lock tab has no store to measure, so the marker stays where it was.
    if (!marker || tab == PRODUCT_LOCK) return;
    // Stays 0 for decorations, which sends the marker to the left end.
    float fill = 0;
    if (dataMgr && (tab == PRODUCT_SILO || tab == PRODUCT_WAREHOUSE)) {
        Inventory* store = dataMgr->getInventory();
        const int held = tab == PRODUCT_SILO ? store->getCurSiloStogage() : store->getCurWareStogage();
        const int capacity =
            tab == PRODUCT_SILO ? store->getCapacitySiloStorage() : store->getCapacityWareStogage();
        // A store without a capacity row counts as full rather than dividing by zero.
        fill = capacity > 0 ? std::min(static_cast<float>(held) / static_cast<float>(capacity), 1.0f) : 1.0f;
    }
    // An earlier move may still be running; without the stop it would go on pulling the marker
    // towards its old target.
    marker->stopAllActions();
    marker->setPosition(markerStart);
    // The marker goes the filled share of the way: on a panel 1000 wide, a half-full store gives
    // -345 + 363 * 0.5 = -163.5.
    markerTarget = Point(markerStart.x + (markerEnd.x - markerStart.x) * fill,
                         markerStart.y + (markerEnd.y - markerStart.y) * fill);
    // The duration grows with the distance, 2.5 for a half-full store and 5 for a full one, so the
    // average speed is the same.
    marker->runAction(Ease::sineIn(MoveTo::create(5 * fill, markerTarget)));
}

// Checks the lock before the item, so that a locked shop asks for its password whatever was
// chosen. The offer itself is left to doPutOnSale.
void GUICreatNewSale::putOnSale() {
    AuthenticShopObj* lock = dataMgr ? dataMgr->getAuthenShop() : nullptr;
    if (lock && lock->isLockingShop()) {
        if (effMgr) {
            Size visible = Director::getInstance()->getVisibleSize();
            effMgr->addEffText(Point(visible.width / 2, visible.height / 2),
                               localized("txt_text_unlock_pre_put_on_sale"), 7);
        }
        if (guiMgr && guiMgr->createLockPassShop) guiMgr->createLockPassShop->showGui(LOCK_GUI_OPEN);
        return;
    }
    if (lock && lock->isForgetingPass()) {
        // During a forgotten-password wait nothing can be sold, so the player is taken to the lock
        // tab, which shows the time left.
        setProductType(PRODUCT_LOCK);
        updateProductList();
        showTabLockState(LOCK_GUI_FORGET);
        return;
    }
    if (chosenItem.empty() || !dataMgr) return;
    // A true result stops the sale here; this panel is handed over as the listener, and
    // onDoLassItemListener then carries on with the sale.
    if (dataMgr->getInventory()->checkLastItemAndShowNotify(chosenItem, count, this)) return;
    doPutOnSale();
}

// Ignores the map it is given: the item and count are still in chosenItem and count, which
// doPutOnSale checks against the store once more.
void GUICreatNewSale::onDoLassItemListener(std::map<std::string, int>) {
    doPutOnSale();
}

// Sends the offer to the shop the panel was opened for, then hides the panel and shows that shop's
// screen again. It can be reached from putOnSale or from the listener, so it repeats the check for
// a chosen item.
void GUICreatNewSale::doPutOnSale() {
    if (chosenItem.empty() || !dataMgr) return;
    // The stores may have changed while the screen was open: never offer more than is held.
    if (dataMgr->getNumItemInventory(chosenItem) < count) return;
    if (shopType == TYPE_ROAD_SHOP) {
        // The count is narrowed to a short and the slot to a char, so kMaxCount and the slot
        // numbers must fit those types.
        RoadShopMng::shared()->requestPutOnShop(chosenItem, static_cast<short>(count), price, advertWanted,
                                                static_cast<char>(slot));
        hide();
        if (guiMgr && guiMgr->roadShop) guiMgr->roadShop->show();
    } else {
        // The guild shop takes the item, count, price and slot but no advert wish.
        GuildMgr::share()->doPutItemToSell(chosenItem, count, price, slot);
        hide();
        if (guiMgr && guiMgr->tableGuild) guiMgr->tableGuild->show();
    }
}

void GUICreatNewSale::onButtonRelease(int id, Touch*) {
    switch (id) {
        case BTN_CLOSE:
            hide();
            // Closing returns to the screen that belongs to the shop type set by show.
            if (shopType == TYPE_ROAD_SHOP) {
                if (guiMgr && guiMgr->roadShop) guiMgr->roadShop->show();
            } else if (guiMgr && guiMgr->tableGuild) {
                guiMgr->tableGuild->show();
            }
            break;
        case BTN_TAB_SILO:
        case BTN_TAB_WAREHOUSE:
        case BTN_TAB_DECO:
        case BTN_TAB_LOCK:
            // The tab ids must follow each other in the order of ProductType, because the
            // difference is used directly as the type: the warehouse tab gives 1.
            setProductType(static_cast<ProductType>(id - BTN_TAB_SILO));
            updateProductList();
            break;
        case BTN_COUNT_MINUS:
            decreaseItem(1);
            break;
        case BTN_COUNT_PLUS:
            increaseItem(1);
            break;
        case BTN_PRICE_MINUS:
            decreasePrice(1);
            break;
        case BTN_PRICE_PLUS:
            increasePrice(1);
            break;
        case BTN_ADS_TOGGLE:
            // Only the wish is flipped; updateAds redraws the tick, and the value is used when the
            // item is put on sale.
            advertWanted = !advertWanted;
            updateAds();
            break;
        case BTN_BUY_ADS:
            RoadShopMng::shared()->requestBuyAds();
            updateAds();
            break;
        case BTN_PUT_ON_SALE:
            putOnSale();
            break;
        case BTN_CREATE_LOCK:
        case BTN_UNLOCK:
        case BTN_CLEAR_LOCK:
        case BTN_EDIT_LOCK:
        case BTN_FORGET_PASS:
            if (guiMgr && guiMgr->createLockPassShop) {
                // Indexed by the button id, so the order must match the five ids from
                // BTN_CREATE_LOCK on: the clear button gives index 2, LOCK_GUI_CLEAR.
                static const int steps[] = {LOCK_GUI_CREATE_PASS, LOCK_GUI_OPEN, LOCK_GUI_CLEAR,
                                            LOCK_GUI_CHANGE_OLD, LOCK_GUI_FORGET};
                guiMgr->createLockPassShop->showGui(steps[id - BTN_CREATE_LOCK]);
            }
            break;
        case BTN_CONFIRM_LOCK:
            doConfirmLock();
            break;
        default:
            break;
    }
}

// Offers the touch to the product buttons in turn until one accepts it, so at most one is pressed
// by a touch.
bool GUICreatNewSale::onTouchBegan(Touch* touch, Event* event) {
    if (!isVisible()) return false;
    for (CButton* button : productButtons) {
        // Buttons of rows the table has put aside are not on screen.
        if (!button->getParent() || !button->getParent()->isRunning()) continue;
        if (button->ccTouchBegan(touch, event)) break;
    }
    // Claims the touch even if no product was hit; a hidden panel claims none.
    return true;
}

void GUICreatNewSale::onTouchMoved(Touch* touch, Event* event) {
    // Only a button that accepted the start of a touch follows its moves.
    for (CButton* button : productButtons)
        if (button->isPushed()) button->ccTouchMoved(touch, event);
}

void GUICreatNewSale::onTouchEnded(Touch* touch, Event* event) {
    // A handler may rebuild the list, so walk a copy.
    std::vector<CButton*> pressed;
    for (CButton* button : productButtons)
        if (button->isPushed()) pressed.push_back(button);
    // Ending the touch can call onSelectItem, which runs through the control event set in
    // makeProductButton.
    for (CButton* button : pressed) button->ccTouchEnded(touch, event);
}

void GUICreatNewSale::onTouchFirstBegan(Touch* touch, Event*) {
    if (touch) touchStart = touch->getLocation();
}
