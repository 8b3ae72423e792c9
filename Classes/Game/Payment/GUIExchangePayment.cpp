#include "Game/Payment/GUIExchangePayment.h"

#include "Game/Hud/GUIConfirm.h"
#include "Game/Hud/InputBox.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/GUIExchangeGold.h"
#include "Game/Payment/GUIExchangeRuby.h"
#include "Game/Payment/GUISelectProviderSms.h"
#include "Game/Payment/ItemBtnExPaymentSms.h"
#include "Game/Payment/PaymentLayout.h"
#include "Game/Payment/TableViewGuiExchangePayment.h"
#include "Game/Social/RiroRez.h"
#include "Game/Social/SocialMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/CToast.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "ResMgr/ResMgr.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/Saturating.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/ui/EditBox.h"

using namespace eng;

namespace {

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

std::string points(long long n) {
    return ExchangePaymentObject::pointNumber(n);
}

std::string replaceToken(const std::string& source, const std::string& token, const std::string& value) {
    return ExchangePaymentObject::fillToken(source, token, value);
}

int market() {
    return ConfigBuild::LANGUAGE_VERSION;
}

ExchangePaymentObject* hub() {
    return ExchangePaymentObject::share();
}

GUISelectProviderSms* picker() {
    return guiMgr ? guiMgr->selectProviderSms : nullptr;
}

RiroRez* messagingService() {
    SocialMgr* social = SocialMgr::shared();
    return social ? social->getRiroRez() : nullptr;
}

size_t length(EditBox* box) {
    return box ? std::string(box->getText()).size() : 0;
}

// The card buttons of each market: id, channel type, name in the hub's switches, icon. The Thai types
// and names are set at each opening.
std::vector<ItemConfigCard> cardsOf(int m) {
    switch (m) {
        case 2:
            return {{6, 21, "molpoint", "payment_gem/img_item_mol.png"}};
        case 3:
            return {{6, 0, "", "payment_gem/img_item_dtac.png"},
                    {5, 0, "", "payment_gem/img_item_ais.png"},
                    {7, 0, "", "payment_gem/img_item_true.png"},
                    {8, 0, "", "payment_gem/img_item_mol.png"}};
        case 4:
            return {{6, 40, "molpoint", "payment_gem/img_item_mol.png"}};
        case 5:
            return {{6, 56, "easypoint", "payment_gem/icon_easy_points.png"}};
        default:
            return {};
    }
}

}  // namespace

GUIExchangePayment::~GUIExchangePayment() {
    unfilePackButtons();
    if (edtCodeCard) edtCodeCard->setDelegate(nullptr);
    if (edtNumberCard) edtNumberCard->setDelegate(nullptr);
}

void GUIExchangePayment::unfilePackButtons() {
    for (auto it = buttons.begin(); it != buttons.end();) {
        if (it->first < BTN_PACK) {
            ++it;
            continue;
        }
        if (pressedButton == it->second) pressedButton = nullptr;
        it = buttons.erase(it);
    }
}

