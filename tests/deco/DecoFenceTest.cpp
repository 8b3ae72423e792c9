// Fences: the link pieces toward the two neighbours with larger coordinates, shown only between fences
// of one kind, recomputed when fences are loaded, placed, dragged and stored; the pieces on the map
// layer beside the fence, hidden with it; and the fence's own occupancy, never the floor's.
#include <gtest/gtest.h>

#include "DecoFixture.h"
#include "Game/MapLayer.h"
#include "Game/MapObject.h"
#include "Gui/ZSprite.h"
#include "Network/packet/CommandId.h"

namespace {

using decotest::DecoTest;
using decotest::WireWriter;

constexpr const char* kWood = "deco_fence_wood";
constexpr const char* kStone = "deco_fence_stone";

class DecoFenceTest : public DecoTest {
  protected:
    struct Piece {
        const char* type;
        int x, y;
    };
    // Fences placed one by one, each as the farm load places it.
    void placeAll(const std::vector<Piece>& pieces) {
        int id = 500;
        for (const Piece& p : pieces) load({record(p.type, p.x, p.y, ++id)});
    }
    // "L" and "R" for the shown link pieces of the fence on the tile; "-" for none; "?" for no fence.
    std::string links(int x, int y) const {
        DecoFence* f = fenceAt(static_cast<float>(x), static_cast<float>(y));
        if (!f) return "?";
        std::string out;
        if (f->getLeftLink()->isVisible()) out += "L";
        if (f->getRightLink()->isVisible()) out += "R";
        return out.empty() ? "-" : out;
    }
};

TEST_F(DecoFenceTest, NeighboursOfOneKindLinkFromTheSmallerCoordinate) {
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        std::vector<std::pair<eng::Point, std::string>> expected;
    };
    const Case cases[] = {
        {"along y, lower first", {{kWood, 0, 0}, {kWood, 0, 1}}, {{{0, 0}, "L"}, {{0, 1}, "-"}}},
        {"along y, upper first", {{kWood, 0, 1}, {kWood, 0, 0}}, {{{0, 0}, "L"}, {{0, 1}, "-"}}},
        {"along x, either order", {{kWood, 1, 0}, {kWood, 0, 0}}, {{{0, 0}, "R"}, {{1, 0}, "-"}}},
        {"different kinds never link",
         {{kWood, 0, 0}, {kStone, 1, 0}, {kStone, 0, 1}},
         {{{0, 0}, "-"}, {{1, 0}, "-"}, {{0, 1}, "-"}}},
        {"a corner links both ways",
         {{kWood, 1, 0}, {kWood, 0, 1}, {kWood, 0, 0}},
         {{{0, 0}, "LR"}, {{1, 0}, "-"}, {{0, 1}, "-"}}},
        {"a row of three",
         {{kWood, 0, 0}, {kWood, 2, 0}, {kWood, 1, 0}},
         {{{0, 0}, "R"}, {{1, 0}, "R"}, {{2, 0}, "-"}}},
        {"a diagonal is no neighbour", {{kWood, 0, 0}, {kWood, 1, 1}}, {{{0, 0}, "-"}, {{1, 1}, "-"}}},
        {"a decoration between is no fence",
         {{kWood, 0, 0}, {"deco_bench", 1, 0}, {kWood, 2, 0}},
         {{{0, 0}, "-"}, {{2, 0}, "-"}}},
    };
    for (const Case& c : cases) {
        world->clean();
        mgr->clearData();
        placeAll(c.pieces);
        for (const auto& [tile, shown] : c.expected)
            EXPECT_EQ(links(static_cast<int>(tile.x), static_cast<int>(tile.y)), shown)
                << c.what << " at " << tile.x << "," << tile.y;
    }
}

