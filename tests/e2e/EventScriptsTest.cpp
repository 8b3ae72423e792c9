// The desktop host plays the events and the lucky box from touch scripts (tests/e2e/scripts) against
// the stand-in servers: the spin car's wheel, the lucky box (free and for rubies), the Christmas
// reindeer and the horse-year lucky money on the season's layout, and, in the home market, the weekly
// feeding event and the zoo.
#include <string>
#include <vector>

#include "TouchScripts.h"

namespace {

using namespace e2e;

class EventScripts : public TouchScripts {};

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
        play("christmas.touch", {"--christmas-event", "running", "--level", "20"}, true, Market::Build,
             seasonLayout());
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
    // The player's own row names the farm whole: the feeding screen has room for it.
    EXPECT_TRUE(shows("feed.png.nodes", "GUIFeedReindeer", "Stand-in farm"));
    // 140 candy saved, 10 for the unit fed, 100 spent on the bag.
    EXPECT_TRUE(shows("exchange.png.nodes", "GUIExchangeCandyToGift", "150"));
    EXPECT_EQ(shownScreens("gift.png.nodes", "GUIReiceiveGift"), 1);
}

TEST_F(EventScripts, AfterTheChristmasEventTheReindeerShowsTheTimeLeftToSpendTheCandy) {
    // Paced, so that the game's clock keeps to the stand-in's while the map is dragged to the figure.
    const std::vector<Request> seen =
        play("christmas_over.touch", {"--christmas-event", "3600", "--level", "20"}, true, Market::Build,
             seasonLayout());
    EXPECT_TRUE(has(seen, 22002));
    EXPECT_FALSE(has(seen, 22001)) << "no feeding window after the event";
    EXPECT_EQ(shownScreens("info.png.nodes", "GUIInfoReindeerFull"), 1);
    // The score and candy of the info reply (the stand-in's 240 and 140).
    EXPECT_TRUE(shows("info.png.nodes", "GUIInfoReindeerFull", "240"));
    EXPECT_TRUE(shows("info.png.nodes", "GUIInfoReindeerFull", "140"));
}

TEST_F(EventScripts, TheHorsesEnvelopeIsDrawnAndAnEventItemBecomesANewOne) {
    // Paced, as the reindeer's.
    const std::vector<Request> seen =
        play("lucky_money.touch", {"--lucky-money-event", "on"}, true, Market::Build, seasonLayout());
    EXPECT_EQ(count(seen, 22011), 2) << "each tap on the horse asks for the player's stock";
    EXPECT_LT(find(seen, 22008, "ei_lucky"), seen.size()) << "the envelope held was not drawn";
    EXPECT_LT(find(seen, 22010, "ei_lucky"), seen.size()) << "no envelope was made of the items";
    EXPECT_EQ(shownScreens("envelopes.png.nodes", "GUISelectLixi"), 1);
    EXPECT_EQ(shownScreens("exchange.png.nodes", "GUIExchangeItemToLixi"), 1);
    EXPECT_EQ(shownScreens("guide.png.nodes", "GUIGuideEventHorse2014"), 1);
    // The new envelope opens the draw again.
    EXPECT_EQ(shownScreens("exchanged.png.nodes", "GUISelectLixi"), 1);
}

TEST_F(EventScripts, TheGoatIsFedAfterAFreeFoodChangeAndItsOpenPacksArePickedAndClaimed) {
    // Paced: the feeding slot and the eating run on the clock.
    const std::vector<Request> seen =
        play("weekly_event.touch", {"--level", "12", "--weekly-weight", "350"}, true, Market::Home);
    // The event's whole start, before the player acts.
    for (int command : {cmd::kGetEventVereDaz, cmd::kRewardInfo, cmd::kGetSpinVereDazInfo, cmd::kRankingList})
        EXPECT_TRUE(has(seen, command)) << command;
    // One free change, then one feeding with the silo's wheat, not bought with rubies.
    EXPECT_EQ(count(seen, cmd::kChangeVereDazFood), 1);
    ASSERT_EQ(count(seen, cmd::kFeedVereDaz), 1);
    EXPECT_EQ(seen[find(seen, cmd::kFeedVereDaz, "")].body.at(0), 0);
    // The bread's tooltip: its 30 kg, no combo yet, so 30 kg in all.
    EXPECT_TRUE(shows("tip.png.nodes", "TooltipGUI", "Bread: 30 kg"));
    EXPECT_TRUE(shows("tip.png.nodes", "TooltipGUI", "You get 30 kg"));
    EXPECT_TRUE(shows("changed.png.nodes", "GUIFeedVereDaz", "x5")) << "the wheat the change brought";
    // 350 kg and the wheat's 30.
    EXPECT_TRUE(shows("fed.png.nodes", "GUIFeedVereDaz", "380"));
    EXPECT_EQ(shownScreens("combo.png.nodes", "GUIIntroEventVereDaz"), 1);
    EXPECT_TRUE(shows("combo.png.nodes", "GUIIntroEventVereDaz", "Combo 1: 5% more weight"));
    EXPECT_EQ(shownScreens("intro.png.nodes", "GUIIntroEventVereDaz"), 1);
    EXPECT_EQ(shownScreens("ranking.png.nodes", "GUIRankingVereDaz"), 1);
    EXPECT_TRUE(shows("ranking.png.nodes", "GUIRankingVereDaz", "Maple"));
    EXPECT_TRUE(shows("ranking.png.nodes", "GUIRankingVereDaz", "4200 kg"));
    // The packs: one shuffle, a prize of each open pack picked (slot, then pack), both claimed.
    EXPECT_EQ(count(seen, cmd::kSufferSpinVereDaz), 1);
    const size_t first = find(seen, cmd::kChoosePackSpinVereDaz, std::string("\0\0", 2));
    EXPECT_LT(first, seen.size()) << "pack 0's first prize";
    EXPECT_LT(find(seen, cmd::kChoosePackSpinVereDaz, std::string("\1\1", 2), first), seen.size())
        << "pack 1's second prize";
    EXPECT_EQ(count(seen, cmd::kClaimSpinVereDaz), 1);
    EXPECT_EQ(shownScreens("packs.png.nodes", "GUISpinRewardVereDaz"), 1);
    EXPECT_TRUE(shows("picked.png.nodes", "GUISpinRewardVereDaz", "(2/2) Claim"));
    // The shuffle's 5 of the farm's 30 rubies, and pack 1's prize of 2 once claimed.
    EXPECT_TRUE(shows("shuffled.png.nodes", "GUIGoldInfo", "25"));
    EXPECT_EQ(shownScreens("claimed.png.nodes", "GUISpinRewardVereDaz"), 0);
    EXPECT_TRUE(shows("claimed.png.nodes", "GUIGoldInfo", "27"));
}