void GUIExchangePayment::initGUI() {
    Size visible = Director::getInstance()->getVisibleSize();
    background = addImage("payment_gem/bg_exchange_rubi.png", 1, 0, 0);
    bgWidth = background->getWidth();
    bgHeight = background->getHeight();
    const float w = bgWidth;
    const float h = bgHeight;
    setPos(0.55f * visible.width, 0.5f * visible.height);

    auto tab = [&](int id, const std::string& picture, float y) {
        BaseButton* button = addButton(id, picture);
        if (!button) return button;
        button->setPosition(-0.557f * w, y);
        button->addBehavior(new BubbleBehavior());
        button->image->setZOrder(-1);
        return button;
    };
    if (BaseButton* close = addButton(BTN_CLOSE, "guiInventory/btnCloseInventory.png")) {
        close->setPosition(0.324f * w, 0.433f * h);
        close->addBehavior(new BubbleBehavior());
    }
    const std::string cardPicture = utility ? utility->getFileContentByLocal("payment_gem/btn_card_rubi.png")
                                            : std::string("payment_gem/btn_card_rubi.png");
    btnTabCard = tab(BTN_TAB_CARD, cardPicture, 0.238f * h);
    btnTabDcb = tab(BTN_TAB_DCB, "payment_gem/btn_dcb.png",
                    btnTabCard ? btnTabCard->image->getPositionY() : 0.238f * h);
    if (btnTabDcb) btnTabDcb->setVisible(false);
    btnTabSms = tab(BTN_TAB_SMS, "payment_gem/btn_sms_rubi.png", 0.008f * h);
    btnTabAtm = tab(BTN_TAB_ATM, "payment_gem/btn_atm_rubi.png", -0.22f * h);
    btnTabIap = tab(BTN_TAB_IAP, "payment_gem/btn_tab_iap.png", -0.22f * h);

    auto simButton = [&](int id, const char* key, float x) {
        BaseButton* button = addButton(id, "bg/btn_bg_1.png");
        if (!button) return button;
        button->setPosition(x * w, 0);
        button->addBehavior(new BubbleBehavior());
        button->setText(text(key), FONT_OUTLINE_SMALL);
        return button;
    };
    btnPostPaidSim = simButton(BTN_POST_PAID_SIM, "txt_btn_sim_post_paid", -0.2f);
    btnPrePaidSim = simButton(BTN_PRE_PAID_SIM, "txt_btn_sim_pre_paid", 0.2f);

    initBtnCard();
    initCardInput();
    initATM();

    lbTitle = LabelBM::createCentred(surface, "", FONT_OUTLINE_LARGE, 0, 0.4f * h, 1);
    setTitle(text("text_title_exchange_payment_card"));
    imgCongrats = new Image(surface, "payment_gem/bg_congrats.png", 0, 0);
    imgDiscount = new Image(surface, "payment_gem/img_discount_100_2.png", -0.3f * w, 0.45f * h);
    lbDiscount = LabelBM::createCentred(imgDiscount, "00", FONT_OUTLINE_LARGE, 0, 0, 1);
    lbWarningSim = LabelBM::createCentred(surface, "(*) " + text("txt_warning_sms_pre_pair_sim"), FONT_SMALL,
                                          0, -0.47f * h, 1);
    if (lbWarningSim) {
        lbWarningSim->setColor(Color3B(159, 4, 0));
        lbWarningSim->setVisible(false);
    }

    curTab = TAB_CARD;
    isGold = false;
    isDragging = false;
    refresh(TAB_CARD, false);
    hide();
}

void GUIExchangePayment::setTitle(const std::string& words) {
    if (!lbTitle) return;
    lbTitle->setText(words.c_str());
    BaseButton* close = getButton(BTN_CLOSE);
    if (close && close->image)
        PaymentLayout::fitTitleBeforeClose(lbTitle, close->image->getPositionX(), close->image->getWidth());
}

void GUIExchangePayment::initATM() {
    const float w = bgWidth;
    const float h = bgHeight;
    lbGuideAtm = LabelBM::createCentred(surface, text("text_guide_pay_atm"), FONT_OUTLINE_SMALL, 0, 0.2f * h,
                                        1, 0.7f * w);
    btnPayAtm = addButton(BTN_PAY_ATM, "bg/btn_bg_1.png");
    if (btnPayAtm) {
        btnPayAtm->setPosition(0, -0.2f * h);
        btnPayAtm->addBehavior(new BubbleBehavior());
        btnPayAtm->setText(text("text_btn_pay_atm"), FONT_OUTLINE_SMALL);
    }
    imgLineAtm = new Image(surface, "guiNewspaper/line.png", 0, 0.14f * h);
    lbOldAtm = LabelBM::createCentred(surface, "00", FONT_OUTLINE_SMALL, 0, 0.02f * h, 1);
}