TEST_F(DecoFenceTest, StoringAFenceUnlinksItsNeighboursAndTellsTheServer) {
    placeAll({{kWood, 4, 4}, {kWood, 4, 5}, {kWood, 3, 5}});
    EXPECT_EQ(links(4, 4), "L");
    EXPECT_EQ(links(3, 5), "R");
    DecoFence* middle = fenceAt(4, 5);
    const int autoId = middle->getAutoId();
    world->holdModel(middle);
    mgr->storeItem(middle);
    EXPECT_EQ(sent(cmd::kStoreDeco)[0], WireWriter().i32(autoId).bytes());
    EXPECT_EQ(links(4, 4), "-");
    EXPECT_EQ(links(3, 5), "-");
    EXPECT_EQ(links(4, 5), "?");
    EXPECT_EQ(mgr->getCountOfItemOnMap(kWood), 2);
    EXPECT_EQ(mgr->getCountInStore(kWood), 1);
    // Its pieces went with it: hidden, off the map once it left the scene.
    EXPECT_FALSE(middle->getLeftLink()->isVisible());
}

TEST_F(DecoFenceTest, DraggingRelinksAtEveryTileChangeAndPlacingLinksWhereItLands) {
    placeAll({{kWood, 0, 0}, {kWood, 0, 1}, {kWood, 1, 3}});
    DecoFence* moving = fenceAt(0, 1);
    world->holdModel(moving);
    // The drag leaves (0, 1) for (0, 2): the fence above loses its link at once.
    moving->onMoveChangeTile(eng::Point(0, 1), eng::Point(0, 2));
    moving->setPosLogic(eng::Point(0, 2));
    EXPECT_EQ(links(0, 0), "-");
    EXPECT_FALSE(moving->getLeftLink()->isVisible());
    // At (0, 3) it links with the fence to its right.
    moving->onMoveChangeTile(eng::Point(0, 2), eng::Point(0, 3));
    moving->setPosLogic(eng::Point(0, 3));
    EXPECT_TRUE(moving->getRightLink()->isVisible());
    world->moveModel(eng::Point(), moving);
    EXPECT_EQ(sent(cmd::kMoveObject)[0],
              WireWriter().u8(6).i32(moving->getAutoId()).i32(0).i32(3).u8(0).bytes());
    EXPECT_EQ(links(0, 3), "R");

    // A fence bought from the shop links when it is put on the map.
    Model* bought = world->createModel(ModelKind::Deco, kWood);
    bought->setPosLogic(eng::Point(0, -1));
    bought->setPostionFromLogicPos(eng::Point(0, -1));
    ASSERT_TRUE(world->addModel(bought));
    bought->onPlaceOnMap();
    mgr->addDecoToMap(bought, decotest::kNow, kWood, false);
    EXPECT_EQ(links(0, -1), "L");
}

TEST_F(DecoFenceTest, LinkPiecesLiveOnTheMapLayerAndHideWithTheirFence) {
    placeAll({{kStone, 6, 6}, {kStone, 7, 6}});
    DecoFence* fence = fenceAt(6, 6);
    ASSERT_NE(fence, nullptr);
    EXPECT_FALSE(fence->canRotate());
    EXPECT_FALSE(fence->isPrimerObj()) << "the floor flag of a fence row is never applied";
    EXPECT_EQ(fence->getRightLink()->getParent(), world->getMapLayer());
    EXPECT_EQ(fence->getLeftLink()->getParent(), world->getMapLayer());
    MapLayer* map = world->getMapLayer();
    // The fence's picture stands on its tile's bottom corner; each link piece stands halfway to the
    // neighbour's.
    EXPECT_EQ(fence->getRightLink()->getPosition(),
              fence->getPosition() + map->TileToPoint(eng::Point(1.5f, 1)));
    EXPECT_EQ(fence->getLeftLink()->getPosition(),
              fence->getPosition() + map->TileToPoint(eng::Point(1, 1.5f)));
    EXPECT_TRUE(fence->getRightLink()->getImage()->isFlipX());
    EXPECT_FALSE(fence->getLeftLink()->getImage()->isFlipX());
    fence->setVisible(false);
    EXPECT_FALSE(fence->getRightLink()->isVisible());
    fence->setVisible(true);
    EXPECT_FALSE(fence->getRightLink()->isVisible()) << "shown again only when its links are computed";
    fence->updateLinkWithOther(fence->getPosLogic(), true);
    EXPECT_TRUE(fence->getRightLink()->isVisible());
    // A rotation does nothing to a fence.
    fence->rotate(true);
    EXPECT_FALSE(fence->isRotated());
}

}  // namespace
