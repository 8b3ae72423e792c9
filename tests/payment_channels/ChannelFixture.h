#pragma once
// The payment channels against the stand-in game server and the host's device stand-in: the market's
// screens, the price tables from the server, the device's SIM operator and phone, and the carrier,
// which hands every SMS the device sends to the server. Floating warnings are real effects, looked up
// on their layer.
#include <functional>
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Hud/GUIConfirm.h"
#include "Game/Payment/GUICongratulation.h"
#include "Game/Payment/GUIExchangePayment.h"
#include "Game/Payment/ItemBtnExPaymentSms.h"
#include "Game/Payment/TableViewGuiExchangePayment.h"
#include "LayerMgr.h"
#include "Utility/GameConfig.h"
#include "host/DeviceStandin.h"
#include "payment/PaymentFixture.h"

class ChannelTest : public PaymentServerTest {
  protected:
    static constexpr const char* kPayHost = "pay.stand-in.example";

    void pictures() override {
        // Sizes that keep the window's buttons apart, so that a tap finds one.
        const char* tabs[] = {"payment_gem/btn_card_rubi.png", "payment_gem/btn_sms_rubi.png",
                              "payment_gem/btn_atm_rubi.png", "payment_gem/btn_tab_iap.png",
                              "payment_gem/btn_dcb.png"};
        for (const char* tab : tabs) guitest::addFrame(tab, 80, 100);
        if (utility)
            guitest::addFrame(utility->getFileContentByLocal("payment_gem/btn_card_rubi.png"), 80, 100);
        guitest::addFrame("payment_gem/bgSlotBagExchange.png", 100, 80);
        guitest::addFrame("payment_gem/slot_bag_money.png", 180, 100);
        guitest::addFrame("bg/btn_bg_1.png", 120, 40);
        guitest::addFrame("bg/bg_input_text.png", 200, 40);
        guitest::addFrame("bgBox.png", 30, 30);
    }
    void SetUp() override {
        PaymentServerTest::SetUp();
        effMgr = new EffectMgr();
        device.install();
        device.onSms = [this](const host::DeviceStandin::Sms& sms) {
            scenario.deliverSms(server, sms.number, sms.text);
        };
        GameConfig::shared()->setPaymentHosts({kPayHost});
        scenario.offer.active = false;
        scenario.setBalance(500, 20);
        me()->setGold(500);
        me()->setXu(20);
    }
    void TearDown() override {
        effMgr->release();
        effMgr = nullptr;
        GameConfig::shared()->setPaymentHosts({});
        PaymentServerTest::TearDown();
    }

    // The server's price tables, as the first own-farm load asks for them.
    void loadTables() {
        hub->sendGetDataInfoCard();
        ASSERT_TRUE(nettest::stepUntil([&] { return !hub->isTablesPending() && !hub->isWaitingReply(); }));
    }

    GUIExchangePayment* window() { return guiMgr->exchangePayment; }
    GUIConfirm* confirm() { return guiMgr->confirm; }
    std::string confirmText() {
        LabelBM* detail = confirm()->getLabelBM(GUIConfirm::LABEL_DETAIL);
        return detail ? detail->getString() : "";
    }
    void answerConfirm(bool yes) {
        ASSERT_TRUE(confirm()->isVisible());
        press(confirm()->getButton(yes ? GUIConfirm::BTN_YES : GUIConfirm::BTN_NO));
    }
    // The shown pack button of a price in the window's list.
    ItemBtnExPaymentSms* packButton(int price) {
        for (const auto& [id, button] : window()->getButtons()) {
            auto* pack = dynamic_cast<ItemBtnExPaymentSms*>(button);
            if (id >= GUIExchangePayment::BTN_PACK && pack && pack->getVisible() &&
                pack->getConfig().value == price)
                return pack;
        }
        return nullptr;
    }
    void tapPack(int price) {
        ItemBtnExPaymentSms* pack = packButton(price);
        ASSERT_NE(pack, nullptr) << price;
        press(pack);
    }
    void tapTab(int id) { press(window()->getButton(id)); }

    // Whether the floating "later" warning is on screen.
    bool laterWarned() {
        const std::string warning = localized("text_warning_dealing_type_payment_later");
        for (eng::Node* child : layerMgr->getLayerByIndex(4)->getChildren()) {
            auto* label = dynamic_cast<LabelBM*>(child);
            if (label && label->getString() == warning) return true;
        }
        return false;
    }
    // A credit arrived: the balance moved and the congratulation shows.
    bool credited(int ruby) {
        return nettest::stepUntil(
            [&] { return me()->getXu() == ruby && guiMgr->congratulation->isVisible(); });
    }

    host::DeviceStandin device;
};

// The same suite once per market.
class MarketTest : public ChannelTest, public ::testing::WithParamInterface<int> {
  protected:
    int market() const override { return GetParam(); }
    void SetUp() override {
        ChannelTest::SetUp();
        // A SIM of each market's first operator, so that no carrier has to be picked.
        static const int operators[] = {45201, 0, 51010, 52003, 50210, 41405};
        device.operatorCode = operators[GetParam()];
    }
};

inline std::string marketName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"Home", "English", "Indonesia", "Thailand", "Malaysia", "Myanmar"};
    return names[info.param];
}
