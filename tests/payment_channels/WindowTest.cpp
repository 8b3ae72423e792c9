// The exchange window's own rules: its price list, badge and bank-link guide, the tap-versus-drag
// rule, the SMS tab switches, the card panel's buttons and input checks, the provider picker and the
// carrier-billing dialogs.
#include "ChannelFixture.h"
#include "Game/Payment/CellTableviewItem.h"
#include "Game/Payment/GUIExchangeGold.h"
#include "Game/Payment/GUIInfoSmsDCB.h"
#include "Game/Payment/GUIInputMobileNumber.h"
#include "Game/Payment/GUISelectProviderSms.h"
#include "Gui/Image.h"
#include "Network/packet/CommandId.h"
#include "engine/ui/EditBox.h"

namespace {

template <int Market>
class WindowTest : public ChannelTest {
  protected:
    int market() const override { return Market; }
    void typeInto(eng::EditBox* box, const std::string& text) {
        box->openKeyboard();
        box->commitEntry(text);
    }
    std::vector<int> listed() { return window()->getTableView()->getListPrice(); }
};

using HomeWindow = WindowTest<0>;
using IndonesiaWindow = WindowTest<2>;
using ThaiWindow = WindowTest<3>;
using MalaysiaWindow = WindowTest<4>;
using MyanmarWindow = WindowTest<5>;

TEST_F(HomeWindow, ThePriceListShowsTheHighestPriceFirstInRowsOfThree) {
    scenario.tables[0] = "{\"50\":100,\"100\":220,\"200\":460,\"500\":1200}";
    loadTables();
    hub->setCanPaySmsVuri(false);
    hub->showGuiPayment(true, false, false);
    EXPECT_EQ(listed(), (std::vector<int>{500, 200, 100, 50}));
    EXPECT_EQ(window()->getTableView()->getSizeList(), 2u);
    for (int n = 0; n < 4; ++n) {
        auto* pack =
            dynamic_cast<ItemBtnExPaymentSms*>(window()->getButton(GUIExchangePayment::BTN_PACK + n));
        ASSERT_NE(pack, nullptr) << n;
        EXPECT_EQ(pack->getConfig().value, listed()[n]);
    }
    EXPECT_EQ(packButton(50)->getLbTextVND()->getString(), "50 VND");

    scenario.tables[0] = "{}";
    loadTables();
    hub->showGuiPayment(true, false, false);
    EXPECT_EQ(window()->getTableView()->getSizeList(), 0u);
}

TEST_F(HomeWindow, APackShowsItsBonusDuringAnEventAndTheBadgeFromTwoPercent) {
    scenario.tables[0] = "{\"20000\":1000}";
    loadTables();
    const struct {
        bool event;
        int percent;
        const char* amount;
        bool struck;
        bool badge;
    } cases[] = {{true, 100, "2.000", true, true},
                 {true, 1, "1.010", false, false},
                 {true, 2, "1.020", true, true},
                 {false, 100, "1.000", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        hub->setParamEventRubi(c.percent);
        DataUtility::sharedUserDefault()->setBoolForKey("showPopupPayment", true);  // no opening by itself
        hub->setEvent(c.event, 3600);
        hub->showGuiPayment(true, false, false);
        ItemBtnExPaymentSms* pack = packButton(20000);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->getLbTextMoney()->getString(), c.amount);
        EXPECT_EQ(pack->getImgLine()->isVisible(), c.struck);
        EXPECT_EQ(pack->getLbOldMoney()->isVisible(), c.struck);
        if (c.struck) {
            EXPECT_EQ(pack->getLbOldMoney()->getString(), "1.000");
        }
        EXPECT_EQ(pack->getLbTextVND()->getString(), "20.000 VND");
        EXPECT_EQ(window()->getImgDiscount()->isVisible(), c.badge);
        EXPECT_EQ(window()->getLbDiscount()->getString(), std::to_string(c.percent) + "%");
    }
}

TEST_F(HomeWindow, ABankLinkEventShowsTheGuideWithTheRateBeforeTheBonus) {
    loadTables();
    hub->setParamEventRubi(100);
    DataUtility::sharedUserDefault()->setBoolForKey("showPopupPayment", true);
    for (bool event : {true, false}) {
        SCOPED_TRACE(event);
        hub->setEvent(event, 3600);
        hub->showGuiPayment(false, false, false);
        tapTab(GUIExchangePayment::BTN_TAB_ATM);
        EXPECT_EQ(window()->getLbGuideAtm()->getString(), "Pay with your bank card: 400 for each ruby.");
        EXPECT_EQ(window()->getImgLineAtm()->isVisible(), event);
        EXPECT_EQ(window()->getLbOldAtm()->isVisible(), event);
        if (event) {
            EXPECT_EQ(window()->getLbOldAtm()->getString(), "Pay with your bank card: 200 for each ruby.");
        }
    }
}

TEST_F(HomeWindow, AGoldPackIsConfirmedWithTheGoldPercentEvenWithoutAnEvent) {
    scenario.tables[4] = "{\"10000\":1000}";
    loadTables();
    hub->setCanPaySmsVuri(false);
    hub->setParamEventGold(50);
    hub->showGuiPayment(true, true, false);
    tapPack(10000);
    EXPECT_EQ(confirmText(), "Buy 1.500 gold for 10.000 VND?");
    // No keeps the chosen pack and sends nothing.
    answerConfirm(false);
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kUseCardTelco).empty());
    EXPECT_EQ(window()->getConfigSelected().value, 10000);
}