void GUIExchangePayment::resetTabPictures() {
    for (BaseButton* tab : {btnTabSms, btnTabCard, btnTabAtm, btnTabIap, btnTabDcb}) {
        if (!tab) continue;
        tab->image->setZOrder(-1);
        tab->image->setLighter(false);
    }
}

void GUIExchangePayment::hideViews() {
    visibleBtnCard(false);
    visibleBtnAtm(false);
    if (nodeInputCard) nodeInputCard->setVisible(false);
    if (btnPrePaidSim) btnPrePaidSim->setVisible(false);
    if (btnPostPaidSim) btnPostPaidSim->setVisible(false);
    if (edtCodeCard) edtCodeCard->setText("");
    if (edtNumberCard) edtNumberCard->setText("");
    if (tableView) tableView->setVisible(false);
}

void GUIExchangePayment::bringTabToFront(BaseButton* tab) {
    if (!tab) return;
    tab->image->setZOrder(1);
    tab->image->setLighter(true);
}

void GUIExchangePayment::showGui(bool smsTab, bool gold) {
    initMapBtnSea();
    visibleBtnCard(true);
    for (BaseButton* tab : {btnTabCard, btnTabSms, btnTabAtm, btnTabIap})
        if (tab) tab->setVisible(true);
    if (imgCongrats) imgCongrats->setVisible(false);
    curTab = smsTab ? TAB_SMS : (market() == 2 ? TAB_DCB : TAB_CARD);
    refresh(curTab, gold);
    BaseGUI::show();
    if (!hub()->canShowGui()) {
        if (picker()) picker()->hide();
        hide();
        if (!guiMgr) return;
        if (gold && guiMgr->exchangeGold)
            guiMgr->exchangeGold->show();
        else if (!gold && guiMgr->exchangeRuby)
            guiMgr->exchangeRuby->show();
    }
}

void GUIExchangePayment::refresh(int tab, bool gold) {
    isGold = gold;
    curTab = tab;
    resetTabPictures();
    hideViews();
    if (btnTabIap) btnTabIap->setVisible(false);
    if (lbWarningSim) lbWarningSim->setVisible(false);

    ExchangePaymentObject* payment = hub();
    switch (tab) {
        case TAB_SMS:
            setTitle(text("text_title_exchange_payment_sms"));
            typeSmsTeleUsing = payment->getTypeSmsByTeleUsing(false);
            showTabSms();
            // The markets without carriers to pick ask nothing.
            if (!ExchangePaymentObject::isGetProviderSms(typeSmsTeleUsing) && market() >= 2 && picker())
                picker()->showGui(false);
            break;
        case TAB_CARD:
            bringTabToFront(btnTabCard);
            setTitle(text("text_title_exchange_payment_card"));
            visibleBtnCard(true);
            break;
        case TAB_ATM:
            bringTabToFront(btnTabAtm);
            visibleBtnAtm(true);
            setTitle(text("text_title_exchange_payment_atm"));
            break;
        case TAB_DCB:
            setTitle(text("text_title_exchange_payment_dcb"));
            typeSmsTeleUsing = payment->getTypeSmsByTeleUsing(true);
            showTabDcb();
            if (!ExchangePaymentObject::isGetProviderSms(typeSmsTeleUsing) && market() >= 2 && picker())
                picker()->showGui(true);
            break;
        default:
            break;
    }

    const bool both = !gold && market() == 0;
    if (!gold) {
        // Where the bank link also shows, the store tab sits one tab lower, so that both can be tapped.
        if (btnTabIap) btnTabIap->setPosition(-0.557f * bgWidth, (both ? -0.45f : -0.22f) * bgHeight);
        if (btnTabAtm) btnTabAtm->setVisible(market() == 0);
        if (btnTabSms) btnTabSms->setVisible(true);
        if (btnTabIap) btnTabIap->setVisible(true);
    } else {
        if (btnTabIap) btnTabIap->setPosition(-0.557f * bgWidth, -0.22f * bgHeight);
        if (btnTabAtm) btnTabAtm->setVisible(false);
        if (btnTabIap) btnTabIap->setVisible(true);
    }

    const int percent = gold ? payment->getParamEventGold() : payment->getParamEventRubi();
    if (imgDiscount) imgDiscount->setVisible(payment->getEvent() && percent >= 2);
    if (lbDiscount) lbDiscount->setText((std::to_string(percent) + "%").c_str());

    if (market() == 2) {
        if (btnTabCard) btnTabCard->setVisible(false);
        if (btnTabDcb) btnTabDcb->setVisible(true);
    } else {
        if (btnTabCard) btnTabCard->setVisible(true);
        if (btnTabDcb) btnTabDcb->setVisible(false);
    }
}

