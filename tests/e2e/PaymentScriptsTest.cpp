// The desktop host buys gold and rubies from touch scripts (tests/e2e/scripts) against the stand-in
// servers: the store packs through the store's sheet, every market's payment window and channels,
// the first-payment offer, the ruby-payment gift boxes and the sell-off deal.
#include <algorithm>
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

class PaymentScripts : public TouchScripts {
  protected:
    // At the clock's pace: the stand-in server counts real time, and a game clock run ahead of it
    // brings the farm's timed requests (new orders) early, which the server refuses.
    static constexpr bool kPaced = true;
    // The shown texts of a screen in a screenshot's node tree.
    static std::vector<std::string> textsOf(const std::string& nodesFile, const std::string& screen) {
        const std::vector<ShownNode> nodes = readNodes(nodesFile);
        std::vector<std::string> texts;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (!shown(nodes, i)) continue;
            const size_t at = nodes[i].line.find(" text=\"");
            if (at == std::string::npos) continue;
            // The screen the node belongs to: its nearest surface ancestor names it.
            int up = static_cast<int>(i);
            while (up >= 0 && nodes[up].line.find(" screen=") == std::string::npos) up = nodes[up].parent;
            if (up < 0 || nodes[up].line.find(" screen=" + screen) == std::string::npos) continue;
            const size_t from = at + 7;
            texts.push_back(nodes[i].line.substr(from, nodes[i].line.find('"', from) - from));
        }
        return texts;
    }
    static bool showsText(const std::string& nodesFile, const std::string& screen, const std::string& text) {
        const std::vector<std::string> texts = textsOf(nodesFile, screen);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The HUD's gold as it reads (dots between thousands), or -1.
    static long hudGold(const std::string& nodesFile) {
        const std::vector<std::string> texts = textsOf(nodesFile, "GUIGoldInfo");
        if (texts.empty()) return -1;
        std::string digits;
        for (char c : texts[0])
            if (c != '.') digits += c;
        return digits.empty() ? -1 : std::stol(digits);
    }
    static size_t count(const std::vector<Request>& requests, int command) {
        return static_cast<size_t>(std::count_if(requests.begin(), requests.end(),
                                                 [&](const Request& r) { return r.command == command; }));
    }
};

TEST_F(PaymentScripts, TheStoresSheetBuysAGoldAndARubyPackWhichTheServerCredits) {
    const std::vector<Request> seen = play("store_packs.touch", {}, kPaced);
    EXPECT_EQ(shownScreens("gold-packs.png.nodes", "GUIExchangeGold"), 1);
    EXPECT_EQ(shownScreens("ruby-packs.png.nodes", "GUIExchangeRuby"), 1);
    EXPECT_EQ(shownScreens("congratulation.png.nodes", "GUICongratulation"), 1);
    EXPECT_NE(readFile("store-sheet.png.nodes").find("text: Gold pack 2"), std::string::npos)
        << "the store's sheet does not name the pack";
    // The back key closed the sheet alone: the packs stay, and no quit question came up behind it.
    EXPECT_EQ(readFile("sheet-back.png.nodes").find("text: Ruby pack 1"), std::string::npos);
    EXPECT_EQ(shownScreens("sheet-back.png.nodes", "GUIExchangeRuby"), 1);
    EXPECT_EQ(shownScreens("sheet-back.png.nodes", "GuiDialog"), 0);

    // One receipt a pack bought; the cancelled one sent nothing.
    ASSERT_EQ(count(seen, cmd::kBuyItemOnGoogle), 2u);
    const size_t gold = find(seen, cmd::kBuyItemOnGoogle, "\"productId\":\"sku_gold_2\"");
    const size_t ruby = find(seen, cmd::kBuyItemOnGoogle, "\"productId\":\"sku_ruby_1\"");
    ASSERT_LT(gold, ruby);
    ASSERT_LT(ruby, seen.size());
    // Each notice asks for the balance it changed.
    EXPECT_LT(find(seen, cmd::kUpdateGold, "", gold), ruby);
    EXPECT_LT(find(seen, cmd::kUpdateRuby, "", ruby), seen.size());
    // The notice sets the balance the server credited: the stand-in farm's 800 gold and the pack's
    // 60,000 (the offer's gift comes on top once taken, beside the server's own count of it).
    EXPECT_TRUE(showsText("congratulation.png.nodes", "GUIGoldInfo", "60.800"));
    EXPECT_EQ(shownScreens("first-pay-gift.png.nodes", "GUIReiceiveGift"), 1);
    EXPECT_TRUE(showsText("ruby-credited.png.nodes", "GUIGoldInfo", "96"));
}

