// The decoration commands as the dispatcher receives them: the 15001 reply placing and counting a
// farm's decorations (with its refusals, short bodies, records off the map and unknown kinds) and the
// 15004 request that follows it on the own farm only; the start times of 15004; the 15003 collection
// reply and its refusal; the request bodies of 15001 and 15004.
#include <gtest/gtest.h>

#include "DecoFixture.h"
#include "Game/Deco/DecoEffectObject.h"
#include "Game/MapObject.h"
#include "Network/packet/CommandId.h"
#include "Utility/DataMgr.h"
#include "Utility/UserInfo.h"
#include "support/ServerRequests.h"

namespace {

using decotest::Bytes;
using decotest::DecoTest;
using decotest::kNow;
using decotest::WireWriter;

// Builds reply bodies byte by byte and hands them to the dispatcher, then checks the world, the
// manager's counts and the requests that follow. decoBody writes the two counted lists of a farm
// reply and farmBody fills them with one mixed farm that several tests share or cut short. A reply
// is delivered after the matching request has been sent or marked as expected. Start times and
// collections work on the effect state made when the decoration was placed, so those tests load
// their decorations first.
class DecoProtocol : public DecoTest {
  protected:
    // A 15001 body: stored (type, count) then placed (type, auto id, x, y, rotated).
    struct Placed {
        const char* type;
        int autoId, x, y, rotated;
    };
    // Each list is led by its own 16-bit count, so an empty list still takes up two bytes.
    static Bytes decoBody(const std::vector<std::pair<const char*, int>>& stored,
                          const std::vector<Placed>& placed) {
        WireWriter w;
        w.i16(static_cast<int>(stored.size()));
        for (const auto& [type, count] : stored) w.text(type).i16(count);
        w.i16(static_cast<int>(placed.size()));
        for (const Placed& p : placed) w.text(p.type).i32(p.autoId).i32(p.x).i32(p.y).u8(p.rotated);
        return w.bytes();
    }
    static Bytes farmBody() {
        return decoBody({{"deco_bench", 2}, {"deco_unknown", 5}, {"deco_wheat_cart", 1}},
                        {{"deco_fence_wood", 11, 3, 3, 0},
                         {"deco_fence_wood", 12, 3, 4, 0},
                         {"deco_wheat_cart", 13, 6, 6, 1},
                         {"deco_fountain", 14, 10, 10, 0},
                         {"deco_bench", 15, 40, 40, 0},  // off the map
                         {"deco_unknown", 16, 8, 8, 0}});
    }
    // Type 6 is the number the place and move requests use as well. Fences carry it too, so they
    // are counted here.
    size_t decorationsInWorld() const {
        size_t n = 0;
        for (Model* m : world->getModels()) n += m->getType() == 6 ? 1 : 0;
        return n;
    }
};

TEST_F(DecoProtocol, AFarmReplyPlacesCountsAndAsksForTheStartTimesOnTheOwnFarm) {
    mgr->sendRequestGetData();
    EXPECT_EQ(sent(cmd::kGetDecoData)[0], Bytes{});
    // Cleared first, so that the check below shows the reply itself set it.
    mgr->setChangedCountInShop(false);
    deliver(cmd::kGetDecoData, 0, farmBody());

    DecoFence* lower = fenceAt(3, 3);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->getAutoId(), 11);
    EXPECT_TRUE(lower->getLeftLink()->isVisible()) << "the fences were linked as they were placed";
    DecoItem* cart = decoAt(6, 6);
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->getAutoId(), 13);
    EXPECT_TRUE(cart->isRotated());
    EXPECT_FALSE(cart->isRotating()) << "the loaded rotation is the saved one";
    EXPECT_EQ(cart->getArea(), eng::Size(2, 2));
    ASSERT_NE(mgr->getDecoEffObjByModel(cart), nullptr);
    // The fixture's clock stands at kNow, and the farm reply carries no start times.
    EXPECT_EQ(mgr->getDecoEffObjByModel(cart)->getStartTime(), kNow) << "no start yet: now";
    EXPECT_EQ(mgr->getNumDecoCauVong(), 1) << "the fountain is a rainbow decoration";
    // The record off the map never reached the world or the counts; the unknown kind holds its tile.
    EXPECT_EQ(decorationsInWorld(), 4u);
    EXPECT_EQ(mgr->getCountOfItemOnMap("deco_bench"), 0);
    EXPECT_EQ(world->getModelByPosLogic(eng::Point(40, 40), false), nullptr);
    EXPECT_EQ(world->getOccupancy(false).count(world->getKey(eng::Point(8, 8))), 1u);
    // Store counts are set from the reply; map counts from the placements, not taken from the store.
    EXPECT_EQ(mgr->getCountInStore("deco_bench"), 2);
    EXPECT_EQ(mgr->getCountInStore("deco_wheat_cart"), 1);
    // One cart is stored and one stands on the map; neither number is reduced by the other.
    EXPECT_EQ(mgr->getCountOfItemOnMap("deco_wheat_cart"), 1);
    EXPECT_EQ(mgr->getCountOfItemOnMap("deco_fence_wood"), 2);
    EXPECT_TRUE(mgr->isChangedCountInShop());
    EXPECT_EQ(sent(cmd::kGetDynamicDataDeco)[0], WireWriter().i32(1).bytes());
}