void GUIExchangePayment::updateNotifyEvent() {
    hide();
}

void GUIExchangePayment::callBackThenGetProvider(int type) {
    typeSmsTeleUsing = type;
    showTabSms();
}

void GUIExchangePayment::onButtonRelease(int id, Touch*) {
    switch (id) {
        case BTN_CLOSE:
            hide();
            break;
        case BTN_TAB_SMS:
            onTouchTabSms(id);
            break;
        case BTN_TAB_CARD:
        case BTN_TAB_ATM:
        case BTN_TAB_DCB:
            refresh(id, isGold);
            break;
        case 5:
        case 6:
        case 7:
        case BTN_CARD_LAST:
            doTouchBtnCarTel(id);
            break;
        case BTN_PAY_ATM:
            if (!hub()->canDealingCardProvider("atm")) {
                showEffTextLater();
            } else if (hub()->canPayVuri()) {
                if (RiroRez* service = messagingService()) service->callPaymentOption(kind(), 0, 5);
            } else {
                hub()->doLauchViewAtmPay(isGold);
            }
            break;
        case BTN_SEND_CARD:
            doSendInfoPay();
            break;
        case BTN_CANCEL_CARD:
            if (nodeInputCard) nodeInputCard->setVisible(false);
            visibleBtnCard(true);
            break;
        case BTN_PRE_PAID_SIM:
            doSelectedPrePaidSim();
            break;
        case BTN_POST_PAID_SIM:
            doSelectedPostPaidSim();
            break;
        case BTN_TAB_IAP:
            if (!guiMgr) break;
            if (isGold && guiMgr->exchangeGold)
                guiMgr->exchangeGold->show();
            else if (!isGold && guiMgr->exchangeRuby)
                guiMgr->exchangeRuby->show();
            break;
        default:
            onTouchBtnItemTableView(id);
            break;
    }
}

void GUIExchangePayment::onTouchTabSms(int id) {
    ExchangePaymentObject* payment = hub();
    switch (market()) {
        case 0:
            if (payment->canPayVuri() && isGold) {
                showEffTextLater();
            } else if (payment->canDealingSms("VTT") || payment->canDealingSms("VNP") ||
                       payment->canDealingSms("VMS")) {
                refresh(id, isGold);
            } else {
                showEffTextLater();
            }
            break;
        case 3:
            if (payment->canPayProviderSea("sms", PROVIDER_BLUE) ||
                payment->canPayProviderSea("sms", PROVIDER_MOL))
                refresh(id, isGold);
            else
                showEffTextLater();
            break;
        default:
            refresh(id, isGold);
            break;
    }
}

void GUIExchangePayment::showTabSms() {
    bringTabToFront(btnTabSms);
    showTableview(true);
    if (lbWarningSim)
        lbWarningSim->setVisible(market() == 3 && !hub()->canPayProviderSea("sms", PROVIDER_BLUE));
}

void GUIExchangePayment::showTabDcb() {
    bringTabToFront(btnTabDcb);
    showTableview(true);
}