TEST_F(PaymentScripts, IndonesiaBillsAPackWithAOneTimeCodeAndAnSmsThatTheCarrierDelivers) {
    const std::vector<Request> seen = play("payment_id.touch", {"--country", "id"}, kPaced);
    EXPECT_EQ(shownScreens("carrier-picker.png.nodes", "GUISelectProviderSms"), 1);
    EXPECT_EQ(shownScreens("billing-packs.png.nodes", "GUIExchangePayment"), 1);
    EXPECT_EQ(shownScreens("confirm.png.nodes", "GUIConfirm"), 1);
    EXPECT_EQ(shownScreens("phone.png.nodes", "GUIInputMobileNumber"), 1);
    // The dialog opens again on the number typed for the first purchase.
    const std::vector<std::string> again = shownTexts("phone-again.png.nodes", "GUIInputMobileNumber");
    EXPECT_NE(std::find(again.begin(), again.end(), "0812345"), again.end());
    EXPECT_EQ(shownScreens("otp.png.nodes", "GUIInfoSmsDCB"), 1);
    EXPECT_EQ(shownScreens("billing-credited.png.nodes", "GUICongratulation"), 1);
    EXPECT_EQ(shownScreens("premium-sms.png.nodes", "GUIConfirm"), 1);
    EXPECT_EQ(shownScreens("store-tab.png.nodes", "GUIExchangeRuby"), 1);

    // XL's carrier billing of the 100 pack with the typed number, then its one-time code.
    const size_t billed = find(seen, cmd::kInfoPaySea, wireInt(54));
    ASSERT_LT(billed, seen.size()) << "no carrier billing request";
    EXPECT_LT(find(seen, cmd::kInfoPaySea, "0812345", billed), seen.size());
    EXPECT_LT(find(seen, cmd::kInfoPaySea, std::string("\0\x02id", 3), billed), seen.size());
    const size_t code = find(seen, cmd::kOtpVerifyPaymentSea, "123456", billed);
    ASSERT_LT(code, seen.size()) << "the one-time code was not sent";
    // Indosat's SMS pack; the carrier's delivery of its SMS credits it.
    const size_t sms = find(seen, cmd::kInfoPaySea, wireInt(31), code);
    ASSERT_LT(sms, seen.size()) << "no SMS payment request";
    // 30 rubies, 120 a pack and the first purchase's bonus of half its rubies.
    EXPECT_TRUE(showsText("sms-credited.png.nodes", "GUIGoldInfo", "330"));
    // Three's pack (type 63) is answered with the carrier's text guide.
    EXPECT_LT(find(seen, cmd::kInfoPaySea, wireInt(63), sms), seen.size());
    EXPECT_NE(readFile("text-guide.png.nodes").find("text=\"Reply YES to the carrier's message"),
              std::string::npos);
}

TEST_F(PaymentScripts, ThailandTakesATestCardAndAnSmsThatTheCarrierDelivers) {
    const std::vector<Request> seen = play("payment_th.touch", {"--country", "th"}, kPaced);
    EXPECT_EQ(shownScreens("card-brands.png.nodes", "GUIExchangePayment"), 1);
    EXPECT_EQ(shownScreens("card-credited.png.nodes", "GUICongratulation"), 1);
    EXPECT_EQ(shownScreens("sms-picker.png.nodes", "GUISelectProviderSms"), 1);
    EXPECT_EQ(shownScreens("premium-sms.png.nodes", "GUIConfirm"), 1);
    EXPECT_EQ(shownScreens("sms-credited.png.nodes", "GUICongratulation"), 1);
    // DTAC's card (type 3) with its serial and code as typed, then DTAC's SMS (type 6).
    const size_t card =
        find(seen, cmd::kInfoPaySea, wireInt(3) + std::string("\0\x10", 2) + "1111222233334444");
    ASSERT_LT(card, seen.size()) << "the card was not sent";
    EXPECT_LT(find(seen, cmd::kInfoPaySea, "5555666677778888", card), seen.size());
    EXPECT_LT(find(seen, cmd::kInfoPaySea, wireInt(6), card), seen.size());
}

