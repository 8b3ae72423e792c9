// A granted gift code: the received-gifts popup lists the items and taking them adds them.
#include "Game/Hud/GUIGiftcode.h"
#include "Game/Hud/GUIReiceiveGift.h"
#include "Game/Hud/GiftCodeMgr.h"
#include "Game/Hud/ObjectItemGift.h"
#include "Gui/GUIMgr.h"
#include "Gui/RenderingSurface.h"
#include "hud/HudFixture.h"

namespace {

// Puts the gift code panel on a visible holder, feeds grants straight into giftCodeMgr and follows
// the items through the popup that guiMgr owns. Gold and inventory are compared with what the
// player had before. SetUp creates guiMgr before the gift manager and attaches the panel before a
// grant arrives, because the tests also look at the holder and the send button.
class GiftReceiveTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        giftCodeMgr = new GiftCodeMgr();
        holder = make<BaseGUI>(2, true);
        panel = std::make_unique<GUIGiftcode>();
        panel->initWithParent(holder->getSurface());
        panel->setHolder(holder.get());
        giftCodeMgr->attachPanel(panel.get());
        holder->showWithoutAnimation();
        panel->show();
    }
    void TearDown() override {
        // The panel was initialised on the holder's surface, so it goes before the holder.
        panel.reset();
        holder.reset();
        delete giftCodeMgr;
        giftCodeMgr = nullptr;
        delete guiMgr;
        guiMgr = nullptr;
        HudTest::TearDown();
    }
    GUIReiceiveGift* popup() { return guiMgr->receiveGift; }

    std::unique_ptr<BaseGUI> holder;
    std::unique_ptr<GUIGiftcode> panel;
};

TEST_F(GiftReceiveTest, GrantedItemsAreListedAndAddedWhenTaken) {
    const int gold = me()->getGold();
    const int chicken = dataMgr->getNumItemInventory("food_chicken");
    // The two lists pair by index: gold with 500, food_chicken with 3. The grant alone adds
    // nothing that the test checks; the amounts are compared after onReceive().
    giftCodeMgr->receiveGift(2, {"gold", "food_chicken"}, {500, 3});
    ASSERT_EQ(popup()->getItemList().size(), 2u);
    EXPECT_EQ(popup()->getItemList()[0]->getItemId(), "gold");
    EXPECT_EQ(popup()->getItemList()[1]->getCount(), 3);
    EXPECT_FALSE(holder->isVisible());
    EXPECT_FALSE(panel->getButton(GUIGiftcode::BTN_SEND)->isEnable());

    giftCodeMgr->onReceive();
    EXPECT_EQ(me()->getGold(), gold + 500);
    EXPECT_EQ(dataMgr->getNumItemInventory("food_chicken"), chicken + 3);
    EXPECT_TRUE(popup()->getItemList().empty());
}

TEST_F(GiftReceiveTest, ClosingAlsoAddsAndAShortReplyListsWhatItHolds) {
    const int chicken = dataMgr->getNumItemInventory("food_chicken");
    // A count beyond the lists takes only the entries that are there.
    giftCodeMgr->receiveGift(5, {"food_chicken"}, {2});
    ASSERT_EQ(popup()->getItemList().size(), 1u);
    // Closing is the other way out of the popup, and the items must not be lost by it: 2 chickens
    // arrive without onReceive().
    giftCodeMgr->onClose();
    EXPECT_EQ(dataMgr->getNumItemInventory("food_chicken"), chicken + 2);

    giftCodeMgr->receiveGift(0, {}, {});
    EXPECT_TRUE(popup()->getItemList().empty());
}

}  // namespace
