// Decorations on the map: buying and placing them (from the shop or the store), moving and rotating
// them, storing and selling them, their products (icons, collection, a full storage), the effects a
// placement starts and a store undoes (rainbow count, falling requests, production), and the special
// kinds with creatures, extra animations, a select movement or a picture of their own when rotated.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DecoFixture.h"
#include "Game/Deco/DecoEffectObject.h"
#include "Game/Deco/FallingView.h"
#include "Game/MapLayer.h"
#include "Game/MapObject.h"
#include "Game/Product.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/packet/CommandId.h"
#include "support/ServerRequests.h"

namespace {

using decotest::Bytes;
using decotest::DecoTest;
using decotest::kNow;
using decotest::WireWriter;

// Runs decorations through the farm world, the decoration manager, the map layer and the connected
// client, then compares what each of them holds afterwards. The helper loaded puts a decoration
// down by the farm-load path, so its effect state exists before a test holds, taps, rotates or
// stores it. Taps and stores go out as requests, deliver plays the server's answer, and frames
// lets products appear after game->currentTime has been moved by hand. Checks that nothing was
// sent come after settle, because a request reaches the server some time after the call that sent
// it.
class DecoItemTest : public DecoTest {
  protected:
    // A decoration placed by the farm load at (x, y).
    DecoItem* loaded(const std::string& type, int x, int y, int autoId, long long start = 0) {
        // A start of 0 is handed over as an entry for this id, not left out of the map. The tests
        // that use the default expect no product to be waiting, so 0 must not be counted as a time
        // long past.
        load({record(type, x, y, autoId)}, {{autoId, start}});
        // Null when the tile holds nothing or a model that is no DecoItem, so a record the load
        // did not place shows up here.
        return decoAt(static_cast<float>(x), static_cast<float>(y));
    }
    // The product icon children, by tag.
    std::vector<int> productTags(DecoItem* deco) const {
        // Creatures and added animations are children of the decoration too; the cast keeps them
        // out of the list.
        std::vector<int> tags;
        for (eng::Node* child : deco->getChildren())
            if (dynamic_cast<Product*>(child)) tags.push_back(child->getTag());
        // Sorted so that a comparison does not depend on the order in which the icons were
        // attached.
        std::sort(tags.begin(), tags.end());
        return tags;
    }
    // The map-sprite table with extra rows for kinds of the tests' own.
    static std::string spritesWith(const std::vector<std::string>& names) {
        // Always reads the shipped table, even when a test has pointed the file utilities
        // somewhere else.
        const char* assets = std::getenv("FARM_ASSETS");
        std::ifstream in(std::string(assets ? assets : FARM_TEST_ASSETS) + "/common/config/spritesMap.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        std::string rows;
        for (const std::string& name : names)
            rows += "  { \"Name\": \"" + name + "\", \"Path\": \"game/deco/" + name +
                    ".png\", \"SpriteType\": 0, \"TileWidth\": 1, \"TileHeight\": 1, \"OffsetX\": 0.5, "
                    "\"OffsetY\": 0 },\n";
        // The new rows go in right behind the opening bracket and its line break, hence the 2.
        // Each row ends in a comma, so the table must already have a row of its own to follow
        // them.
        json.insert(json.find('[') + 2, rows);
        return json;
    }
};

TEST_F(DecoItemTest, BoughtOrTakenFromTheStoreAPlacementIsCountedOnceAndReported) {
    struct Case {
        const char* what;
        bool fromServer;
        int storedBefore;
        int storedAfter;
    };
    // A shop placement uses up a stored one first: 2 stored become 1. With none stored the count
    // stays at 0 instead of going below it. A placement reported by the server leaves the store as
    // it was.
    const Case cases[] = {
        {"from the shop with 2 stored", false, 2, 1},
        {"from the shop, none stored", false, 0, 0},
        {"reported by the server", true, 2, 2},
    };
    for (const Case& c : cases) {
        // Map counts start from zero again, so the expected count of 1 holds for every case.
        mgr->clearData();
        mgr->setItemStoreCount("deco_bench", c.storedBefore);
        // Read after the store count is set, because stored ones are part of the price as well.
        const int priceBefore = mgr->getPriceItem("deco_bench");
        Model* bench = world->createModel(ModelKind::Deco, "deco_bench");
        ASSERT_NE(bench, nullptr);
        bench->setPosLogic(eng::Point(5, 5));
        bench->setPostionFromLogicPos(eng::Point(5, 5));
        ASSERT_TRUE(world->addModel(bench));
        mgr->addDecoToMap(bench, kNow, "deco_bench", c.fromServer);
        EXPECT_EQ(mgr->getCountInStore("deco_bench"), c.storedAfter) << c.what;
        EXPECT_EQ(mgr->getCountOfItemOnMap("deco_bench"), 1) << c.what;
        // The price grows by 10 for each one owned, stored or placed. From 2 stored to 1 stored
        // plus 1 placed is (1 - 2 + 1) * 10 = 0; with none stored it is (0 - 0 + 1) * 10 = 10.
        EXPECT_EQ(mgr->getPriceItem("deco_bench"), priceBefore + (c.storedAfter - c.storedBefore + 1) * 10)
            << c.what;
        // Frees tile (5, 5) for the next case.
        world->removeModel(bench);
    }
    // The purchase itself is the world's placement request for a type-6 object.
    testsupport::clearRequests(server);
    // This one is never added to the world: sendPlaceObject needs only the type, tile and rotation
    // of the model.
    Model* bought = world->createModel(ModelKind::Deco, "deco_flower_red");
    bought->setPosLogic(eng::Point(7, 3));
    world->sendPlaceObject(bought, false);
    EXPECT_EQ(sent(cmd::kPlaceObject)[0],
              WireWriter().u8(6).text("deco_flower_red").i32(7).i32(3).u8(0).bytes());
}

TEST_F(DecoItemTest, MovingAndRotatingReportTheTileAndTheTurnOfTheDecoration) {
    DecoItem* cart = loaded("deco_wheat_cart", 6, 6, 31);
    ASSERT_NE(cart, nullptr);
    EXPECT_TRUE(cart->canRotate());
    EXPECT_TRUE(cart->canMoveByControl());
    world->holdModel(cart);
    cart->setPosLogic(eng::Point(9, 6));
    // The target is the tile set on the model, not the point passed here: the request below says
    // (9, 6) although the argument is a default point.
    world->moveModel(eng::Point(), cart);
    EXPECT_EQ(sent(cmd::kMoveObject)[0], WireWriter().u8(6).i32(31).i32(9).i32(6).u8(0).bytes());
    EXPECT_EQ(decoAt(9, 6), cart);
    EXPECT_EQ(decoAt(6, 6), nullptr);

    world->holdModel(cart);
    ASSERT_TRUE(world->rotateModel(cart, true));
    EXPECT_TRUE(cart->getSprite()->getImage()->isFlipX()) << "a still decoration is mirrored";
    world->moveModel(eng::Point(), cart);
    // Waits for two move requests and takes the second. The tile is unchanged, and the turn
    // travels in the last byte.
    EXPECT_EQ(sent(cmd::kMoveObject, 2)[1], WireWriter().u8(6).i32(31).i32(9).i32(6).u8(1).bytes());
    EXPECT_TRUE(cart->isRotated());

    // The animated windmill flips its animation instead.
    DecoItem* mill = loaded("deco_windmill", 12, 12, 32);
    ASSERT_NE(mill, nullptr);
    ASSERT_NE(mill->getAnimation(), nullptr);
    // With no still picture there is nothing to mirror, so code that turns a decoration has to
    // check which of the two it has.
    EXPECT_EQ(mill->getSprite(), nullptr);
    mill->rotate(false);
    EXPECT_TRUE(mill->getAnimation()->isFlipY());
    // Turning a pooled decoration back clears its rotation and its icons.
    cart->clean();
    EXPECT_FALSE(cart->isRotated());
    EXPECT_FALSE(cart->getSprite()->getImage()->isFlipX());
}

TEST_F(DecoItemTest, StoringMovesOneBackTellsTheServerAndUndoesTheEffect) {
    DecoItem* first = loaded("deco_fountain", 2, 2, 41);
    DecoItem* second = loaded("deco_fountain", 5, 2, 42);
    DecoItem* maple = loaded("deco_maple", 8, 2, 43);
    DecoItem* cart = loaded("deco_wheat_cart", 11, 2, 44);
    ASSERT_TRUE(first && second && maple && cart);
    MapLayer* map = world->getMapLayer();
    // The two fountains make the rainbow count 2, and the maple alone asks for falling leaves.
    // These are the numbers the table below counts down from.
    EXPECT_EQ(mgr->getNumDecoCauVong(), 2);
    EXPECT_EQ(map->getFallingCount("leaf"), 1);
    ASSERT_NE(map->getFallingView(), nullptr);
    EXPECT_EQ(map->getFallingView()->getCountTotal(), 1);

    struct Case {
        DecoItem* deco;
        const char* type;
        int autoId;
        int rainbows;
        int falling;
    };
    // The cases build on each other, so their order matters: the rainbow count goes 2, 1, 1, 0, 0
    // and the leaf requests 1, 1, 1, 1, 0.
    const Case cases[] = {
        {first, "deco_fountain", 41, 1, 1},
        {cart, "deco_wheat_cart", 44, 1, 1},  // production leaves the rainbow alone
        {second, "deco_fountain", 42, 0, 1},
        {maple, "deco_maple", 43, 0, 0},
    };
    size_t stores = 0;
    for (const Case& c : cases) {
        // Tile and counts are taken before the store, since the checks afterwards compare with the
        // state it changes.
        const eng::Point tile = c.deco->getPosLogic();
        const int onMap = mgr->getCountOfItemOnMap(c.type);
        const int stored = mgr->getCountInStore(c.type);
        world->holdModel(c.deco);
        // Made the controlled model on purpose, so that the null check below proves the store let
        // go of it.
        world->setCurControlModel(c.deco);
        mgr->storeItem(c.deco);
        // Waits until one more store request than before has arrived, then looks at the newest.
        EXPECT_EQ(sent(cmd::kStoreDeco, ++stores).back(), WireWriter().i32(c.autoId).bytes()) << c.type;
        EXPECT_EQ(at(tile.x, tile.y), nullptr) << c.type;
        EXPECT_EQ(std::count(world->getModels().begin(), world->getModels().end(), c.deco), 0) << c.type;
        EXPECT_EQ(mgr->getCountOfItemOnMap(c.type), onMap - 1) << c.type;
        EXPECT_EQ(mgr->getCountInStore(c.type), stored + 1) << c.type;
        EXPECT_EQ(mgr->getDecoEffObjByModel(c.deco), nullptr) << c.type;
        EXPECT_EQ(world->getCurControlModel(), nullptr);
        EXPECT_EQ(mgr->getNumDecoCauVong(), c.rainbows) << c.type;
        EXPECT_EQ(map->getFallingCount("leaf"), c.falling) << c.type;
    }
    EXPECT_EQ(map->getFallingView()->getCountTotal(), 0) << "no spawning once the last one is stored";
    // A hidden decoration (outside the open land) is not stored.
    DecoItem* hidden = loaded("deco_bench", 14, 14, 45);
    hidden->setVisible(false);
    mgr->storeItem(hidden);
    settle();
    // Still the four requests of the loop above.
    EXPECT_EQ(server.requestsFor(cmd::kStoreDeco).size(), stores);
    EXPECT_EQ(decoAt(14, 14), hidden);
}

TEST_F(DecoItemTest, ADecorationWithAProductWaitingIsStoredOnlyOnceCollected) {
    // One product takes 3600 s, so 3700 s give one product and 100 s of the next period.
    DecoItem* cart = loaded("deco_wheat_cart", 6, 6, 51, kNow - 3700);
    ASSERT_EQ(cart->getNumProductShown(), 1);
    world->holdModel(cart);
    // The refused store leaves the cart held, with its product and its map count, and shows a text
    // instead.
    mgr->storeItem(cart);
    EXPECT_TRUE(guiMgr->textInfo->isVisible());
    EXPECT_EQ(mgr->getCountOfItemOnMap("deco_wheat_cart"), 1);
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kStoreDeco).empty());
    world->moveModel(eng::Point(), cart);  // dropped back where it stood
    guiMgr->textInfo->hide();

