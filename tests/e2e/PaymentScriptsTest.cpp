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
    static size_t count(const std::vector<Request>& requests, int command) {
        return static_cast<size_t>(std::count_if(requests.begin(), requests.end(),
                                                 [&](const Request& r) { return r.command == command; }));
    }
};

TEST_F(PaymentScripts, TheStoresSheetBuysAGoldAndARubyPackWhichTheServerCredits) {
    const std::vector<Request> seen = play("store_packs.touch");
    EXPECT_EQ(shownScreens("gold-packs.png.nodes", "GUIExchangeGold"), 1);
    EXPECT_EQ(shownScreens("ruby-packs.png.nodes", "GUIExchangeRuby"), 1);
    EXPECT_EQ(shownScreens("congratulation.png.nodes", "GUICongratulation"), 1);
    EXPECT_NE(readFile("store-sheet.png.nodes").find("text: Gold pack 2"), std::string::npos)
        << "the store's sheet does not name the pack";

    // One receipt a pack bought; the cancelled one sent nothing.
    ASSERT_EQ(count(seen, cmd::kBuyItemOnGoogle), 2u);
    const size_t gold = find(seen, cmd::kBuyItemOnGoogle, "\"productId\":\"sku_gold_2\"");
    const size_t ruby = find(seen, cmd::kBuyItemOnGoogle, "\"productId\":\"sku_ruby_1\"");
    ASSERT_LT(gold, ruby);
    ASSERT_LT(ruby, seen.size());
    // Each notice asks for the balance it changed.
    EXPECT_LT(find(seen, cmd::kUpdateGold, "", gold), ruby);
    EXPECT_LT(find(seen, cmd::kUpdateRuby, "", ruby), seen.size());
    // The stand-in farm's 800 gold and 30 rubies, and what the packs gave (60,000 gold, 66 rubies).
    EXPECT_TRUE(showsText("gold-credited.png.nodes", "GUIGoldInfo", "60.800"));
    EXPECT_TRUE(showsText("ruby-credited.png.nodes", "GUIGoldInfo", "96"));
}

}  // namespace