TEST_F(DecoProtocol, RefusedShortAndEmptyFarmRepliesPlaceNothing) {
    const Bytes whole = farmBody();
    struct Case {
        const char* what;
        int error;
        Bytes body;
        size_t placed;
        bool asksStartTimes;
    };
    // A body is taken whole or not at all. Cutting 3 bytes removes the last record's rotation and
    // part of its y, and the five complete records before it are not placed either. Nine bytes end
    // inside the first stored name. Missing or negative counts are valid empty lists, so the start
    // times are still asked for.
    const Case cases[] = {
        {"refused", 1, whole, 0, false},
        {"cut inside the last record", 0, Bytes(whole.begin(), whole.end() - 3), 0, false},
        {"cut inside the stored list", 0, Bytes(whole.begin(), whole.begin() + 9), 0, false},
        {"a count the body cannot hold", 0, WireWriter().i16(0).i16(500).text("deco_bench").bytes(), 0,
         false},
        {"no body: empty lists", 0, Bytes{}, 0, true},
        {"negative counts: empty lists", 0, WireWriter().i16(-3).i16(-1).bytes(), 0, true},
        {"no stored, three placed", 0,
         decoBody({},
                  {{"deco_bench", 1, 2, 2, 0}, {"deco_flower_red", 2, 4, 2, 0}, {"deco_maple", 3, 5, 2, 0}}),
         3, true},
    };
    for (const Case& c : cases) {
        world->clean();
        mgr->sendRequestGetData();
        // farmBody would set this to 2, so a 9 afterwards shows that a rejected reply did not get
        // as far as the store counts.
        mgr->setItemStoreCount("deco_bench", 9);
        // Drops the start-time request of the case before, which would otherwise be taken for this
        // one's.
        testsupport::clearRequests(server);
        deliver(cmd::kGetDecoData, c.error, c.body);
        settle();
        EXPECT_EQ(decorationsInWorld(), c.placed) << c.what;
        // The last case places a bench and the store still says 9: a loaded decoration is not
        // taken out of the store.
        EXPECT_EQ(mgr->getCountInStore("deco_bench"), 9) << c.what << ": nothing stored came with it";
        EXPECT_EQ(!server.requestsFor(cmd::kGetDynamicDataDeco).empty(), c.asksStartTimes) << c.what;
    }
}

TEST_F(DecoProtocol, AVisitedFarmsDecorationsArriveTheSameWayWithoutTheStartTimes) {
    // The two user ids must differ, as the visited player has to be somebody other than the own
    // one.
    UserInfo visited;
    visited.setUId(200);
    dataMgr->getMyInfo()->setUId(100);
    dataMgr->showVisitedPlayer(std::make_unique<UserInfo>(visited));
    game->askLoadList(cmd::kGetDecoData);  // as the visit's request does
    deliver(cmd::kGetDecoData, 0, farmBody());
    settle();
    // Goes back only after the reply was handled and settle has run, so the whole reply is treated
    // as a visited farm's.
    dataMgr->showOwnFarm();
    EXPECT_NE(decoAt(6, 6), nullptr);
    EXPECT_EQ(mgr->getCountOfItemOnMap("deco_wheat_cart"), 1);
    EXPECT_TRUE(server.requestsFor(cmd::kGetDynamicDataDeco).empty());
}

