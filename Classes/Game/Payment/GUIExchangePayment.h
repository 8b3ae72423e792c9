#pragma once
// The payment window of the home and Southeast-Asian markets: gold or ruby for money through the
// market's channels, as tabs down its left edge (card, SMS, bank link, carrier billing, store). It reads
// the hub's switches, tables and event each time it draws a tab and hands every payment to the hub.
#include <map>
#include <string>
#include <vector>

#include "Game/Hud/EventListenerGuiConfirm.h"
#include "Game/Payment/ItemConfigCard.h"
#include "Gui/BaseGUI.h"
#include "Utility/ItemPaymentConfig.h"
#include "engine/base/Point.h"
#include "engine/ui/EditBoxDelegate.h"

namespace eng {
class EditBox;
class Node;
}  // namespace eng
class ItemBtnExPaymentSms;
class TableViewGuiExchangePayment;

class GUIExchangePayment : public BaseGUI, public eng::EditBoxDelegate, public EventListenerGuiConfirm {
  public:
    enum {
        BTN_CLOSE = 1,
        BTN_TAB_SMS = 2,
        BTN_TAB_CARD = 3,
        BTN_TAB_ATM = 4,
        BTN_CARD_FIRST = 5,
        BTN_CARD_LAST = 8,
        BTN_PAY_ATM = 9,
        BTN_SEND_CARD = 10,
        BTN_CANCEL_CARD = 11,
        BTN_PRE_PAID_SIM = 12,
        BTN_POST_PAID_SIM = 13,
        BTN_TAB_IAP = 14,
        BTN_TAB_DCB = 15,
        BTN_PACK = 1000,
    };
    enum { TAB_SMS = 2, TAB_CARD = 3, TAB_ATM = 4, TAB_DCB = 15 };
    // Card texts longer than this are cut by the boxes.
    static constexpr int kCardTextLength = 22;

    ~GUIExchangePayment() override;
    void initGUI() override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onTouchFirstBegan(eng::Touch* touch, eng::Event* event) override;
    void editBoxEditingDidBegin(eng::EditBox*) override {}
    void editBoxEditingDidEnd(eng::EditBox*) override {}
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;
    void editBoxReturn(eng::EditBox*) override {}
    void onEventListenerConfirm(TypeGUIConfirm answer) override;

    // Opens for gold or rubies on the SMS tab, or on the market's first tab.
    void showGui(bool smsTab, bool gold);
    void refresh(int tab, bool gold);
    void updateNotifyEvent();
    void setCanShowGuiCard(bool) {}
    void callBackThenGetProvider(int type);
    int getTypeSmsTeleUsing() const { return typeSmsTeleUsing; }
    void showGuiCongrat(bool gold);
    void clean() {}
    void updateTextInfo(const std::vector<std::string>&, const std::vector<std::string>&) {}

    void showTabSms();
    void showTabDcb();
    void showTableview(bool sms);
    void onTouchTabSms(int id);
    void onTouchBtnItemTableView(int id);
    void onTouchBtnItemSms(ItemBtnExPaymentSms* item);
    void showConfirmSms();
    void visibleBtnAtm(bool show);
    void doSelectedPrePaidSim();
    void doSelectedPostPaidSim();
    static void showEffTextLater();

    // The card panel.
    void initBtnCard();
    void initMapBtnSea();
    void visibleBtnCard(bool show);
    void doTouchBtnCarTel(int id);
    void onTouchBtnItemCard(ItemBtnExPaymentSms* item);
    void initCardInput();
    void visibleInputCard();
    void doSendInfoPay();

    bool getIsGold() const { return isGold; }
    int getCurTab() const { return curTab; }
    int getTypeCardSelected() const { return typeCardSelected; }
    const ItemPaymentConfig& getConfigSelected() const { return configSelected; }
    TableViewGuiExchangePayment* getTableView() const { return tableView; }
    const std::map<int, ItemConfigCard>& getMapBtnCard() const { return mapBtnCard; }
    eng::Node* getNodeInputCard() const { return nodeInputCard; }
    eng::EditBox* getEdtCodeCard() const { return edtCodeCard; }
    eng::EditBox* getEdtNumberCard() const { return edtNumberCard; }
    LabelBM* getLbTitle() const { return lbTitle; }
    LabelBM* getLbDiscount() const { return lbDiscount; }
    Image* getImgDiscount() const { return imgDiscount; }
    Image* getImgCongrats() const { return imgCongrats; }
    LabelBM* getLbWarningSim() const { return lbWarningSim; }
    LabelBM* getLbGuideAtm() const { return lbGuideAtm; }
    LabelBM* getLbOldAtm() const { return lbOldAtm; }
    Image* getImgLineAtm() const { return imgLineAtm; }

  private:
    // The title, kept clear of the close button whatever the tab's words.
    void setTitle(const std::string& words);
    void initATM();
    void resetTabPictures();
    // Hides the card buttons and form, the bank-link widgets, the SIM buttons and the list, and empties
    // the card boxes.
    void hideViews();
    void bringTabToFront(BaseButton* tab);
    // Card types that take the code only.
    bool isCodeOnly(int type) const;
    void checkSendButton();
    // The pack buttons belong to the price list's rows: the window must not delete them.
    void unfilePackButtons();
    std::string kind() const { return isGold ? "gold" : "ruby"; }

    bool isGold = false;
    float bgWidth = 0;
    float bgHeight = 0;
    int curTab = TAB_CARD;
    Image* iconProvider = nullptr;
    BaseButton* btnTabSms = nullptr;
    BaseButton* btnTabCard = nullptr;
    BaseButton* btnSendCard = nullptr;
    BaseButton* btnTabAtm = nullptr;
    BaseButton* btnCancelCard = nullptr;
    BaseButton* btnTabIap = nullptr;
    BaseButton* btnTabDcb = nullptr;
    LabelBM* lbTitle = nullptr;
    std::vector<BaseButton*> listBtnCard;
    eng::Node* nodeInputCard = nullptr;
    eng::EditBox* edtCodeCard = nullptr;
    eng::EditBox* edtNumberCard = nullptr;
    int typeCardSelected = 0;
    Image* imgCongrats = nullptr;
    Image* imgDiscount = nullptr;
    LabelBM* lbDiscount = nullptr;
    ItemPaymentConfig configSelected;
    LabelBM* lbGuideAtm = nullptr;
    BaseButton* btnPayAtm = nullptr;
    Image* imgLineAtm = nullptr;
    LabelBM* lbOldAtm = nullptr;
    TableViewGuiExchangePayment* tableView = nullptr;
    bool isDragging = false;
    bool isTouchInTable = false;
    eng::Point posTouchBegan;
    std::map<int, ItemConfigCard> mapBtnCard;
    LabelBM* lbNumberCard = nullptr;
    Image* imgBgNumberCard = nullptr;
    BaseButton* btnPrePaidSim = nullptr;
    BaseButton* btnPostPaidSim = nullptr;
    LabelBM* lbWarningSim = nullptr;
    int typeSmsTeleUsing = -1;
};