TEST_F(HomeWindow, ATouchThatMovesMoreThanFortyPointsIsADragNotAPick) {
    scenario.tables[0] = "{\"5000\":5}";
    loadTables();
    hub->setCanPaySmsVuri(false);
    for (float distance : {40.0f, 41.0f}) {
        SCOPED_TRACE(distance);
        hub->showGuiPayment(true, false, false);
        step(0.5f);
        BaseButton* pack = packButton(5000);
        const eng::Point at = HudTest::at(pack);
        begin(at);
        move(eng::Point(at.x + distance, at.y));
        move(at);
        end(at);
        EXPECT_EQ(confirm()->isVisible(), distance <= 40) << "the list is laid over the pack's row";
        confirm()->hide();
    }
}

TEST_F(HomeWindow, TheSmsTabFollowsTheOperatorSwitchesAndTheCardTabShowsNoProvider) {
    loadTables();
    hub->showGuiPayment(false, false, false);
    EXPECT_TRUE(window()->getMapBtnCard().empty());
    for (const char* code : {"VTT", "VNP", "VMS"}) hub->setActiveSmsProvider(code, false);
    tapTab(GUIExchangePayment::BTN_TAB_SMS);
    EXPECT_TRUE(laterWarned());
    EXPECT_EQ(window()->getCurTab(), GUIExchangePayment::TAB_CARD);
    hub->setActiveSmsProvider("VMS", true);
    tapTab(GUIExchangePayment::BTN_TAB_SMS);
    EXPECT_EQ(window()->getCurTab(), GUIExchangePayment::TAB_SMS);
}

TEST_F(HomeWindow, ACreditTurnsTheWindowIntoItsCongratulationView) {
    loadTables();
    hub->showGuiPayment(false, false, false);
    window()->showGuiCongrat(true);
    EXPECT_TRUE(window()->getImgCongrats()->isVisible());
    EXPECT_EQ(window()->getLbTitle()->getString(), localized("text_info_pay_gold_success"));
    for (int tab : {GUIExchangePayment::BTN_TAB_CARD, GUIExchangePayment::BTN_TAB_SMS,
                    GUIExchangePayment::BTN_TAB_ATM, GUIExchangePayment::BTN_TAB_IAP})
        EXPECT_FALSE(window()->getButton(tab)->getVisible()) << tab;
    // Opening again brings the tabs back.
    hub->showGuiPayment(false, false, false);
    EXPECT_FALSE(window()->getImgCongrats()->isVisible());
    EXPECT_TRUE(window()->getButton(GUIExchangePayment::BTN_TAB_SMS)->getVisible());
}