TEST_F(PaymentScripts, MalaysiaPaysAPackOnTheOperatorsPageAndTakesATestCard) {
    const std::vector<Request> seen = play("payment_my.touch", {"--country", "my"}, kPaced);
    EXPECT_EQ(shownScreens("sms-picker.png.nodes", "GUISelectProviderSms"), 1);
    EXPECT_EQ(shownScreens("page-credited.png.nodes", "GUICongratulation"), 1);
    EXPECT_EQ(shownScreens("card-form.png.nodes", "GUIExchangePayment"), 1);
    EXPECT_EQ(shownScreens("card-credited.png.nodes", "GUICongratulation"), 1);
    // Celcom's page (type 45), then MOL's card (type 40).
    const size_t page = find(seen, cmd::kInfoPaySea, wireInt(45));
    ASSERT_LT(page, seen.size());
    EXPECT_LT(find(seen, cmd::kInfoPaySea, wireInt(40), page), seen.size());
}

TEST_F(PaymentScripts, MyanmarTakesAnEasyPointsCodeAndAPackPaidOnTheOperatorsPage) {
    const std::vector<Request> seen = play("payment_mm.touch", {"--country", "mm"}, kPaced);
    EXPECT_EQ(shownScreens("card-form.png.nodes", "GUIExchangePayment"), 1);
    EXPECT_EQ(shownScreens("card-credited.png.nodes", "GUICongratulation"), 1);
    EXPECT_EQ(shownScreens("sms-picker.png.nodes", "GUISelectProviderSms"), 1);
    EXPECT_EQ(shownScreens("page-credited.png.nodes", "GUICongratulation"), 1);
    // Easy Points (type 56) sends its code alone; Telenor's page is type 42.
    const size_t card =
        find(seen, cmd::kInfoPaySea, wireInt(56) + std::string("\0\x12", 2) + "123456789012345678");
    ASSERT_LT(card, seen.size()) << "the code was not sent";
    EXPECT_LT(find(seen, cmd::kInfoPaySea, wireInt(42), card), seen.size());
}

TEST_F(PaymentScripts, TheFirstPaymentOffersBuyNowLeadsToAPurchaseThatBringsItsGift) {
    const std::vector<Request> seen = play("first_pay.touch", {}, kPaced);
    EXPECT_EQ(shownScreens("first-pay.png.nodes", "GUIFirstPay"), 1);
    EXPECT_EQ(shownScreens("ruby-packs.png.nodes", "GUIExchangeRuby"), 1);
    EXPECT_EQ(shownScreens("first-pay-gift.png.nodes", "GUIReiceiveGift"), 1);
    const size_t bought = find(seen, cmd::kBuyItemOnGoogle, "\"productId\":\"sku_ruby_1\"");
    ASSERT_LT(bought, seen.size());
    // The gift is logged to the server with the number of offers shown.
    EXPECT_LT(find(seen, cmd::kLogFirstPayPopup, wireInt(1), bought), seen.size());
    // The gift: half the pack's 66 rubies again and the offer's 10,000 gold, which reach the HUD.
    EXPECT_TRUE(showsText("first-pay-gift.png.nodes", "GUIReiceiveGift", "33"));
    EXPECT_EQ(hudGold("rewarded.png.nodes") - hudGold("ruby-packs.png.nodes"), 10000);
}

TEST_F(PaymentScripts, BoughtRubiesOpenTheFirstGiftBoxWhichThePlayerTakes) {
    const std::vector<Request> seen = play("ruby_gifts.touch", {}, kPaced);
    EXPECT_EQ(shownScreens("nothing-paid.png.nodes", "GUIPayRubiReceiveGift"), 1);
    EXPECT_TRUE(showsText("nothing-paid.png.nodes", "GUIPayRubiReceiveGift", "0"));
    EXPECT_TRUE(showsText("box-ready.png.nodes", "GUIPayRubiReceiveGift", "180"));
    const size_t claimed = find(seen, cmd::kReceiveGiftPayRubi, std::string("\x01", 1));
    ASSERT_LT(claimed, seen.size()) << "the first box was not claimed";
    EXPECT_LT(find(seen, cmd::kGetDataPayRubi, ""), claimed);
    // The first box's 1,000 gold reached the HUD.
    EXPECT_EQ(hudGold("box-taken.png.nodes") - hudGold("box-ready.png.nodes"), 1000);
}