void GUIExchangePayment::showTableview(bool sms) {
    if (!tableView && surface) {
        tableView = TableViewGuiExchangePayment::create();
        if (tableView) {
            CScaleSprite* slot = ResMgr::getSprite("payment_gem/slot_bag_money.png");
            const float slotWidth = slot ? slot->getWidth() : 0;
            const float slotHeight = slot ? slot->getHeight() : 0;
            tableView->setOwnerGui(this);
            tableView->createWithSize(Size(bgWidth, 0.78f * bgHeight), Size(2.9f * slotWidth, slotHeight));
            tableView->setPosition(Point(-0.45f * bgWidth, -0.45f * bgHeight));
            surface->addChild(tableView, 3);
        }
    }
    if (!tableView) return;
    ExchangePaymentObject* payment = hub();
    const std::map<int, int>* table = nullptr;
    if (sms) {
        table = isGold ? &payment->getSmsGoldTable() : &payment->getSmsRubyTable();
    } else if (market() >= 2 && market() <= 4) {
        table = isGold ? &payment->getCardGoldTable() : &payment->getCardRubyTable();
    } else if (market() == 0) {
        if (typeCardSelected >= 1 && typeCardSelected <= 3)
            table = isGold ? &payment->getCardGoldTable() : &payment->getCardRubyTable();
        else if (typeCardSelected == 4)
            table = isGold ? &payment->getPcardGoldTable() : &payment->getPcardRubyTable();
    }
    if (!table) return;
    tableView->refreshList(table);
    tableView->setVisible(true);
}

void GUIExchangePayment::onTouchFirstBegan(Touch* touch, Event* event) {
    isDragging = false;
    if (!tableView) return;
    isTouchInTable = tableView->ccTouchBegan(touch, event);
    posTouchBegan = touch->getLocation();
}

void GUIExchangePayment::onTouchMoved(Touch* touch, Event* event) {
    if (!tableView) return;
    tableView->ccTouchMoved(touch, event);
    if (!isDragging && isTouchInTable &&
        touch->getLocation().distance(posTouchBegan) > 40 * ScreenUtils::defaultScale())
        isDragging = true;
}

void GUIExchangePayment::onTouchEnded(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchEnded(touch, event);
}

void GUIExchangePayment::onTouchBtnItemTableView(int id) {
    auto* item = dynamic_cast<ItemBtnExPaymentSms*>(getButton(id));
    if (!item || !tableView || !tableView->isVisible() || isDragging) return;
    if (curTab == TAB_CARD)
        onTouchBtnItemCard(item);
    else if (curTab == TAB_SMS || curTab == TAB_DCB)
        onTouchBtnItemSms(item);
}

void GUIExchangePayment::onTouchBtnItemSms(ItemBtnExPaymentSms* item) {
    ExchangePaymentObject* payment = hub();
    if (market() == 0) {
        if (payment->canPayVuri() || payment->canPaySmsVuri()) {
            if (isGold) {
                showEffTextLater();
            } else if (RiroRez* service = messagingService()) {
                service->callPaymentSms("ruby", item->getConfig().value);
            }
            return;
        }
        configSelected = item->getConfig();
        showConfirmSms();
        return;
    }
    configSelected = item->getConfig();
    if (ExchangePaymentObject::isGetProviderSms(typeSmsTeleUsing))
        showConfirmSms();
    else if (picker())
        picker()->showGui(curTab == TAB_DCB);
}

void GUIExchangePayment::showConfirmSms() {
    GUIConfirm* confirm = guiMgr ? guiMgr->confirm : nullptr;
    if (!confirm) return;
    ExchangePaymentObject* payment = hub();
    confirm->setTextTitle(CCLocalizedString("TITLE_CONFIRM", "Title"));
    std::string detail;
    if (isGold) {
        detail = CCLocalizedString("text_detail_confirm_exchange_gold", "text_detail");
        detail = replaceToken(
            detail, "%GOLD%",
            points(sat::toInt(sat::withPercent(configSelected.gold, payment->getParamEventGold()))));
    } else {
        detail = CCLocalizedString("text_detail_confirm_exchange_gem", "text_detail");
        detail = replaceToken(
            detail, "%RUBI%",
            points(sat::toInt(sat::withPercent(configSelected.ruby, payment->getParamEventRubi()))));
    }
    detail = replaceToken(detail, "%TIEN%", points(configSelected.value));
    detail = replaceToken(detail, "%UNIT%", payment->getCurrencyUnit());
    confirm->setTextDetail(detail);
    confirm->setEventListenerConfirm(this);
    confirm->show();
}

