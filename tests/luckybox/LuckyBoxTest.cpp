// The lucky box: its requests and the offer reply read back, an offer placing the box on a free tile
// or hiding it, the free and the paid opening, giving the box up, the reward screen's closing, and a
// refused opening restoring the offer.
#include "Game/GameWorld.h"
#include "Game/LuckyBox/GUIItemLuckyBox.h"
#include "Game/LuckyBox/GUIReceiveLuckyBox.h"
#include "Game/LuckyBox/LuckyBoxModel.h"
#include "Game/LuckyBox/LuckyBoxObject.h"
#include "Game/LuckyBox/net/ReceiveLuckyBox.h"
#include "Game/LuckyBox/net/SendCancelLuckyBox.h"
#include "Game/LuckyBox/net/SendGetLuckyBox.h"
#include "Game/LuckyBox/net/SendReceiveLuckyBox.h"
#include "Game/MapLayer.h"
#include "Network/packet/CommandId.h"
#include "helper/HelperFixture.h"
#include "server/standin/LuckyBoxScenario.h"

namespace {

using helpertest::Bytes;

template <class Packet>
Bytes requestBody(bool friendFarm) {
    Packet packet;
    packet.putData(friendFarm);
    return Bytes(packet.getData(), packet.getData() + packet.getSize());
}

TEST(LuckyBoxProtocol, RequestsCarryTheFarmKindAndTheOfferReadsBack) {
    EXPECT_EQ(requestBody<SendGetLuckyBox>(false), Bytes{0});
    EXPECT_EQ(requestBody<SendReceiveLuckyBox>(true), Bytes{1});
    EXPECT_EQ(requestBody<SendCancelLuckyBox>(true), Bytes{1});
    EXPECT_EQ(SendGetLuckyBox().getCommandId(), 9017);
    EXPECT_EQ(SendReceiveLuckyBox().getCommandId(), 9018);
    EXPECT_EQ(SendCancelLuckyBox().getCommandId(), 9019);

    const Bytes body = standin::LuckyBoxScenario::offerBody({"crop_corn", -3, true, 1500});
    std::vector<char> payload = {1, 0x23, 0x39, 0};
    payload.insert(payload.end(), body.begin(), body.end());
    ReceiveLuckyBox reply(payload.data(), static_cast<int>(payload.size()));
    reply.readData();
    EXPECT_FALSE(reply.readPastEnd());
    EXPECT_EQ(reply.getCommandId(), 9017);
    EXPECT_EQ(reply.item, "crop_corn");
    EXPECT_EQ(reply.count, -3);
    EXPECT_TRUE(reply.needRuby);
    EXPECT_EQ(reply.rubyPrice, 1500);
    payload.resize(6);
    ReceiveLuckyBox shortOne(payload.data(), static_cast<int>(payload.size()));
    shortOne.readData();
    EXPECT_TRUE(shortOne.readPastEnd());
}

class LuckyBoxTest : public helpertest::HelperFixture {
  protected:
    void SetUp() override {
        HelperFixture::SetUp();
        lucky = LuckyBoxObject::share();
        lucky->initGui();
        box = lucky->getBoxModel();
        ASSERT_NE(box, nullptr);
        place(2, "empty_field", 0, 0);
    }
    void offer(const standin::LuckyBoxOffer& o) {
        EXPECT_TRUE(reply(lucky, cmd::kGetLuckyBox, 0, standin::LuckyBoxScenario::offerBody(o)));
    }
    // The box's closing movement has ended; skeletons move while they are on the screen.
    void closed() {
        MapLayer* map = world->getMapLayer();
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        map->setPosition(map->getPosition() + eng::Point(visible.width / 2, visible.height / 2) -
                         map->locationToScreen(box->getPosition()));
        for (int i = 0; i < 200 && box->isVisible(); ++i) frames(1);
    }
    LuckyBoxObject* lucky = nullptr;
    LuckyBoxModel* box = nullptr;
};

TEST_F(LuckyBoxTest, AnOfferPlacesTheBoxOnAFreeTileAndNoOfferHidesIt) {
    EXPECT_FALSE(box->isVisible());
    offer({"crop_corn", 2, false, 0});
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isReady());
    EXPECT_TRUE(lucky->canReceiveGift());
    EXPECT_EQ(world->getModelByPosLogic(box->getPosLogic(), false), nullptr);
    offer({"crop_corn", 2, false, 0});
    EXPECT_EQ(world->getModelByPosLogic(box->getPosLogic(), false), nullptr);
    // An answer without an item hides the box; its flags stay as they were.
    offer({"", 0, false, 0});
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(lucky->isBoxOffered());
    // A refused answer is not applied.
    EXPECT_TRUE(reply(lucky, cmd::kGetLuckyBox, 4));
    EXPECT_FALSE(box->isVisible());
    // Only 9017 is this listener's own.
    EXPECT_TRUE(reply(lucky, cmd::kReceiveLuckyBox, 0));
    EXPECT_FALSE(reply(lucky, cmd::kCancelLuckyBox, 0));
}