TEST_F(HomeWindow, WhileTheOwnChannelsAreOffTheWindowGivesWayToTheStorePacks) {
    loadTables();
    hub->setDealingPayment(false);
    hub->showGuiPayment(false, true, false);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_TRUE(guiMgr->exchangeGold->isVisible());
}

TEST_F(ThaiWindow, ThePriceListSkipsPricesWithoutANumberForTheOperatorInUse) {
    scenario.tables[0] = "{\"10\":10,\"50\":55,\"100\":120}";
    loadTables();
    device.operatorCode = 52003;
    hub->showGuiPayment(true, false, false);
    EXPECT_EQ(listed(), (std::vector<int>{100, 50, 10}));
    // The MOL column of the pack of 50 reads 0.
    hub->setPayProviderSea(false, "sms", PROVIDER_BLUE);
    hub->showGuiPayment(true, false, false);
    EXPECT_EQ(listed(), (std::vector<int>{100, 10}));
    EXPECT_TRUE(window()->getLbWarningSim()->isVisible());
}

TEST_F(ThaiWindow, TheSmsTabNeedsTheSmsOfOneProvider) {
    loadTables();
    device.operatorCode = 52003;
    hub->setPayProviderSea(false, "sms", PROVIDER_BLUE);
    hub->setPayProviderSea(false, "sms", PROVIDER_MOL);
    hub->showGuiPayment(false, false, false);
    tapTab(GUIExchangePayment::BTN_TAB_SMS);
    EXPECT_TRUE(laterWarned());
    EXPECT_EQ(window()->getCurTab(), GUIExchangePayment::TAB_CARD);
    hub->setPayProviderSea(true, "sms", PROVIDER_MOL);
    tapTab(GUIExchangePayment::BTN_TAB_SMS);
    EXPECT_EQ(window()->getCurTab(), GUIExchangePayment::TAB_SMS);
    EXPECT_TRUE(window()->getLbWarningSim()->isVisible());
}

TEST_F(ThaiWindow, TheCardButtonsFollowTheProviderAndTheirCardsAskForWhatTheyNeed) {
    scenario.tables[1] = "{\"50\":100}";
    loadTables();
    auto typeOf = [&](int id) { return window()->getMapBtnCard().at(id).typeCard; };
    hub->showGuiPayment(false, false, false);
    EXPECT_EQ(typeOf(6), 3);
    hub->setPayProviderSea(false, "dtac", PROVIDER_BLUE);
    hub->showGuiPayment(false, false, false);
    EXPECT_EQ(typeOf(6), 15);
    EXPECT_EQ(typeOf(5), 1);
    EXPECT_EQ(typeOf(7), 2);
    EXPECT_EQ(typeOf(8), 16);
    EXPECT_TRUE(window()->getButton(8)->getVisible());

    // AIS takes the code only: three bytes enable the send button.
    press(window()->getButton(5));
    tapPack(50);
    EXPECT_FALSE(window()->getEdtNumberCard()->isVisible());
    BaseButton* sendCard = window()->getButton(GUIExchangePayment::BTN_SEND_CARD);
    typeInto(window()->getEdtCodeCard(), "12");
    EXPECT_FALSE(sendCard->isEnable());
    typeInto(window()->getEdtCodeCard(), "123");
    EXPECT_TRUE(sendCard->isEnable());
    // Cancel brings the buttons back and keeps the texts.
    press(window()->getButton(GUIExchangePayment::BTN_CANCEL_CARD));
    EXPECT_TRUE(window()->getButton(6)->getVisible());
    EXPECT_STREQ(window()->getEdtCodeCard()->getText(), "123");

    // DTAC through MOL asks for both texts.
    hub->setPayProviderSea(true, "dtac", PROVIDER_MOL);
    press(window()->getButton(6));
    tapPack(50);
    EXPECT_TRUE(window()->getEdtNumberCard()->isVisible());
    typeInto(window()->getEdtCodeCard(), "123");
    typeInto(window()->getEdtNumberCard(), "12");
    EXPECT_FALSE(sendCard->isEnable());
    typeInto(window()->getEdtNumberCard(), "123");
    EXPECT_TRUE(sendCard->isEnable());

    // Without the MOL provider its button goes and the others take the blue-card types.
    hub->setInfoPaymentFromJson([] {
        static rapidjson::Document doc;
        doc.Parse("{\"molpay\":false}");
        return std::cref(doc);
    }());
    hub->showGuiPayment(false, false, false);
    EXPECT_FALSE(window()->getButton(8)->getVisible());
    EXPECT_EQ(typeOf(6), 3);
    EXPECT_EQ(typeOf(5), 1);
    EXPECT_EQ(typeOf(7), 2);
}