void GUIExchangePayment::onEventListenerConfirm(TypeGUIConfirm answer) {
    if (answer != GUI_CONFIRM_YES) return;
    hub()->doGetTransIdSmsSea(isGold, configSelected.value, typeSmsTeleUsing, "");
}

void GUIExchangePayment::visibleBtnAtm(bool show) {
    if (btnPayAtm) btnPayAtm->setVisible(show);
    if (lbGuideAtm) lbGuideAtm->setVisible(show);
    if (imgLineAtm) imgLineAtm->setVisible(false);
    if (lbOldAtm) lbOldAtm->setVisible(false);
    ExchangePaymentObject* payment = hub();
    const std::string guide = text("text_guide_pay_atm");
    if (lbGuideAtm)
        lbGuideAtm->setText(replaceToken(guide, "%RUBI%", points(payment->getMoneyPerRuby())).c_str());
    if (!show || !payment->getEvent()) return;
    if (imgLineAtm) imgLineAtm->setVisible(true);
    if (lbOldAtm) {
        // A bonus of -100% or less has no figure before it: the guide's own figure stands.
        const long long money = payment->getMoneyPerRuby();
        const long long bonus = 100LL + payment->getParamEventRubi();
        const int before = bonus > 0 ? sat::toInt(sat::divOr(money * 100, bonus, money)) : sat::toInt(money);
        lbOldAtm->setVisible(true);
        lbOldAtm->setText(replaceToken(guide, "%RUBI%", points(before)).c_str());
    }
}

void GUIExchangePayment::showEffTextLater() {
    ExchangePaymentObject::showEffTextLater();
}

void GUIExchangePayment::doSelectedPrePaidSim() {
    ExchangePaymentObject* payment = hub();
    if (!payment->canPayProviderSea("sms", PROVIDER_BLUE) &&
        !payment->canPayProviderSea("sms", PROVIDER_MOL)) {
        showEffTextLater();
        return;
    }
    if (btnPrePaidSim) btnPrePaidSim->setVisible(false);
    if (btnPostPaidSim) btnPostPaidSim->setVisible(false);
    typeSmsTeleUsing = payment->getTypeSmsByTeleUsing(false);
    showTabSms();
    if (!ExchangePaymentObject::isGetProviderSms(typeSmsTeleUsing) && picker()) picker()->showGui(false);
}

void GUIExchangePayment::doSelectedPostPaidSim() {
    ExchangePaymentObject* payment = hub();
    if (!payment->canPayProviderSea("sms", PROVIDER_BLUE)) {
        showEffTextLater();
        return;
    }
    if (btnPrePaidSim) btnPrePaidSim->setVisible(false);
    if (btnPostPaidSim) btnPostPaidSim->setVisible(false);
    typeSmsTeleUsing = payment->getTypeSmsByTeleUsing(false);
    showTabSms();
    if (!ExchangePaymentObject::isGetProviderSms(typeSmsTeleUsing) && picker()) picker()->showGui(false);
}

void GUIExchangePayment::showGuiCongrat(bool gold) {
    isGold = gold;
    resetTabPictures();
    hideViews();
    for (BaseButton* tab : {btnTabCard, btnTabSms, btnTabAtm, btnTabIap})
        if (tab) tab->setVisible(false);
    if (imgCongrats) imgCongrats->setVisible(true);
    if (guiMgr && guiMgr->exchangeGold) guiMgr->exchangeGold->hide();
    if (guiMgr && guiMgr->exchangeRuby) guiMgr->exchangeRuby->hide();
    setTitle(text(gold ? "text_info_pay_gold_success" : "text_info_pay_rubi_success"));
}