TEST_F(LuckyBoxTest, AFreeBoxOpensAtATapAndItsRewardIsStoredOnTheAnswer) {
    offer({"crop_corn", 3, false, 0});
    const int corn = stock("crop_corn");
    box->doSelected(nullptr);
    EXPECT_FALSE(box->isReady());
    EXPECT_FALSE(lucky->canReceiveGift());
    EXPECT_EQ(sent(cmd::kReceiveLuckyBox), std::vector<Bytes>{{0}});
    // A second tap does nothing while the box is open.
    box->doSelected(nullptr);
    EXPECT_EQ(sent(cmd::kReceiveLuckyBox).size(), 1u);
    EXPECT_TRUE(reply(lucky, cmd::kReceiveLuckyBox, 0));
    EXPECT_EQ(stock("crop_corn"), corn + 3);
    GUIItemLuckyBox* reward = lucky->getItemGui();
    EXPECT_TRUE(reward->isVisible());
    EXPECT_EQ(text(reward->getLabelBM(GUIItemLuckyBox::kCount)), "3");
    EXPECT_FALSE(lucky->getItem().hasItem());
    // Closing the reward screen closes the box; the reward flies only from a visible box.
    reward->hide();
    EXPECT_EQ(reward->getFlyCount(), 0);
    closed();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(LuckyBoxTest, ARefusedFreeOpeningPutsTheOfferBack) {
    offer({"crop_corn", 3, false, 0});
    box->doSelected(nullptr);
    EXPECT_TRUE(reply(lucky, cmd::kReceiveLuckyBox, 2));
    EXPECT_TRUE(lucky->canReceiveGift());
    EXPECT_TRUE(lucky->isBoxOffered());
    EXPECT_TRUE(box->isReady());
    EXPECT_FALSE(lucky->getItemGui()->isVisible());
    box->doSelected(nullptr);
    EXPECT_EQ(sent(cmd::kReceiveLuckyBox).size(), 2u);
}

TEST_F(LuckyBoxTest, ThePaidBoxsPopupPaysGivesUpOrJustCloses) {
    offer({"crop_corn", 3, true, 5});
    GUIReceiveLuckyBox* popup = lucky->getReceiveGui();
    box->doSelected(nullptr);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(text(popup->getPriceLabel()), "5");
    // Too few rubies: nothing is sent and the popup stays.
    dataMgr->getMyInfo()->setXu(4);
    popup->onButtonRelease(GUIReceiveLuckyBox::kOpen, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(sent(cmd::kReceiveLuckyBox).empty());
    // Closing the popup by a tap outside sends nothing; the box closes.
    popup->hide();
    EXPECT_TRUE(sent(cmd::kCancelLuckyBox).empty());
    EXPECT_TRUE(lucky->isBoxOffered());
    closed();
    EXPECT_FALSE(box->isVisible());

    // The close button gives the box up.
    offer({"crop_corn", 3, true, 5});
    box->doSelected(nullptr);
    popup->onButtonRelease(GUIReceiveLuckyBox::kClose, nullptr);
    EXPECT_EQ(sent(cmd::kCancelLuckyBox), std::vector<Bytes>{{0}});
    EXPECT_FALSE(lucky->isBoxOffered());
    EXPECT_FALSE(popup->isVisible());

    // A box at a price of 0 or less cannot be opened: the button only closes.
    offer({"crop_corn", 3, true, 0});
    box->doSelected(nullptr);
    popup->onButtonRelease(GUIReceiveLuckyBox::kOpen, nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(sent(cmd::kReceiveLuckyBox).empty());
}

TEST_F(LuckyBoxTest, ARefusedPaidOpeningGivesTheRubiesBack) {
    offer({"crop_corn", 3, true, 5});
    dataMgr->getMyInfo()->setXu(12);
    box->doSelected(nullptr);
    lucky->getReceiveGui()->onButtonRelease(GUIReceiveLuckyBox::kOpen, nullptr);
    EXPECT_EQ(stock("ruby"), 7);
    EXPECT_TRUE(box->isVisible());  // it waits in its idle loop
    EXPECT_TRUE(box->isReady());
    EXPECT_TRUE(reply(lucky, cmd::kReceiveLuckyBox, 1));
    EXPECT_EQ(stock("ruby"), 12);
    EXPECT_TRUE(lucky->canReceiveGift());
    EXPECT_EQ(stock("crop_corn"), 0);
}

}  // namespace