    cart->doSelected(nullptr);
    // The request names the decoration by auto id but the reply names a tile, so the cart has to
    // stand on (6, 6) again before this arrives.
    deliver(cmd::kCollectProductDeco, 0, WireWriter().text("crop_wheat").i32(6).i32(6).bytes());
    world->holdModel(cart);
    mgr->storeItem(cart);
    EXPECT_EQ(sent(cmd::kStoreDeco)[0], WireWriter().i32(51).bytes());
    EXPECT_EQ(mgr->getCountInStore("deco_wheat_cart"), 1);
}

TEST_F(DecoItemTest, ProductsShowAsTaggedIconsAndATapCollectsTheNewest) {
    // 7300 s are two periods of 3600 s and 100 s of the third. Icons are tagged from 912 upward in
    // the order they came.
    DecoItem* cart = loaded("deco_wheat_cart", 6, 6, 61, kNow - 7300);
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(productTags(cart), (std::vector<int>{912, 913}));
    auto* first = dynamic_cast<Product*>(cart->getChildByTag(912));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->getGlow(), nullptr) << "the first icon is the enlarged one";
    // The running period was 100 s in: the third product comes the first second after it ends.
    game->currentTime = kNow + 3500;
    // Products are counted while frames run, not when the clock is set. The third period began at
    // kNow - 100, so at kNow + 3500 it is exactly 3600 s old and does not count yet.
    frames(2);
    EXPECT_EQ(cart->getNumProductShown(), 2);
    game->currentTime = kNow + 3501;
    frames(2);
    EXPECT_EQ(productTags(cart), (std::vector<int>{912, 913, 914}));
    game->currentTime = kNow + 99999;
    frames(2);
    EXPECT_EQ(cart->getNumProductShown(), 3) << "at most three wait";

    cart->doSelected(nullptr);
    EXPECT_EQ(sent(cmd::kCollectProductDeco)[0], WireWriter().i32(61).bytes());
    cart->doSelected(nullptr);  // untouchable until the reply: no second request
    deliver(cmd::kCollectProductDeco, 0, WireWriter().text("crop_wheat").i32(6).i32(6).bytes());
    settle();
    EXPECT_EQ(server.requestsFor(cmd::kCollectProductDeco).size(), 1u);
    EXPECT_EQ(productTags(cart), (std::vector<int>{912, 913}));
    // Counting from the moment the third product came would fill the freed place again at once, as
    // more than 96000 s have passed since then.
    EXPECT_EQ(mgr->getDecoEffObjByModel(cart)->getStartTime(), kNow + 99999)
        << "a full one restarts its clock";

    // A full storage: the floating text, no request.
    dataMgr->addItemInventory("crop_corn", dataMgr->getInventory()->getCapacitySiloStorage(), false);
    testsupport::clearRequests(server);
    cart->doSelected(nullptr);
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kCollectProductDeco).empty());
    // No reply will come to free the decoration, so a refused tap must not lock it.
    EXPECT_TRUE(cart->isTouchable());
    // Pooling takes every icon away.
    cart->clean();
    EXPECT_TRUE(productTags(cart).empty());
    EXPECT_EQ(cart->getDecoEffObj(), nullptr);
}

