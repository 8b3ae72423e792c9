// The reward packs, reached through the ranking cup beside the goat: prizes chosen in the packs the
// goat's weight opened, shuffled for ruby and claimed into the storage; what a refusal gives back.
#include <gtest/gtest.h>

#include "Effect/EffTextFly.h"
#include "Game/EventVereDaz/GUISpinRewardVereDaz.h"
#include "Game/EventVereDaz/GiftBoxVereDaz.h"
#include "Game/EventVereDaz/GiftVereDazButton.h"
#include "Game/Friend/GiftImage.h"
#include "Game/Hud/GUIUpLevel.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/LabelBM.h"
#include "support/WorldBox.h"
#include "weekly/WeeklyFixture.h"

namespace weeklytest {
namespace {

// The texts floating on screen layer 3.
bool floatedOnTop(const std::string& text) {
    bool found = false;
    std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
        auto* label = dynamic_cast<LabelBM*>(node);
        if (label && label->getString() == text) found = true;
        for (eng::Node* child : node->getChildren()) walk(child);
    };
    walk(layerMgr->getLayerByIndex(3));
    return found;
}

class Packs : public WeeklySession {
  protected:
    void SetUp() override {
        WeeklySession::SetUp();
        // Packs 0, 1 and 2 open (100, 300, 600); 3, 4 and 5 locked.
        week.weight = 700;
    }
    // The cup stands beside the goat once the event's screens have been drawn; its tap opens the packs.
    bool openPacks() {
        if (!openWeek() || !openFeeding()) return false;
        tapButton(feedScreen(), GUIFeedVereDaz::BTN_CLOSE);
        GiftBoxVereDaz* cup = game->world->peekGiftBoxVereDaz();
        if (!cup || !cup->isVisible()) return false;
        tapTiles(cup);
        return waitFor([&] { return screen()->isVisible(); });
    }
    static GUISpinRewardVereDaz* screen() { return guiMgr->spinRewardVereDaz; }
    void tapSlot(int slot) { tapOn(screen()->getSlotButton(slot)); }
    // Taps a slot and waits for the server's answer to the choice.
    bool choose(int slot) {
        const size_t before = server.requestsFor(cmd::kChoosePackSpinVereDaz).size();
        tapSlot(slot);
        return waitFor([&] {
            return server.requestsFor(cmd::kChoosePackSpinVereDaz).size() > before && !screen()->isDealing();
        });
    }
    standin::Bytes lastChoice() const { return server.requestsFor(cmd::kChoosePackSpinVereDaz).back().body; }
};

TEST_F(Packs, TheCupBesideTheGoatOpensThePacksTheWeightUnlocked) {
    ASSERT_TRUE(openPacks());
    GiftBoxVereDaz* cup = game->world->peekGiftBoxVereDaz();
    EXPECT_EQ(cup->getPosLogic(), goat()->getPosLogic() - eng::Point(1, 0));
    for (int pack = 0; pack < GUISpinRewardVereDaz::kPacks; ++pack) {
        EXPECT_EQ(screen()->isPackLit(pack), pack < 3) << pack;
        EXPECT_EQ(screen()->getSlotButton(pack * 3)->isLocked(), pack >= 3) << pack;
    }
    EXPECT_EQ(screen()->getWeightLabel(2)->getString(), "600");
    EXPECT_EQ(screen()->getClaimButton()->getLabel()->getString(),
              "(0/3) " + CCLocalizedString("text_btn_get_spin_tuan_loc_reward"));

    // A locked pack and a claim before every open pack has a choice only say so.
    tapSlot(9);
    EXPECT_TRUE(floatedOnTop(CCLocalizedString("text_goat_not_enough_weight")));
    tapOn(screen()->getClaimButton());
    EXPECT_TRUE(floatedOnTop(CCLocalizedString("text_please_choose_gift")));
    frames(40);
    EXPECT_TRUE(server.requestsFor(cmd::kChoosePackSpinVereDaz).empty());
    EXPECT_TRUE(server.requestsFor(cmd::kClaimSpinVereDaz).empty());
}

TEST_F(Packs, EveryPrizesCountEndsInsideItsSlot) {
    ASSERT_TRUE(openPacks());
    // Pack 1's 10 wheat and the counts of two digits and more that the server may send, on a slot
    // of each pack: written from the icon's corner, "x10" ran over the slot's right edge.
    struct Case {
        int slot;
        const char* item;
        int count;
    };
    const Case cases[] = {{4, "crop_wheat", 10},    {0, "crop_corn", 5}, {3, "crop_carrot", 999},
                          {9, "tool_screw", 12345}, {1, "gold", 5000},   {2, "ruby", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " x" + std::to_string(c.count));
        GiftVereDazButton* button = screen()->getSlotButton(c.slot);
        if (c.slot != 4) button->addGift(c.item, c.count);
        LabelBM* count = button->getGiftImage()->getLbNumber();
        ASSERT_NE(count, nullptr);
        ASSERT_TRUE(count->isVisible());
        const eng::Rect slot = testsupport::worldBox(button->image);
        const eng::Rect text = testsupport::worldBox(count);
        EXPECT_TRUE(testsupport::within(text, slot));
    }
}

TEST_F(Packs, ChosenPrizesAreClaimedIntoTheStorageAndTheirPacksAreDone) {
    ASSERT_TRUE(openPacks());
    ASSERT_TRUE(choose(0));  // pack 0: 200 gold
    EXPECT_EQ(lastChoice(), (standin::Bytes{0, 0}));
    ASSERT_TRUE(choose(4));  // pack 1: 10 wheat
    ASSERT_TRUE(choose(8));  // pack 2: 3 ruby
    EXPECT_EQ(lastChoice(), (standin::Bytes{2, 2}));
    // Tapping the chosen prize again takes the choice back.
    ASSERT_TRUE(choose(8));
    EXPECT_EQ(lastChoice(), (standin::Bytes{0xff, 2}));
    EXPECT_FALSE(screen()->getSlotButton(8)->isSelected());
    ASSERT_TRUE(choose(8));
    EXPECT_TRUE(screen()->getSlotButton(8)->isSelected());
    EXPECT_EQ(screen()->getClaimButton()->getLabel()->getString(),
              "(3/3) " + CCLocalizedString("text_btn_get_spin_tuan_loc_reward"));
    EXPECT_EQ(this->event.week().chosen, (std::vector<int>{0, 1, 2, -1, -1, -1}));

    const int gold = dataMgr->getMyInfo()->getGold();
    const int rubies = ruby();
    const int wheat = held("crop_wheat");
    tapOn(screen()->getClaimButton());
    ASSERT_TRUE(waitFor(
        [&] { return !server.requestsFor(cmd::kClaimSpinVereDaz).empty() && !screen()->isVisible(); }));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 200);
    EXPECT_EQ(held("crop_wheat"), wheat + 10);
    EXPECT_EQ(ruby(), rubies + 3);
    EXPECT_EQ(manager()->getHasReceivedReward(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_FALSE(manager()->checkHasGift());
    EXPECT_FALSE(screen()->getClaimButton()->isEnable());
    EXPECT_FALSE(screen()->getSlotButton(0)->isEnable());
    // A second answer to the claim adds nothing.
    server.push({cmd::kClaimSpinVereDaz, 0, {}});
    frames(40);
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold + 200);
}

TEST_F(Packs, ARefusedClaimOpensThePacksAgainAndAddsNothing) {
    ASSERT_TRUE(openPacks());
    ASSERT_TRUE(choose(0));
    ASSERT_TRUE(choose(3));
    ASSERT_TRUE(choose(6));
    event.refuse(cmd::kClaimSpinVereDaz);
    const int gold = dataMgr->getMyInfo()->getGold();
    tapOn(screen()->getClaimButton());
    ASSERT_TRUE(waitFor(
        [&] { return !server.requestsFor(cmd::kClaimSpinVereDaz).empty() && !screen()->isDealing(); }));
    EXPECT_EQ(dataMgr->getMyInfo()->getGold(), gold);
    EXPECT_EQ(manager()->numGiftCanReceive(), 3);
    EXPECT_TRUE(screen()->isVisible());
    EXPECT_TRUE(screen()->getClaimButton()->isEnable());
}

TEST_F(Packs, AShuffleCostsItsRubyAndARefusedOneGivesItBack) {
    ASSERT_TRUE(openPacks());
    ASSERT_TRUE(choose(0));
    const int rubies = ruby();
    tapOn(screen()->getShuffleButton());
    ASSERT_TRUE(waitFor(
        [&] { return !server.requestsFor(cmd::kSufferSpinVereDaz).empty() && !screen()->isDealing(); }));
    EXPECT_EQ(ruby(), rubies - 5);
    // The server's shuffled prizes, with the choices cleared.
    EXPECT_EQ(manager()->getPackList()[0].products[0].id, "product_bread");
    EXPECT_EQ(manager()->getChoosedArray()[0], -1);
    EXPECT_FALSE(screen()->getSlotButton(0)->isSelected());
    // Redrawn with the new prizes, each slot holds one prize picture; gold's count sits centred below
    // its small icon, other counts keep their place.
    for (int slot = 0; slot < 3 * GUISpinRewardVereDaz::kPacks; ++slot) {
        int pictures = 0;
        for (eng::Node* child : screen()->getSlotButton(slot)->getImage()->getChildren())
            if (dynamic_cast<GiftImage*>(child)) ++pictures;
        EXPECT_EQ(pictures, 1) << slot;
    }
    ASSERT_EQ(manager()->getPackList()[0].products[2].id, "gold");
    LabelBM* goldCount = screen()->getSlotButton(2)->getGiftImage()->getLbNumber();
    LabelBM* breadCount = screen()->getSlotButton(0)->getGiftImage()->getLbNumber();
    ASSERT_NE(goldCount, nullptr);
    ASSERT_NE(breadCount, nullptr);
    EXPECT_EQ(goldCount->getAnchorPoint(), eng::Point(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(goldCount->getPositionX(), 0);
    EXPECT_LT(goldCount->getPositionY(), 0);
    EXPECT_FLOAT_EQ(goldCount->getScale(), 0.55f);
    EXPECT_FLOAT_EQ(breadCount->getScale(), 0.7f);

    event.refuse(cmd::kSufferSpinVereDaz);
    tapOn(screen()->getShuffleButton());
    ASSERT_TRUE(waitFor(
        [&] { return server.requestsFor(cmd::kSufferSpinVereDaz).size() == 2 && !screen()->isDealing(); }));
    EXPECT_EQ(ruby(), rubies - 5);
    EXPECT_EQ(manager()->getPackList()[0].products[0].id, "product_bread");
}

// The event's state asked again while a shuffle waits for its answer: the state comes first, then the
// refusal, which still gives the shuffle's ruby back.
TEST_F(Packs, AShuffleRefusedAfterTheStateCameAgainGivesItsRubyBack) {
    ASSERT_TRUE(openPacks());
    const int rubies = ruby();
    server.off(cmd::kSufferSpinVereDaz);
    tapOn(screen()->getShuffleButton());
    ASSERT_TRUE(waitFor([&] { return !server.requestsFor(cmd::kSufferSpinVereDaz).empty(); }));
    EXPECT_EQ(ruby(), rubies - 5);
    const size_t states = server.requestsFor(cmd::kGetEventVereDaz).size();
    manager()->sendGetInfoEvent();
    ASSERT_TRUE(waitFor([&] {
        return server.requestsFor(cmd::kGetEventVereDaz).size() > states && manager()->hasInfoDone();
    }));
    frames(20);
    server.push({cmd::kSufferSpinVereDaz, 1, {}});
    ASSERT_TRUE(waitFor([&] { return ruby() == rubies; })) << ruby() << " rubies for " << rubies;
    EXPECT_FALSE(screen()->isDealing());
}

TEST_F(Packs, ARefusedChoiceIsTakenBack) {
    ASSERT_TRUE(openPacks());
    ASSERT_TRUE(choose(1));
    event.refuse(cmd::kChoosePackSpinVereDaz);
    ASSERT_TRUE(choose(2));
    EXPECT_EQ(manager()->getChoosedArray()[0], 1);
    EXPECT_TRUE(screen()->getSlotButton(1)->isSelected());
    EXPECT_FALSE(screen()->getSlotButton(2)->isSelected());
}

TEST_F(WeeklySession, ALevelUpToTheEventsLevelPutsTheCupBesideTheGoat) {
    server.scenario().newPlayerLevel = 11;
    ASSERT_TRUE(openWeek());
    GiftBoxVereDaz* cup = game->world->getGiftBoxVereDaz();
    ASSERT_NE(cup, nullptr);
    EXPECT_FALSE(cup->isVisible());
    // The server drops the experience of level 12 on the farm.
    const int need = config->getExpByLevel(12) - dataMgr->getMyInfo()->getExp();
    server.push(
        {cmd::kNotifyItemDrop, 0, standin::WireWriter().text("exp").i32(need).i32(12).i32(8).bytes()});
    ASSERT_TRUE(waitFor([&] { return dataMgr->getMyInfo()->getLevel() == 12; }));
    EXPECT_EQ(game->world->peekGiftBoxVereDaz(), cup);
    EXPECT_TRUE(cup->isVisible());
    EXPECT_EQ(cup->getPosLogic(), goat()->getPosLogic() - eng::Point(1, 0));
    ASSERT_TRUE(waitFor([&] { return guiMgr->upLevel->isVisible(); }));
    guiMgr->upLevel->hide();
    tapTiles(cup);
    EXPECT_TRUE(waitFor([&] { return guiMgr->spinRewardVereDaz->isVisible(); }));
}

TEST_F(WeeklySession, TheCupStandsBesideTheGoatFromEveryLoadOfTheFarm) {
    ASSERT_TRUE(openWeek());
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        GiftBoxVereDaz* cup = game->world->peekGiftBoxVereDaz();
        ASSERT_NE(cup, nullptr);
        EXPECT_TRUE(cup->isVisible());
        EXPECT_EQ(cup->getPosLogic(), goat()->getPosLogic() - eng::Point(1, 0));
        EXPECT_FALSE(guiMgr->spinRewardVereDaz->isVisible());
        if (load == 0) {
            game->reloadMyFarm(dataMgr->getMyInfo()->getUId());
            ASSERT_TRUE(waitFor([&] { return game->farmLoaded; }));
        }
    }
    tapTiles(game->world->peekGiftBoxVereDaz());
    EXPECT_TRUE(waitFor([&] { return guiMgr->spinRewardVereDaz->isVisible(); }));
}

}  // namespace
}  // namespace weeklytest