TEST_F(EventScripts, AZooAnimalIsFedForTenKeysAPackOfKeysIsBoughtAndTheOpenGateShowsTheZoo) {
    // Paced: the key clock runs on the clock.
    const std::vector<Request> seen = play("zoo.touch", {"--level", "15", "--zoo-open"}, true, Market::Home);
    EXPECT_TRUE(has(seen, cmd::kGetEventAnimalData));
    ASSERT_EQ(count(seen, cmd::kFeedEventAnimal), 1);
    EXPECT_LT(find(seen, cmd::kFeedEventAnimal, "cute_panda"), seen.size());
    EXPECT_EQ(count(seen, cmd::kBuyKey), 1);
    EXPECT_EQ(shownScreens("animal.png.nodes", "ContextAnimal"), 1);
    // The feed's 50 gold on the farm's 800, and 10 of the 25 keys.
    EXPECT_TRUE(shows("fed.png.nodes", "GUIGoldInfo", "850"));
    EXPECT_TRUE(shows("fed.png.nodes", "GUIGoldInfo", "15"));
    EXPECT_TRUE(shows("keys.png.nodes", "GUIEventAnimalInfo", "15/30"));
    EXPECT_EQ(shownScreens("buy.png.nodes", "GUIInfoItemMiss"), 1);
    // 30 keys more for 10 of the 30 rubies.
    EXPECT_TRUE(shows("bought.png.nodes", "GUIGoldInfo", "45"));
    EXPECT_TRUE(shows("bought.png.nodes", "GUIGoldInfo", "20"));
    EXPECT_EQ(shownScreens("intro.png.nodes", "GUIIntroForest"), 1);
}

TEST_F(EventScripts, LastWeeksRankingRewardIsOfferedAsTheFarmLoadsAndClaimedFromThePopup) {
    // Paced: the feeding slot runs on the clock.
    const std::vector<Request> seen =
        play("weekly_reward.touch", {"--level", "12", "--weekly-last-week", "2000"}, true, Market::Home);
    EXPECT_EQ(shownScreens("offer.png.nodes", "GUIClaimRewardVereDaz"), 1);
    EXPECT_TRUE(shows("offer.png.nodes", "GUIClaimRewardVereDaz", "Your goat weighed 2000 kg"));
    EXPECT_TRUE(shows("offer.png.nodes", "GUIClaimRewardVereDaz", "and came in at rank 3"));
    EXPECT_EQ(count(seen, cmd::kClaimReward), 1);
    // The third rank's 4,500 gold and 10 rubies, on the farm's 800 and 30.
    EXPECT_TRUE(shows("gift.png.nodes", "GUIReiceiveGift", "4.500"));
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "5.300"));
    EXPECT_TRUE(shows("farm.png.nodes", "GUIGoldInfo", "40"));
    // The claim started the new week: the goat is fed again from nothing.
    EXPECT_TRUE(shows("week.png.nodes", "GUIFeedVereDaz", "Feeding ends in"));
    EXPECT_FALSE(shows("week.png.nodes", "GUIFeedVereDaz", "2000"));
}

TEST_F(EventScripts, ASlotPassingUnfedShowsTheLostComboWhichTheGuideRecoversForRubies) {
    // Paced: the slot ends on the stand-in's clock.
    const std::vector<Request> seen =
        play("weekly_combo.touch", {"--level", "12", "--weekly-combo", "3", "--weekly-slot-ends", "25"}, true,
             Market::Home);
    EXPECT_EQ(shownScreens("lost.png.nodes", "GUIInfoCombo"), 1);
    EXPECT_EQ(shownScreens("lost.png.nodes", "GUIFeedVereDaz"), 0);
    EXPECT_TRUE(shows("lost.png.nodes", "GUIInfoCombo", "Lost combo 3: 15% more weight"));
    EXPECT_EQ(shownScreens("broken.png.nodes", "GUIFeedVereDaz"), 1);
    EXPECT_TRUE(shows("offer.png.nodes", "GUIIntroEventVereDaz", "Recover"));
    EXPECT_EQ(shownScreens("confirm.png.nodes", "GUIInfoItemMiss"), 1);
    // Three rubies for the three steps lost, and the combo back.
    EXPECT_EQ(count(seen, cmd::kRecoverCombo), 1);
    EXPECT_TRUE(shows("recovered.png.nodes", "GUIIntroEventVereDaz", "Combo 3: 15% more weight"));
    EXPECT_TRUE(shows("recovered.png.nodes", "GUIGoldInfo", "27"));
}

}  // namespace