TEST_F(ThaiWindow, ACardSwitchedOffInBothProvidersIsNotOffered) {
    loadTables();
    hub->setPayProviderSea(false, "truemoney", PROVIDER_BLUE);
    hub->setPayProviderSea(false, "truemoney", PROVIDER_MOL);
    hub->showGuiPayment(false, false, false);
    press(window()->getButton(7));
    EXPECT_TRUE(laterWarned());
    EXPECT_TRUE(window()->getButton(7)->getVisible());
    EXPECT_FALSE(window()->getTableView() && window()->getTableView()->isVisible());
}

TEST_F(MalaysiaWindow, TheMolCardListsItsValuesAndAskForBothTexts) {
    scenario.tables[1] = "{\"10\":100,\"20\":210}";
    loadTables();
    device.operatorCode = 50210;
    hub->showGuiPayment(false, true, false);
    ASSERT_EQ(window()->getCurTab(), GUIExchangePayment::TAB_CARD);
    hub->showGuiPayment(false, false, false);
    EXPECT_EQ(window()->getCurTab(), GUIExchangePayment::TAB_SMS) << "rubies open on the SMS tab";
    tapTab(GUIExchangePayment::BTN_TAB_CARD);
    press(window()->getButton(6));
    EXPECT_EQ(listed(), (std::vector<int>{20, 10}));
    tapPack(20);
    EXPECT_TRUE(window()->getNodeInputCard()->isVisible());
    EXPECT_TRUE(window()->getEdtNumberCard()->isVisible());
    EXPECT_EQ(window()->getConfigSelected().value, 20);
}

