// Friendly points and the help-gift wheel: the points' rules, the 20001/20002 replies, and the wheel's
// light from the press through the request, the slowing down and the rest to the collected gift.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Effect/EffectMgr.h"
#include "Game/Friend/FriendlyManager.h"
#include "Game/Friend/GUIFriendlySpin.h"
#include "Game/Friend/GiftImage.h"
#include "Game/Friend/GiftObject.h"
#include "Game/Friend/ItemSpinSlot.h"
#include "Game/Friend/SpinCircle.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "HudFixture.h"
#include "Network/GameClientListener.h"
#include "Network/QelClient.h"
#include "Network/SocketClientMgr.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/LabelBM.h"
#include "Utility/UserInfo.h"
#include "engine/base/RefPtr.h"
#include "farmload/FarmBytes.h"
#include "support/LogCapture.h"
#include "support/Replies.h"

namespace {

using farmtest::ReplyBuilder;

// The tests play both sides of the help-gift wheel. They press the spin button or call the shared
// FriendlyManager, and they build the server's replies byte by byte and feed them to that manager,
// directly or through a dispatcher. A spin goes from the press, which takes the points, through a
// short wait to the request, then by the reply to slowing down, rest and the collecting tap. Time
// passes only through step() and stepUntil(), so each test decides at which stage a reply arrives.
class FriendlySpinTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        // Both managers exist before the screen is made, and the screen is registered with the GUI
        // manager before any reply is delivered.
        effMgr = new EffectMgr();
        guiMgr = new GUIMgr();
        spin = make<GUIFriendlySpin>(2, true);
        guiMgr->friendlySpin = spin.get();
        friendly = FriendlyManager::share();
    }
    void TearDown() override {
        // The registered pointer is cleared before the screen is freed, and the screen goes while
        // the managers it was built with still exist.
        guiMgr->friendlySpin = nullptr;
        spin.reset();
        delete guiMgr;
        guiMgr = nullptr;
        delete effMgr;
        effMgr = nullptr;
        // Drops the client with its queued packets, so that the next test starts with a fresh
        // queue.
        SocketClientMgr::destroyInstance();
        HudTest::TearDown();
    }

    size_t sent() { return SocketClientMgr::shared()->getQelClient()->outboundSize(); }
    SpinCircle* wheel() { return spin->getSpinCircle(); }

    // The game's request for the gift list, sent as for a player of the wheel's level; the player's
    // level is kept.
    void askGifts() {
        // addLevel() takes a difference, not a level. For a minimum of 19 and a player at 1 it
        // adds 18, the request leaves, and then 1 - 19 = -18 is added back. A player already above
        // the minimum gets 0 both times.
        const int level = me()->getLevel();
        me()->addLevel(std::max(0, FriendlyManager::kMinLevel - level));
        friendly->getSpinData();
        me()->addLevel(level - me()->getLevel());
    }
    // The list, answering the game's own request.
    void receiveGifts(const std::vector<std::pair<std::string, int>>& gifts) {
        // Each list is asked for first, so the reply has a request to answer. The body is the
        // count, followed by an id and an amount for each gift.
        askGifts();
        ReplyBuilder reply(cmd::kGetHelpGiftList, 0);
        reply.putInt(static_cast<int>(gifts.size()));
        for (const auto& g : gifts) {
            reply.putString(g.first);
            reply.putInt(g.second);
        }
        const auto bytes = reply.bytes();
        EXPECT_TRUE(friendly->onListenerNetwork(cmd::kGetHelpGiftList,
                                                reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<int>(bytes.size())));
    }
    // This only delivers the answer. The caller must have sent a spin before, since an answer to
    // no spin is dropped.
    void receiveWon(const std::string& itemId, int count) {
        ReplyBuilder reply(cmd::kSpinHelpGift, 0);
        reply.putString(itemId);
        reply.putInt(count);
        const auto bytes = reply.bytes();
        EXPECT_TRUE(friendly->onListenerNetwork(
            cmd::kSpinHelpGift, reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
    }
    // Ten distinct gifts; slot 7 holds "crop_corn".
    void tenGifts() {
        receiveGifts({{"gold", 100},
                      {"ruby", 1},
                      {"exp", 5},
                      {"crop_wheat", 2},
                      {"good_egg", 1},
                      {"product_bread", 3},
                      {"food_chicken", 4},
                      {"crop_corn", 6},
                      {"tool_axe", 1},
                      {"ore_iron", 2}});
    }
    void pressSpin() { spin->onButtonRelease(GUIFriendlySpin::BTN_SPIN, nullptr); }
    // Runs frames until the light has gone to another slot; the slot it went to.
    int nextSlot() {
        // The limit ends the wait if the light stands still; the slot returned is then the one it
        // started from, so callers that loop need their own end.
        const int from = wheel()->getCurrentSlot();
        eng::Director::getInstance()->stepUntil([&] { return wheel()->getCurrentSlot() != from; }, 400);
        return wheel()->getCurrentSlot();
    }

    std::unique_ptr<GUIFriendlySpin> spin;
    FriendlyManager* friendly = nullptr;
};

TEST_F(FriendlySpinTest, PointsPayForASpinAndTheWheelOpensFromLevelNineteen) {
    // 24 is one point short of the price of 25, so the points of a single crate are enough to make
    // a spin possible.
    friendly->setFriendlyPoint(24);
    EXPECT_FALSE(friendly->canSpin());
    friendly->addPoint(FriendlyManager::kPointsPerCrate);
    EXPECT_TRUE(friendly->canSpin());

    friendly->setFriendlyPoint(30);
    // The price goes in as a negative amount: 30 - 25 leaves 5. The label is read only after a
    // second has passed.
    friendly->addPoint2(-FriendlyManager::kSpinPrice);
    EXPECT_EQ(friendly->getFriendlyPoint(), 5);
    step(1.0f);
    EXPECT_EQ(spin->getPointLabel()->getString(), "5");

    const size_t before = sent();
    // Adding the difference puts the player at exactly 18, whatever the level was before. There
    // the request is held back, and one level more lets it out as one packet.
    me()->addLevel(18 - me()->getLevel());
    friendly->getSpinData();
    EXPECT_EQ(sent(), before);
    me()->addLevel(1);
    friendly->getSpinData();
    EXPECT_EQ(sent(), before + 1);
}

TEST_F(FriendlySpinTest, TheGiftListIsReplacedShownAndAShortReplyChangesNothing) {
    receiveGifts({{"gold", 1}, {"good_egg", 1}});
    // The second list must take the place of the first: four gifts, not six.
    receiveGifts({{"ruby", 1}, {"gold", 50}, {"crop_wheat", 1}, {"crop_corn", 2}});
    ASSERT_EQ(friendly->getGiftList().size(), 4u);
    EXPECT_EQ(friendly->getGiftList()[1]->itemId, "gold");
    EXPECT_TRUE(spin->isVisible());
    // Ruby and gold show their amount even at one; another gift of one shows none.
    EXPECT_TRUE(wheel()->getSlot(0)->getGiftImage()->getLbNumber()->isVisible());
    EXPECT_FALSE(wheel()->getSlot(2)->getGiftImage()->getLbNumber()->isVisible());
    EXPECT_EQ(wheel()->getSlot(3)->getGiftImage()->getLbNumber()->getString(), "x2");
    // Each count hangs from its own picture's lower edge, whatever picture the slot showed before.
    for (int k : {0, 3}) {
        GiftImage* gift = wheel()->getSlot(k)->getGiftImage();
        LabelBM* number = gift->getLbNumber();
        // The label sits a quarter of its own height below the picture's lower edge. For a picture
        // 40 high and a label 8 high, y is -22, and -22 + 2 = -20 is that edge.
        EXPECT_FLOAT_EQ(number->getPositionY() + 0.25f * number->getHeight(), -0.5f * gift->getHeight()) << k;
        EXPECT_FLOAT_EQ(gift->getLbNumber()->getPositionX(), 0.35f * gift->getWidth()) << k;
    }

    ReplyBuilder cut(cmd::kGetHelpGiftList, 0);
    // The reply announces three gifts but ends after the first name, before its amount.
    cut.putInt(3);
    cut.putString("gold");
    const auto bytes = cut.bytes();
    // Asked again, so that the cut reply also has a request behind it and is judged by its
    // content.
    askGifts();
    // True means that the command belongs to this listener, not that the reply was usable; the
    // four gifts of the last good list stay. A command of another feature returns false.
    EXPECT_TRUE(friendly->onListenerNetwork(
        cmd::kGetHelpGiftList, reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
    EXPECT_EQ(friendly->getGiftList().size(), 4u);
    EXPECT_FALSE(friendly->onListenerNetwork(cmd::kGetHoneyData, nullptr, 0));
}

TEST_F(FriendlySpinTest, TheWonGiftIsGrantedAtOnceAndResetAfterCollecting) {
    const long long gold = me()->getGold();
    // The spin is sent directly, without the wheel, because an answer is accepted only while a
    // spin is open.
    friendly->sendSpin();
    receiveWon("gold", 40);
    // The gold arrives with the reply itself. Collecting later only clears the record of the won
    // item, so a player who never taps loses nothing.
    EXPECT_EQ(me()->getGold(), gold + 40);
    EXPECT_TRUE(friendly->getSpinedItem()->isValid());
    friendly->resetItem();
    EXPECT_FALSE(friendly->getSpinedItem()->isValid());
}

TEST_F(FriendlySpinTest, ARefusedSpinGrantsNothingAndGivesThePointsBack) {
    GameClientListener dispatcher;
    dispatcher.addClientListener(friendly);
    tenGifts();
    friendly->setFriendlyPoint(30);
    pressSpin();
    // Past the moment the request leaves. Had it not left yet, the refusal would meet no open
    // spin, so the next line makes sure of it.
    step(1.3f);
    ASSERT_TRUE(wheel()->isSpinSent());
    // The press already took the price, 30 - 25 = 5; the refusal has to bring it back to 30.
    EXPECT_EQ(friendly->getFriendlyPoint(), 5);
    const long long gold = me()->getGold();
    // The refusal carries the header only, through the dispatcher to the feature listener.
    const std::vector<char> refusal = {1, static_cast<char>(cmd::kSpinHelpGift >> 8),
                                       static_cast<char>(cmd::kSpinHelpGift & 0xFF), 7};
    CPacket packet(refusal.data(), static_cast<int>(refusal.size()));
    // The order is fixed, as each read moves the packet on: first the controller byte, then the
    // two command bytes, high one first. The error byte 7 is left for the dispatcher.
    packet.setControllerId(packet.getByte());
    packet.setCommandId(packet.getShort());
    dispatcher.onReceived(&packet);
    EXPECT_EQ(friendly->getFriendlyPoint(), 30);
    EXPECT_FALSE(friendly->getSpinedItem()->isValid());
    EXPECT_EQ(me()->getGold(), gold);
    // The wheel comes to rest and offers the spin again.
    eng::Director::getInstance()->stepUntil([&] { return wheel()->getStatus() == SpinCircle::kIdle; }, 2000);
    // stepUntil() also ends at its limit, so the status is checked again to tell a wheel at rest
    // from one that never stopped.
    EXPECT_EQ(wheel()->getStatus(), SpinCircle::kIdle);
    EXPECT_TRUE(wheel()->getSpinButton()->getVisible());
    EXPECT_FALSE(wheel()->getResultImage()->isVisible());
    // The manager is shared while the dispatcher is local, so the link is undone before the
    // dispatcher goes away.
    dispatcher.removeClientListener(friendly);
}

// Answers that come with no spin asked, through the dispatcher: a refusal as its header alone or with
// a body, an answer too short to read and a won gift. None gives points back or grants a gift; the
// spin asked afterwards still settles with its own answer.
TEST_F(FriendlySpinTest, AnAnswerToNoSpinGivesBackAndGrantsNothing) {
    GameClientListener dispatcher;
    dispatcher.addClientListener(friendly);
    tenGifts();
    friendly->setFriendlyPoint(100);
    const long long gold = me()->getGold();
    // A complete, readable gift. When it is dropped, the only reason left is that no spin was
    // asked.
    const standin::Bytes wonBody = standin::WireWriter().text("gold").i32(500).bytes();
    struct Answer {
        int error;
        standin::Bytes body;
    };
    // Error code and body of each answer. The third one reports no error, but its text announces
    // four letters and holds one.
    const Answer answers[] = {{7, {}}, {7, wonBody}, {0, {0, 4, 'g'}}, {0, wonBody}};
    testsupport::LogCapture log;
    for (const Answer& a : answers)
        testsupport::deliverReply(dispatcher, cmd::kSpinHelpGift, a.error, a.body);
    // One log line for each answer shows that all four were dropped for this reason and not
    // overlooked.
    EXPECT_EQ(log.count("help-gift spin answer with no spin asked, dropped"), 4u);
    EXPECT_EQ(friendly->getFriendlyPoint(), 100);
    EXPECT_EQ(me()->getGold(), gold);
    EXPECT_FALSE(friendly->getSpinedItem()->isValid());

    pressSpin();
    step(1.3f);
    ASSERT_TRUE(wheel()->isSpinSent());
    // The price is taken once, 100 - 25 = 75, and the refusal gives it back once. If the settled
    // spin were refunded again, the points would reach 125.
    EXPECT_EQ(friendly->getFriendlyPoint(), 75);
    testsupport::deliverReply(dispatcher, cmd::kSpinHelpGift, 7);
    EXPECT_EQ(friendly->getFriendlyPoint(), 100);
    testsupport::deliverReply(dispatcher, cmd::kSpinHelpGift, 7);  // the spin is settled
    EXPECT_EQ(friendly->getFriendlyPoint(), 100);
    dispatcher.removeClientListener(friendly);
}

TEST_F(FriendlySpinTest, AWonGiftOfAnUnusableItemIdGrantsNothing) {
    friendly->sendSpin();
    // The id contains a path part, so it is refused as an item id: no won item is recorded and
    // nothing enters the inventory under that name.
    receiveWon("../gold", 40);
    EXPECT_FALSE(friendly->getSpinedItem()->isValid());
    EXPECT_EQ(dataMgr->getNumItemInventory("../gold"), 0);
}

TEST_F(FriendlySpinTest, WithTooFewPointsTheWheelStaysIdle) {
    tenGifts();
    // One point below the price: the press must neither start the light nor take what is there.
    friendly->setFriendlyPoint(24);
    pressSpin();
    EXPECT_EQ(wheel()->getStatus(), SpinCircle::kIdle);
    EXPECT_FALSE(wheel()->isUpdating());
    EXPECT_EQ(friendly->getFriendlyPoint(), 24);
}

TEST_F(FriendlySpinTest, ASpinSendsOneRequestSlowsDownAndRestsOnTheWonGift) {
    tenGifts();
    // Exactly the price, which must be enough and leaves 0. A second charge could not go
    // unnoticed.
    friendly->setFriendlyPoint(25);
    const size_t before = sent();
    pressSpin();
    EXPECT_EQ(wheel()->getStatus(), SpinCircle::kSpinning);
    EXPECT_EQ(wheel()->getCurrentSlot(), SpinCircle::kStartSlot);
    EXPECT_EQ(friendly->getFriendlyPoint(), 0);
    pressSpin();  // a second press while spinning does nothing
    EXPECT_EQ(friendly->getFriendlyPoint(), 0);

    // The request waits for the light to run a while: at 1.1 seconds it has not left, at 1.3 it
    // has. Two seconds later there is still just one packet, so waiting for the answer does not
    // repeat it.
    step(1.1f);
    EXPECT_FALSE(wheel()->isSpinSent());
    EXPECT_EQ(sent(), before);
    step(0.2f);
    EXPECT_TRUE(wheel()->isSpinSent());
    step(2.0f);
    EXPECT_EQ(sent(), before + 1);

    // Bring the light to slot 4, then the result (slot 7) arrives: d = 3.
    while (wheel()->getCurrentSlot() != 4) nextSlot();
    // The answer is given at a known slot because the braking depends on the distance left to the
    // won gift.
    receiveWon("crop_corn", 6);
    EXPECT_EQ(wheel()->getStatus(), SpinCircle::kStopping);
    // From slot 4 to slot 7 are 3 steps. The divisor is 13, those 3 and ten more, and there are
    // ten gifts on the wheel, so the light does not stop abruptly at a close gift.
    EXPECT_DOUBLE_EQ(wheel()->getDeceleration(), 1.15 / 13);
    EXPECT_FALSE(wheel()->getSpinButton()->getVisible());

    // A tap while the wheel slows down collects nothing.
    spin->onTouchEnded(nullptr, nullptr);
    // The won item is still recorded, so the early tap did not collect it.
    EXPECT_TRUE(friendly->getSpinedItem()->isValid());

    int changes = 0;
    double slowest = SpinCircle::kSpinSpeed;
    // The limit of 100 changes turns a wheel that never stops into a failed check instead of an
    // endless loop.
    while (wheel()->getStatus() == SpinCircle::kStopping && changes < 100) {
        nextSlot();
        ++changes;
        // The lowest speed seen is kept, to check afterwards that braking never went under
        // kMinSpeed, where the light could stall before its slot.
        slowest = std::min(slowest, wheel()->getSpeed());
    }
    EXPECT_EQ(wheel()->getStatus(), SpinCircle::kAtRest);
    EXPECT_EQ(wheel()->getCurrentSlot(), 7);
    EXPECT_GE(changes, SpinCircle::kMinStopSteps);
    EXPECT_GE(slowest, SpinCircle::kMinSpeed);
    EXPECT_FALSE(wheel()->isUpdating());

    // The result picture is not up at the moment of rest, so the test gives it half a second.
    step(0.5f);
    EXPECT_TRUE(wheel()->getResultImage()->isVisible());
    EXPECT_EQ(wheel()->getResultImage()->getLbNumber()->getString(), "x6");
    EXPECT_LT(wheel()->getResultImage()->getLbNumber()->getPositionY(),
              -0.5f * wheel()->getResultImage()->getHeight());

    // The same tap as before, now at rest: it collects, clears the won item, hides the result and
    // makes the wheel idle.
    spin->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(wheel()->getStatus(), SpinCircle::kIdle);
    EXPECT_FALSE(friendly->getSpinedItem()->isValid());
    EXPECT_FALSE(wheel()->getResultImage()->isVisible());
    effMgr->updateTime(0);  // the game loop starts the queued flight
    step(3.0f);             // it arrives and the spin button returns
    EXPECT_TRUE(wheel()->getSpinButton()->getVisible());
}

TEST_F(FriendlySpinTest, AWonGiftOnNoSlotOrAShortListStillBringsTheWheelToRest) {
    // Three gifts for the wheel, and later a won id that none of them has, so there is no matching
    // slot to stop on. The wheel must still end its run, or the player could not spin again.
    receiveGifts({{"gold", 10}, {"ruby", 2}, {"exp", 3}});
    friendly->setFriendlyPoint(50);
    pressSpin();
    step(1.5f);
    receiveWon("crop_unknown", 1);
    step(10.0f);
    EXPECT_EQ(wheel()->getStatus(), SpinCircle::kAtRest);
    EXPECT_FALSE(wheel()->isUpdating());
}

TEST_F(FriendlySpinTest, ShowingTheScreenAgainWhileSpinningResetsTheWheelAndALateResultStillRests) {
    tenGifts();
    friendly->setFriendlyPoint(25);
    pressSpin();
    step(1.5f);  // the request is out
    // Showing the screen resets the wheel to idle, but the spin already sent stays open. Its late
    // answer is therefore accepted and brings the wheel to rest on a result.
    spin->hide();
    spin->show();
    EXPECT_EQ(wheel()->getStatus(), SpinCircle::kIdle);
    EXPECT_FALSE(wheel()->isUpdating());

    receiveWon("gold", 100);
    step(10.0f);
    EXPECT_EQ(wheel()->getStatus(), SpinCircle::kAtRest);
}

TEST_F(FriendlySpinTest, ShowingTheScreenAgainBeforeTheRequestLeavesGivesThePointsBack) {
    tenGifts();
    friendly->setFriendlyPoint(30);
    const size_t before = sent();
    pressSpin();
    // Half a second is before the request leaves, so the server knows nothing of this spin and the
    // points can be returned: 30 to 5 and back to 30.
    step(0.5f);
    ASSERT_FALSE(wheel()->isSpinSent());
    EXPECT_EQ(friendly->getFriendlyPoint(), 5);
    spin->show();
    EXPECT_EQ(friendly->getFriendlyPoint(), 30);
    EXPECT_EQ(wheel()->getStatus(), SpinCircle::kIdle);
    // Long past the time at which the request would have left; the packet count proves that the
    // abandoned spin does not send it after all.
    step(2.0f);
    EXPECT_EQ(sent(), before);
    EXPECT_EQ(spin->getPointLabel()->getString(), "30");
}

TEST_F(FriendlySpinTest, AWheelWithoutAScreenKeepsItsSpinButtonAndFreesIt) {
    // Leak detection fails the test program if the button outlived the wheel.
    eng::RefPtr<SpinCircle> loose(new SpinCircle(nullptr));
    ASSERT_NE(loose->getSpinButton(), nullptr);
    // Without a screen the button's picture hangs from the wheel itself.
    EXPECT_EQ(loose->getSpinButton()->getImage()->getParent(), loose.get());
    // Must work with no screen to ask, and leaves the button enabled.
    loose->checkSpin();
    EXPECT_TRUE(loose->getSpinButton()->isEnable());
}

class GiftImageTest : public HudTest {};

TEST_F(GiftImageTest, ThePictureShrinksIntoTheSlotOnlyWhenItExceedsItBothWays) {
    // The slot frame gives the box, 40 by 40, that pictures are fitted into.
    guitest::addFrame("helpGift/slot3.png", 40, 40);
    guitest::addFrame("tall.png", 80, 120);
    guitest::addFrame("wide.png", 80, 40);
    guitest::addFrame("small.png", 40, 40);
    struct Case {
        const char* frame;
        float scale;
    } cases[] = {{"tall.png", 1.0f / 3}, {"wide.png", 1.0f}, {"small.png", 1.0f}};
    for (const Case& c : cases) {
        auto* gift = new GiftImage(c.frame, 2);
        scene->addChild(gift);
        gift->toDefaultSize();
        EXPECT_FLOAT_EQ(gift->getSprite()->getScale(), c.scale) << c.frame;
        // The count is placed by the width after fitting, so it follows the picture as drawn.
        EXPECT_FLOAT_EQ(gift->getLbNumber()->getPositionX(), gift->getWidth() * 0.35f) << c.frame;
    }

    auto* half = new GiftImage("small.png", 0);
    scene->addChild(half);
    EXPECT_TRUE(half->getLbNumber()->isVisible());  // x0 shows
    // Halves the box as well as the picture: 40 becomes 20, and the later fit uses that smaller
    // box.
    half->scaleDefault(0.5f);
    half->toDefaultSize();
    EXPECT_FLOAT_EQ(half->getWidth(), 20.0f);
    // A swapped frame keeps the shrink until the next fit, which still ends inside the box.
    half->replaceTexture("tall.png", 1);
    // 80 wide at the kept scale of 0.5. A count of one is hidden for this gift, while the count of
    // 0 above was shown.
    EXPECT_FLOAT_EQ(half->getWidth(), 40.0f);
    EXPECT_FALSE(half->getLbNumber()->isVisible());
    half->toDefaultSize();
    // At half scale the picture is 40 by 60 and the box 20 by 20, so fitting ends at about 13.3 by
    // 20. The small margin allows for rounding.
    EXPECT_LE(half->getWidth(), 20.0f + 1e-4f);
    EXPECT_LE(half->getHeight(), 20.0f + 1e-4f);
}

}  // namespace