TEST_F(DecoItemTest, SpecialKindsGetTheirCreaturesAnimationsAndPictures) {
    // The first row names the columns and the second their types. The carpet is 2 by 3 tiles so
    // that a turn shows in its area, and only the windmill has useAnimation set.
    const std::string kinds =
        "id,width,height,gold,ruby,ticket_blue,ticket_green,ticket_purple,ticket_orange,ticket_animal_1,"
        "ticket_animal_2,priceIncrease,level,useAnimation,iconShop,onShop,priority,isFloor\n"
        "string,int,int,int,int,int,int,int,int,int,int,int,int,int,string,int,int,int\n"
        "deco_tham_hong_1,2,3,10,0,0,0,0,0,0,0,0,1,0,,1,1,0\n"
        "deco_hoa_buom,1,1,10,0,0,0,0,0,0,0,0,1,0,,1,1,0\n"
        "deco_hang_lon_rung,1,1,10,0,0,0,0,0,0,0,0,1,0,,1,1,0\n"
        "deco_big_deco_dragon_ball_7,1,1,10,0,0,0,0,0,0,0,0,1,0,,1,1,0\n"
        "deco_statue_ticket,1,1,10,0,0,0,0,0,0,0,0,1,0,,1,1,0\n"
        "deco_windmill,2,2,10,0,0,0,0,0,0,0,0,1,1,,1,1,0\n"
        "deco_flower_red,1,1,10,0,0,0,0,0,0,0,0,1,0,,1,1,0\n";
    // Must come before any decoration is loaded: it reads the configuration again and replaces the
    // decoration manager that mgr points to.
    useTables({{"decorations.csv", kinds},
               {"spritesMap.json", spritesWith({"deco_tham_hong_1", "deco_hoa_buom", "deco_hang_lon_rung",
                                                "deco_big_deco_dragon_ball_7"})},
               {"deco_effect.csv",
                "id,typeEffect,time,reward,maxItem,maxPrice\nstring,int,int,string,int,int\n"
                "deco_statue_ticket,5,0,,0,0\ndeco_windmill,3,60,crop_wheat,3,0\n"},
               {"deco_ani_add.csv", "id,ani\nstring,string\ndeco_flower_red,butterfly_1\n"}});

    DecoItem* carpet = loaded("deco_tham_hong_1", 2, 2, 71);
    ASSERT_NE(carpet, nullptr);
    EXPECT_EQ(carpet->getArea(), eng::Size(2, 3));
    carpet->rotate(false);
    // Width and height change places with the turn, so the tiles the carpet covers change as well;
    // a second turn brings back 2 by 3.
    EXPECT_EQ(carpet->getArea(), eng::Size(3, 2));
    EXPECT_FALSE(carpet->getSprite()->getImage()->isFlipX()) << "its rotated look is a picture of its own";
    carpet->rotate(false);
    EXPECT_EQ(carpet->getArea(), eng::Size(2, 3));

    DecoItem* flowers = loaded("deco_hoa_buom", 8, 2, 72);
    ASSERT_NE(flowers, nullptr);
    EXPECT_EQ(flowers->getListCreature().size(), 5u);
    DecoItem* hill = loaded("deco_hang_lon_rung", 10, 2, 73);
    ASSERT_NE(hill, nullptr);
    EXPECT_EQ(hill->getListCreature().size(), 1u);
    EXPECT_EQ(hill->getListCreature()[0]->getParent(), hill);
    hill->clean();
    EXPECT_TRUE(hill->getListCreature().empty());

    DecoItem* ball = loaded("deco_big_deco_dragon_ball_7", 12, 2, 74);
    ASSERT_NE(ball, nullptr);
    bool hasBall = false;
    // Its row has useAnimation 0, so an animation among the children can only be the added one.
    for (eng::Node* child : ball->getChildren()) hasBall = hasBall || dynamic_cast<QELAnimation*>(child);
    EXPECT_TRUE(hasBall) << "an id containing the dragon ball's name gets its animation";

    DecoItem* statue = loaded("deco_statue_ticket", 14, 2, 75);
    ASSERT_NE(statue, nullptr);
    ASSERT_NE(statue->getFirework(), nullptr);
    EXPECT_FLOAT_EQ(statue->getFirework()->getPositionY(), 1.5f * statue->getSprite()->getHeight());
    // Its effect row has time 0, no reward and room for 0 items.
    EXPECT_FALSE(mgr->getDecoEffObjByModel(statue)->canHarvest()) << "a firework never produces";

    DecoItem* flower = loaded("deco_flower_red", 16, 2, 76);
    size_t animations = 0;
    for (eng::Node* child : flower->getChildren()) animations += dynamic_cast<QELAnimation*>(child) ? 1 : 0;
    EXPECT_EQ(animations, 1u) << "the added animation of its kind";
    // Called a second time on the same decoration, it must not stack another butterfly on the
    // first.
    flower->addNpcEff();  // placed again from the pool: still one
    animations = 0;
    for (eng::Node* child : flower->getChildren()) animations += dynamic_cast<QELAnimation*>(child) ? 1 : 0;
    EXPECT_EQ(animations, 1u);

    // An armature with a select movement plays it on a tap and does not collect on that tap.
    DecoItem* mill = loaded("deco_windmill", 18, 6, 77, kNow - 200);
    ASSERT_NE(mill, nullptr);
    ASSERT_TRUE(mill->getDecoEffObj()->canHarvest());
    // Icons of an animated decoration follow a bone of the armature, offset by where the animation
    // sits in the decoration.
    EXPECT_EQ(mill->getPosProduct(), mill->getAnimation()->getPosition() +
                                         mill->getAnimation()->getBone("bone_product")->getCenterPointData());
    mill->doSelected(nullptr);
    EXPECT_EQ(mill->getAnimation()->getCurrentAnimationId(), "select");
    settle();
    EXPECT_TRUE(server.requestsFor(cmd::kCollectProductDeco).empty());
    EXPECT_TRUE(mill->isTouchable());
}

TEST_F(DecoItemTest, ClearingTheFarmForgetsCountsAndStatesButLeavesTheFallingRequestsToTheMap) {
    loaded("deco_maple", 3, 3, 81);
    loaded("deco_fountain", 5, 5, 82);
    DecoItem* cart = loaded("deco_wheat_cart", 8, 8, 83, kNow - 4000);
    mgr->setItemStoreCount("deco_bench", 4);
    mgr->clearData();
    EXPECT_EQ(mgr->getCountInStore("deco_bench"), 0);
    EXPECT_EQ(mgr->getCountOfItemOnMap("deco_maple"), 0);
    EXPECT_EQ(mgr->getNumDecoCauVong(), 0);
    EXPECT_TRUE(mgr->getDecoEffInModelList().empty());
    // The cart itself is still on the map, so its own link to the dropped state has to go as well
    // as the list entry.
    EXPECT_EQ(cart->getDecoEffObj(), nullptr);
    EXPECT_EQ(world->getMapLayer()->getFallingCount("leaf"), 1);
    // The leaf request belongs to the maple on the map and ends when the world removes it, not
    // when the manager forgets its counts.
    world->clean();
    EXPECT_EQ(world->getMapLayer()->getFallingCount("leaf"), 0);
}

}  // namespace