TEST_F(PaymentScripts, TheSellOffPackIsBoughtForRubiesAndItsButtonLeavesTheHud) {
    const std::vector<Request> seen = play("sell_off.touch", {}, kPaced);
    EXPECT_EQ(shownScreens("deal.png.nodes", "GUISellOffITem"), 1);
    EXPECT_TRUE(showsText("deal.png.nodes", "GUISellOffITem", "Buy    5"));
    EXPECT_TRUE(has(seen, cmd::kBuyPackageSellOff));
    // Its 5 rubies are paid, and the countdown button is gone.
    EXPECT_TRUE(showsText("bought.png.nodes", "GUIGoldInfo", "25"));
    const std::vector<std::string> hud = textsOf("bought.png.nodes", "GUIGoldInfo");
    EXPECT_EQ(std::count_if(hud.begin(), hud.end(),
                            [](const std::string& t) { return t.find(':') != std::string::npos; }),
              0);
}

TEST_F(PaymentScripts, ASellOffPackOfSevenItemsShowsEveryItemInsideItsPopup) {
    play("sell_off_pack.touch", {"--sell-off-items", "7"}, kPaced);
    ASSERT_EQ(shownScreens("pack.png.nodes", "GUISellOffITem"), 1);
    // Seven slots, each with its item and count, all inside the popup's background.
    const std::vector<ShownNode> nodes = readNodes("pack.png.nodes");
    ShownNode popup;
    std::vector<ShownNode> slots;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!shown(nodes, i)) continue;
        // The one popup on show.
        if (nodes[i].line.find("frame=bg_common_popup.png") != std::string::npos) popup = nodes[i];
        if (nodes[i].line.find("frame=gui_sell_off/img_slot.png") != std::string::npos)
            slots.push_back(nodes[i]);
    }
    ASSERT_EQ(slots.size(), 7u);
    for (const ShownNode& slot : slots) {
        EXPECT_GE(slot.x, popup.x) << slot.line;
        EXPECT_LE(slot.x + slot.w, popup.x + popup.w) << slot.line;
        EXPECT_GE(slot.y, popup.y) << slot.line;
        EXPECT_LE(slot.y + slot.h, popup.y + popup.h) << slot.line;
    }
    const std::vector<std::string> texts = textsOf("pack.png.nodes", "GUISellOffITem");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2"), 5) << "the five items after the first two";
}

TEST_F(PaymentScripts, TheHomeMarketPaysOnTheBanksPageAndThroughTheMessagingService) {
    const std::vector<Request> seen = play("payment_home.touch", {}, kPaced, Market::Home);
    EXPECT_EQ(shownScreens("card-tab.png.nodes", "GUIExchangePayment"), 1);
    EXPECT_EQ(shownScreens("bank-link.png.nodes", "GUIExchangePayment"), 1);
    EXPECT_EQ(shownScreens("bank-link-credited.png.nodes", "GUICongratulation"), 1);
    EXPECT_EQ(shownScreens("sms-credited.png.nodes", "GUICongratulation"), 1);
    EXPECT_EQ(shownScreens("store-tab.png.nodes", "GUIExchangeRuby"), 1);
    // Both bank-link pages are asked for; the ruby page was paid (100,000 at 400 a ruby).
    EXPECT_LT(find(seen, cmd::kGetLinkPayAtm, "ruby"), seen.size());
    EXPECT_LT(find(seen, cmd::kGetLinkPayAtm, "gold"), seen.size());
    // 30 rubies, the bank link's 250 and the first purchase's half of them again, the SMS pack's 14.
    EXPECT_TRUE(showsText("sms-credited.png.nodes", "GUIGoldInfo", "419"));
}

TEST_F(PaymentScripts, APaymentEventOpensThePacksWithTheirBonusAboveTheStruckAmount) {
    play("payment_event.touch", {"--payment-event", "86400"}, kPaced);
    EXPECT_EQ(shownScreens("event-packs.png.nodes", "GUIExchangeRuby"), 1);
    // The event doubles rubies: the 4,500 pack reads 9000 above its plain amount.
    EXPECT_TRUE(showsText("event-packs.png.nodes", "GUIExchangeRuby", "100%"));
    EXPECT_TRUE(showsText("event-packs.png.nodes", "GUIExchangeRuby", "9000"));
    EXPECT_TRUE(showsText("event-packs.png.nodes", "GUIExchangeRuby", "4.500"));
}

}  // namespace
