// The desktop host plays the events and the lucky box from touch scripts (tests/e2e/scripts) against
// the stand-in servers: the spin car's wheel, the lucky box (free and for rubies), the Christmas
// reindeer and the horse-year lucky money.
#include <algorithm>
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

class EventScripts : public TouchScripts {
  protected:
    // The texts shown inside the first shown screen of that class, in drawing order.
    static std::vector<std::string> shownTexts(const std::string& nodesFile, const std::string& screen) {
        const std::vector<ShownNode> nodes = readNodes(nodesFile);
        std::vector<std::string> texts;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].line.find(" screen=" + screen) == std::string::npos || !shown(nodes, i)) continue;
            for (size_t k = i + 1; k < nodes.size() && nodes[k].depth > nodes[i].depth; ++k) {
                const size_t at = nodes[k].line.find(" text=\"");
                if (at == std::string::npos || !shown(nodes, k)) continue;
                const size_t from = at + 7;
                texts.push_back(nodes[k].line.substr(from, nodes[k].line.find('"', from) - from));
            }
            break;
        }
        return texts;
    }
    static bool shows(const std::string& nodesFile, const std::string& screen, const std::string& text) {
        const std::vector<std::string> texts = shownTexts(nodesFile, screen);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    static int count(const std::vector<Request>& requests, int command) {
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [&](const Request& r) { return r.command == command; }));
    }
};

TEST_F(EventScripts, TheSpinCarsWheelIsFlungOntoItsPrizeAndASpinIsBoughtWithRubies) {
    const std::vector<Request> seen = play("spin_car.touch");
    EXPECT_EQ(count(seen, cmd::kGetSpinCar), 1);
    EXPECT_EQ(count(seen, cmd::kSpinCar), 2) << "the free spin and the bought one";
    EXPECT_EQ(count(seen, cmd::kBuySpinCar), 1);
    EXPECT_EQ(shownScreens("wheel.png.nodes", "GUISpinCar"), 1);
    EXPECT_EQ(shownScreens("farm.png.nodes", "GUISpinCar"), 0);
    // Two spins of 100 gold on the farm's 800, and 5 of its 30 rubies for the second.
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "1.000"));
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "25"));
}

TEST_F(EventScripts, AFreeLuckyBoxAndOneForRubiesOpenWithATapAndShowTheirReward) {
    struct Case {
        const char* script;
        std::vector<std::string> flags;
        const char* rubies;  // on the HUD once the box is open
    };
    const Case cases[] = {{"lucky_box.touch", {}, "30"},
                          {"lucky_box_ruby.touch", {"--lucky-box-rubies", "5"}, "25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::vector<Request> seen = play(c.script, c.flags);
        EXPECT_EQ(count(seen, cmd::kGetLuckyBox), 1);
        // Opened on the own farm, once; nothing given up.
        ASSERT_EQ(count(seen, cmd::kReceiveLuckyBox), 1);
        EXPECT_EQ(seen[find(seen, cmd::kReceiveLuckyBox, "")].body, std::vector<unsigned char>{0});
        EXPECT_EQ(count(seen, cmd::kCancelLuckyBox), 0);
        EXPECT_TRUE(shows("reward.png.nodes", "GUIItemLuckyBox", "3"));
        EXPECT_EQ(shownScreens("farm.png.nodes", "GUIItemLuckyBox"), 0);
        EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", c.rubies));
    }
}

TEST_F(EventScripts, TheReindeerIsFedThePickedFoodAndTheSavedCandyBuysAGiftBag) {
    // Paced: the feeding window and the reel's stop run on the clock.
    const std::vector<Request> seen =
        play("christmas.touch", {"--christmas-event", "running", "--level", "20"}, true);
    // The opening asks for the window, the foods, the ranking and the player's candy.
    for (int command : {22001, 22002, 22003, 22007}) EXPECT_TRUE(has(seen, command)) << command;
    const size_t picked = find(seen, 22004, std::string(1, '\0'));
    EXPECT_LT(picked, seen.size()) << "the food was not picked for free";
    // One unit of the picked food, not bought with rubies.
    EXPECT_LT(find(seen, 22005, std::string("\0\0\1", 3), picked), seen.size());
    EXPECT_LT(find(seen, 22006, std::string(1, '\1')), seen.size()) << "the small bag was not bought";
    EXPECT_EQ(shownScreens("guide.png.nodes", "GUIGuideNoel"), 1);
    EXPECT_EQ(shownScreens("reel.png.nodes", "GUISpinerItemNoel"), 1);
    EXPECT_EQ(shownScreens("ranking.png.nodes", "GUIRankingNoel"), 1);
    EXPECT_TRUE(shows("ranking.png.nodes", "GUIRankingNoel", "Meadow"));
    // 140 candy saved, 10 for the unit fed, 100 spent on the bag.
    EXPECT_TRUE(shows("exchange.png.nodes", "GUIExchangeCandyToGift", "150"));
    EXPECT_EQ(shownScreens("gift.png.nodes", "GUIReiceiveGift"), 1);
}

TEST_F(EventScripts, AfterTheChristmasEventTheReindeerShowsTheTimeLeftToSpendTheCandy) {
    const std::vector<Request> seen =
        play("christmas_over.touch", {"--christmas-event", "3600", "--level", "20"});
    EXPECT_TRUE(has(seen, 22002));
    EXPECT_FALSE(has(seen, 22001)) << "no feeding window after the event";
    EXPECT_EQ(shownScreens("info.png.nodes", "GUIInfoReindeerFull"), 1);
}

TEST_F(EventScripts, TheHorsesEnvelopeIsDrawnAndAnEventItemBecomesANewOne) {
    const std::vector<Request> seen = play("lucky_money.touch", {"--lucky-money-event", "on"});
    EXPECT_EQ(count(seen, 22011), 2) << "each tap on the horse asks for the player's stock";
    EXPECT_LT(find(seen, 22008, "ei_lucky"), seen.size()) << "the envelope held was not drawn";
    EXPECT_LT(find(seen, 22010, "ei_lucky"), seen.size()) << "no envelope was made of the items";
    EXPECT_EQ(shownScreens("envelopes.png.nodes", "GUISelectLixi"), 1);
    EXPECT_EQ(shownScreens("exchange.png.nodes", "GUIExchangeItemToLixi"), 1);
    EXPECT_EQ(shownScreens("guide.png.nodes", "GUIGuideEventHorse2014"), 1);
    // The new envelope opens the draw again.
    EXPECT_EQ(shownScreens("exchanged.png.nodes", "GUISelectLixi"), 1);
}

}  // namespace