TEST_F(DecoProtocol, StartTimesRecountTheProductsOfTheMatchingDecorations) {
    load({record("deco_wheat_cart", 6, 6, 13), record("deco_maple", 9, 9, 21)});
    DecoItem* cart = decoAt(6, 6);
    ASSERT_NE(cart, nullptr);
    // Fetched once and used for all cases: a reply changes the state in place and does not make a
    // new one.
    DecoEffectObject* state = mgr->getDecoEffObjByModel(cart);
    struct Case {
        const char* what;
        int error;
        Bytes body;
        int products;
        long long start;
    };
    // The cases run on the same state in this order. 4000 s are one product of 3600 s with 400 s
    // left over, so the start moves up to kNow - 400. 20000 s would be five products but stop at
    // 3, and a full decoration starts from now. The last case still shows the 3 of the one before
    // it.
    const Case cases[] = {
        {"refused", 1, WireWriter().i32(1).i32(13).i32(kNow - 4000).bytes(), 0, kNow},
        {"empty", 0, WireWriter().i32(0).bytes(), 0, kNow},
        {"no decoration of that id", 0, WireWriter().i32(1).i32(99).i32(kNow - 9000).bytes(), 0, kNow},
        {"short", 0, WireWriter().i32(2).i32(13).i32(kNow - 4000).bytes(), 0, kNow},
        // The first time given for an id wins.
        {"twice", 0, WireWriter().i32(2).i32(13).i32(kNow - 4000).i32(13).i32(kNow - 9000).bytes(), 1,
         kNow - 400},
        {"full", 0, WireWriter().i32(1).i32(13).i32(kNow - 20000).bytes(), 3, kNow},
        // A period starting now leaves the products already counted waiting.
        {"0 means now", 0, WireWriter().i32(1).i32(13).i32(0).bytes(), 3, kNow},
    };
    for (const Case& c : cases) {
        // Asked as the decorations' list asks for their start times when it comes.
        testsupport::expectAnswer(cmd::kGetDynamicDataDeco);
        deliver(cmd::kGetDynamicDataDeco, c.error, c.body);
        EXPECT_EQ(state->getNumProduct(), c.products) << c.what;
        EXPECT_EQ(state->getStartTime(), c.start) << c.what;
        // The icons on the map must agree with the state's count after every reply, the rejected
        // ones included.
        EXPECT_EQ(cart->getNumProductShown(), c.products) << c.what;
    }
}

TEST_F(DecoProtocol, ACollectionReplyGivesTheItemAndARefusalOnlyFreesTheDecoration) {
    // 8000 s are two products (7200 s) and 800 s of the third period.
    load({record("deco_wheat_cart", 6, 6, 13)}, {{13, kNow - 8000}});
    DecoItem* cart = decoAt(6, 6);
    ASSERT_NE(cart, nullptr);
    ASSERT_EQ(cart->getNumProductShown(), 2);
    const int wheat = dataMgr->getNumItemInventory("crop_wheat");

    cart->doSelected(nullptr);
    EXPECT_EQ(sent(cmd::kCollectProductDeco)[0], WireWriter().i32(13).bytes());
    EXPECT_FALSE(cart->isTouchable());
    // A refusal has no body and so names no tile; the decoration to free must be known from the
    // tap that sent the request.
    deliver(cmd::kCollectProductDeco, 1, Bytes{});
    EXPECT_TRUE(cart->isTouchable()) << "a refused collection frees the decoration";
    EXPECT_EQ(cart->getNumProductShown(), 2);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat);

    // The same tap works again after the refusal, and this time the reply takes one product and
    // adds one wheat.
    cart->doSelected(nullptr);
    deliver(cmd::kCollectProductDeco, 0, WireWriter().text("crop_wheat").i32(6).i32(6).bytes());
    EXPECT_TRUE(cart->isTouchable());
    EXPECT_EQ(cart->getNumProductShown(), 1);
    EXPECT_EQ(mgr->getDecoEffObjByModel(cart)->getNumProduct(), 1);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat + 1);
    // A reply for a tile without a decoration, and a short one, change nothing.
    deliver(cmd::kCollectProductDeco, 0, WireWriter().text("crop_wheat").i32(1).i32(1).bytes());
    // This body ends after the first coordinate. The cart still has a product waiting, so a reply
    // wrongly applied to it would show in both checks below.
    deliver(cmd::kCollectProductDeco, 0, WireWriter().text("crop_wheat").i32(6).bytes());
    EXPECT_EQ(cart->getNumProductShown(), 1);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), wheat + 1);
}

}  // namespace