TEST_F(IndonesiaWindow, TheCarrierBillingTabComesFirstAndAnUnknownCarrierIsPicked) {
    loadTables();
    device.operatorCode = 0;
    hub->showGuiPayment(false, false, false);
    EXPECT_EQ(window()->getCurTab(), GUIExchangePayment::TAB_DCB);
    GUISelectProviderSms* picker = guiMgr->selectProviderSms;
    ASSERT_TRUE(picker->isVisible());
    EXPECT_TRUE(picker->isCarrierBilling());
    const auto& providers = picker->getProviders();
    ASSERT_EQ(providers.size(), 4u);
    EXPECT_EQ(providers.at(100).typeCard, 53);
    EXPECT_EQ(providers.at(101).typeCard, 52);
    EXPECT_EQ(providers.at(102).typeCard, 54);
    EXPECT_EQ(providers.at(103).typeCard, 63);
    press(picker->getButton(102));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(window()->getTypeSmsTeleUsing(), 54);

    hub->setPayProviderSea(true, "sms", PROVIDER_CODA);
    picker->showGui(true);
    EXPECT_EQ(providers.at(101).typeCard, 60);
    picker->showGui(false);
    EXPECT_EQ(providers.at(100).typeCard, 31);
    EXPECT_EQ(providers.at(103).typeCard, 63);
    picker->onTouchBtnItem(150);  // no such carrier
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(ThaiWindow, ThePickerGivesTheThaiTypesOfTheBlueCardOrMolProvider) {
    loadTables();
    GUISelectProviderSms* picker = guiMgr->selectProviderSms;
    const auto& providers = picker->getProviders();
    picker->showGui(false);
    EXPECT_EQ(providers.at(100).typeCard, 6);
    EXPECT_EQ(providers.at(101).typeCard, 4);
    EXPECT_EQ(providers.at(102).typeCard, 5);
    hub->setPayProviderSea(false, "sms", PROVIDER_BLUE);
    picker->showGui(false);
    EXPECT_EQ(providers.at(100).typeCard, 19);
    EXPECT_EQ(providers.at(101).typeCard, 17);
    EXPECT_EQ(providers.at(102).typeCard, 18);
}

TEST_F(MyanmarWindow, ThePickerHoldsTelenorAlone) {
    loadTables();
    GUISelectProviderSms* picker = guiMgr->selectProviderSms;
    picker->showGui(false);
    ASSERT_EQ(picker->getProviders().size(), 1u);
    EXPECT_EQ(picker->getProviders().at(100).typeCard, 42);
    hub->setPayProviderSea(false, "sms", PROVIDER_MOL);
    picker->showGui(false);
    EXPECT_EQ(picker->getProviders().at(100).typeCard, 55);
}

TEST_F(HomeWindow, ThePickerOfAMarketWithoutCarriersHoldsOnlyItsCloseButton) {
    EXPECT_TRUE(guiMgr->selectProviderSms->getProviders().empty());
    EXPECT_EQ(guiMgr->selectProviderSms->getButtons().size(), 1u);
}

TEST_F(IndonesiaWindow, ThePhoneDialogEnablesConfirmOnlyAfterANonEmptyEdit) {
    GUIInputMobileNumber* dialog = guiMgr->inputMobileNumber;
    dialog->getEditBox()->setText("0811");  // left from an earlier opening
    dialog->showGui(true, 52, 10);
    EXPECT_STREQ(dialog->getEditBox()->getText(), "0811");
    EXPECT_FALSE(dialog->getConfirmButton()->isEnable());
    dialog->editBoxEditingDidEnd(dialog->getEditBox());
    EXPECT_TRUE(dialog->getConfirmButton()->isEnable());
    dialog->showGui(false, 53, 50);
    dialog->getEditBox()->setText("");
    dialog->editBoxEditingDidEnd(dialog->getEditBox());
    EXPECT_FALSE(dialog->getConfirmButton()->isEnable());
    EXPECT_TRUE(dialog->getIsGold() == false && dialog->getType() == 53 && dialog->getPrice() == 50);
}

TEST_F(IndonesiaWindow, TheCarrierDialogStartsEmptyAtEachOpening) {
    GUIInfoSmsDCB* dialog = guiMgr->infoSmsDcb;
    dialog->showVerifyOtp("T1", "c1", 54);
    typeInto(dialog->getEditBox(), "12");
    dialog->showVerifyOtp("T2", "c2", 54);
    EXPECT_STREQ(dialog->getEditBox()->getText(), "");
    EXPECT_EQ(dialog->getTransactionId(), "T2");
    EXPECT_EQ(dialog->getOtpContext(), "c2");
    EXPECT_FALSE(dialog->getConfirmButton()->isEnable());
    EXPECT_EQ(dialog->getTitleLabel()->getString(), localized("title_confirm_otp_dcb_sms"));

    dialog->showTextGuide("Call us");
    EXPECT_TRUE(dialog->getGuideLabel()->isVisible());
    EXPECT_FALSE(dialog->getConfirmButton()->getVisible());
    EXPECT_EQ(dialog->getTransactionId(), "");
    dialog->showVerifyOtp("T3", "c3", 54);
    EXPECT_FALSE(dialog->getGuideLabel()->isVisible());
    // An empty code is not sent.
    dialog->doVerifyOtp();
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kOtpVerifyPaymentSea).empty());
}

}  // namespace