// ---- The card panel ------------------------------------------------------------------------------

void GUIExchangePayment::initBtnCard() {
    listBtnCard = placeChannelButtons(*this, cardsOf(market()), bgWidth, bgHeight, mapBtnCard);
}

void GUIExchangePayment::initMapBtnSea() {
    if (market() != 3) return;
    ExchangePaymentObject* payment = hub();
    auto set = [this](int id, const char* key, int type) {
        auto it = mapBtnCard.find(id);
        if (it == mapBtnCard.end()) return;
        it->second.providerKey = key;
        it->second.typeCard = type;
    };
    const int provider = payment->getProvider();
    if (provider == 1) {
        set(6, "dtac", payment->canPayProviderSea("dtac", PROVIDER_BLUE) ? 3 : 15);
        set(5, "ais12call", payment->canPayProviderSea("ais12call", PROVIDER_BLUE) ? 1 : 13);
        set(7, "truemoney", payment->canPayProviderSea("truemoney", PROVIDER_BLUE) ? 2 : 14);
        set(8, "molpoint", 16);
    } else if (provider == 2) {
        set(6, "dtac", 3);
        set(5, "ais12call", 1);
        set(7, "truemoney", 2);
    }
}

void GUIExchangePayment::visibleBtnCard(bool show) {
    for (BaseButton* button : listBtnCard) button->setVisible(show);
    if (market() == 3 && show) {
        const int provider = hub()->getProvider();
        if (BaseButton* mol = getButton(BTN_CARD_LAST)) {
            if (provider == 1) mol->setVisible(true);
            if (provider == 2) mol->setVisible(false);
        }
    }
}

void GUIExchangePayment::doTouchBtnCarTel(int id) {
    auto it = mapBtnCard.find(id);
    if (it == mapBtnCard.end()) return;
    const ItemConfigCard& card = it->second;
    ExchangePaymentObject* payment = hub();
    auto listValues = [&] {
        typeCardSelected = card.typeCard;
        visibleBtnCard(false);
        showTableview(false);
    };
    switch (market()) {
        case 2:
        case 4:
            listValues();
            break;
        case 3:
            if (payment->canPayProviderSea(card.providerKey, PROVIDER_BLUE) ||
                payment->canPayProviderSea(card.providerKey, PROVIDER_MOL))
                listValues();
            else
                showEffTextLater();
            break;
        case 5:
            typeCardSelected = card.typeCard;
            visibleBtnCard(false);
            visibleInputCard();
            break;
        case 0:
            if (payment->canDealingCardProvider(card.providerKey))
                listValues();
            else
                showEffTextLater();
            break;
        default:
            break;
    }
}

void GUIExchangePayment::onTouchBtnItemCard(ItemBtnExPaymentSms* item) {
    if (!hub()->canPayVuri()) {
        if (tableView) tableView->setVisible(false);
        visibleInputCard();
        configSelected = item->getConfig();
        return;
    }
    static const std::map<int, int> options = {{1, 3}, {2, 4}, {3, 2}, {4, 0}};
    auto option = options.find(typeCardSelected);
    if (option == options.end()) return;
    if (RiroRez* service = messagingService()) service->callPaymentOption(kind(), 0, option->second);
}

void GUIExchangePayment::initCardInput() {
    const float w = bgWidth;
    const float h = bgHeight;
    nodeInputCard = Node::create();
    surface->addChild(nodeInputCard, 2);
    iconProvider = new Image(nodeInputCard, "payment_gem/icon_viettel.png", 0, 0.16f * h);
    if (LabelBM* code = LabelBM::createCentred(nodeInputCard, text("text_code_card_pay"), FONT_OUTLINE_SMALL,
                                               (market() == 5 ? -0.45f : -0.43f) * w, -0.1f * h, 1))
        code->setAnchorPoint(Point(0, 0.5f));
    lbNumberCard = LabelBM::createCentred(nodeInputCard, text("text_number_card_pay"), FONT_OUTLINE_SMALL,
                                          -0.43f * w, -0.25f * h, 1);
    if (lbNumberCard) lbNumberCard->setAnchorPoint(Point(0, 0.5f));
    new Image(nodeInputCard, "payment_gem/bg_input_text.png", 0.1f * w, -0.1f * h);
    imgBgNumberCard = new Image(nodeInputCard, "payment_gem/bg_input_text.png", 0.1f * w, -0.25f * h);

    auto formButton = [&](int id, const char* key, float x) {
        BaseButton* button = addButton(id, "bg/btn_bg_1.png", nodeInputCard);
        if (!button) return button;
        button->setPosition(x * w, -0.45f * h);
        button->addBehavior(new BubbleBehavior());
        button->setText(text(key), FONT_OUTLINE_SMALL);
        return button;
    };
    btnSendCard = formButton(BTN_SEND_CARD, "text_btn_send_card", 0.2f);
    btnCancelCard = formButton(BTN_CANCEL_CARD, "text_btn_cancel_send_card", -0.2f);

    auto box = [&](float y) {
        EditBox* made = InputBox::createInRect(nodeInputCard, Rect(-0.2f * w, y * h, 0.6f * w, 0.1f * h),
                                               kCardTextLength, this);
        if (made) made->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
        return made;
    };
    edtCodeCard = box(-0.15f);
    edtNumberCard = box(-0.3f);
}

bool GUIExchangePayment::isCodeOnly(int type) const {
    if (market() == 3) return type != 3 && type != 15 && type != 16;
    if (market() == 5) return type == 56;
    return false;
}

void GUIExchangePayment::checkSendButton() {
    if (!btnSendCard) return;
    const size_t code = length(edtCodeCard);
    const size_t serial = length(edtNumberCard);
    bool enabled = code >= 3 && serial >= 3;
    if (market() == 5 && typeCardSelected == 56)
        enabled = code == 18;
    else if (market() == 3 && isCodeOnly(typeCardSelected))
        enabled = code >= 3;
    btnSendCard->setEnable(enabled);
}

void GUIExchangePayment::visibleInputCard() {
    const ItemConfigCard* card = nullptr;
    for (const auto& [id, descriptor] : mapBtnCard) {
        if (descriptor.typeCard != typeCardSelected) continue;
        card = &descriptor;
        break;
    }
    if (!card || !nodeInputCard) return;
    nodeInputCard->setVisible(true);
    if (!card->icon.empty() && iconProvider) iconProvider->replaceTexture(card->icon);
    checkSendButton();
    const bool serial = !isCodeOnly(typeCardSelected);
    if (lbNumberCard) lbNumberCard->setVisible(serial);
    if (imgBgNumberCard) imgBgNumberCard->setVisible(serial);
    if (edtNumberCard) {
        edtNumberCard->setVisible(serial);
        edtNumberCard->setEnabled(serial);
    }
}

void GUIExchangePayment::editBoxTextChanged(EditBox* box, const std::string&) {
    if (box == edtCodeCard || box == edtNumberCard) checkSendButton();
}

// The card's texts go to the hub and leave the boxes at once: they are the player's money.
void GUIExchangePayment::doSendInfoPay() {
    if (market() == 1 || !edtCodeCard || !edtNumberCard) return;
    const std::string serial = edtNumberCard->getText();
    const std::string code = edtCodeCard->getText();
    edtNumberCard->setText("");
    edtCodeCard->setText("");
    checkSendButton();
    hub()->doSendCard(isGold, typeCardSelected, serial.c_str(), code.c_str(),
                      market() == 0 ? configSelected.value : 0);
    if (guiMgr && guiMgr->toast) guiMgr->toast->showToastWithLongTime(text("text_process_send_card").c_str());
}
