// The effect manager and its effects on the screen layers: reward flights to the HUD counters with
// their timing and listeners, mine-map drops, pooled splashes, floating texts and spent items.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffChangeTextNum.h"
#include "Effect/EffHarvestFly.h"
#include "Effect/EffectListener.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/MapLayer.h"
#include "Game/Model.h"
#include "Game/ObjectPoolMgr.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "SingletonBase.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "Utility/DataMgr.h"
#include "Utility/LabelBM.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/eng.h"
#include "engine/sprite/ParticleSystem.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "support/GuiPacks.h"
#include "support/MapFixture.h"

namespace {

// Steps the effect manager and the engine through fixed 25 ms frames and checks where an effect's
// nodes are, when its listener is called and what is left behind. The fixtures build the managers
// as globals, which the tests and the effects share; a test takes a layer's children, starts an
// effect, runs frames and compares. A test that ends the effect manager itself puts a new one in
// its place, because the frames and the teardown use the global again. The map fixture adds a game
// world with one machine for effects that start from a model.
struct Arrivals : EffectListener {
    int count = 0;
    void onListenerEvent() override { ++count; }
};

class Effects : public MapFixture {
  protected:
    // The layers follow the base fixture directly because they are attached to its scene. The
    // effect manager is built last, when layers, configuration, animations and screens exist, and
    // TearDown ends it first.
    void SetUp() override {
        MapFixture::SetUp();
        testsupport::addGuiPacks();
        layerMgr = new LayerMgr();
        layerMgr->addLayers(scene);
        config = new Config();
        config->readAllConfig();
        animationMgr = new FlashAnimationMgr();
        animationMgr->loadData();
        animationMgr->loadGuiData();
        guiMgr = new GUIMgr();
        guiMgr->initGUI();
        effMgr = new EffectMgr();
    }
    void TearDown() override {
        // The effect manager is ended through release() and not deleted like the others. It goes
        // while the layers and screens still exist, and the call is unconditional, so a test must
        // leave a live manager here.
        effMgr->release();
        effMgr = nullptr;
        delete guiMgr;
        guiMgr = nullptr;
        delete animationMgr;
        animationMgr = nullptr;
        delete config;
        config = nullptr;
        delete layerMgr;
        layerMgr = nullptr;
        MapFixture::TearDown();
    }
    // One frame as the game runs it: the effect manager's tick, then the engine's.
    static void frame() {
        // One tick is 0.025 s, so 40 frames make a second. With the manager first, an effect it
        // starts in this tick gets its first engine step in the same frame.
        effMgr->updateTime(0.025f);
        eng::Director::getInstance()->step(0.025f);
    }
    static size_t childrenOf(int layer) { return layerMgr->getLayerByIndex(layer)->getChildrenCount(); }
    // The child of the layer that is not among `before`.
    static eng::Node* added(int layer, const std::vector<eng::Node*>& before) {
        // Nodes are compared by address and the list does not keep them alive, so take it just
        // before the effect starts. With several new children the first in layer order is
        // returned, with none null.
        for (eng::Node* child : layerMgr->getLayerByIndex(layer)->getChildren()) {
            if (std::find(before.begin(), before.end(), child) == before.end()) return child;
        }
        return nullptr;
    }
    // Returned by value, so the list stays as it was while the layer gains and loses children.
    static std::vector<eng::Node*> children(int layer) {
        return layerMgr->getLayerByIndex(layer)->getChildren();
    }
};

// Follows one flight through its stages: hidden on layer 1, shown there during the delay, moved to
// layer 3 to fly, then off the screen with its listener told.
TEST_F(Effects, GoldFlightArrivesAtItsCounterAtTheComputedTimeAndTellsItsListenerOnce) {
    Arrivals arrivals;
    const size_t before1 = childrenOf(1), before3 = childrenOf(3);
    effMgr->addEffHarvest(eng::Point(300, 200), "gold", 25, 0.5f, &arrivals, 0);
    ASSERT_EQ(childrenOf(1), before1 + 1);
    eng::Node* icon = layerMgr->getLayerByIndex(1)->getChildren().back();  // the only child of layer 1
    EXPECT_FALSE(icon->isVisible());  // built hidden, started on the next tick
    // The flight takes the icon off its layer on arrival. This extra reference keeps the node
    // alive so that its parent and last position can be read afterwards; the release below gives
    // it back.
    icon->retain();
    // delay 0.5 + fade-in 0.15 + flight 1.15 = 1.8 s = 72 frames from the starting tick.
    int frames = 0;
    // The cap of 200 frames ends the loop if the listener is never called; the time would then be
    // 5 s and fail the check below.
    while (arrivals.count == 0 && frames < 200) {
        frame();
        ++frames;
        if (frames == 1) {
            EXPECT_TRUE(icon->isVisible());
        }
        if (frames == 20) {
            EXPECT_EQ(icon->getParent(), layerMgr->getLayerByIndex(1));
        }  // still waiting
        // Frame 40 is at 1.0 s, past the delay and fade-in, which together take 0.65 s or 26
        // frames.
        if (frames == 40) {
            EXPECT_EQ(icon->getParent(), layerMgr->getLayerByIndex(3));  // flying above the screens
        }
    }
    // The tolerance is just over two frames: 70 to 74 frames pass, that is 1.75 s to 1.85 s.
    EXPECT_NEAR(frames * 0.025f, 1.8f, 0.051f);
    EXPECT_EQ(arrivals.count, 1);
    EXPECT_EQ(icon->getParent(), nullptr);
    EXPECT_EQ(icon->getPosition(), guiMgr->goldInfo->getPosIconGold());
    icon->release();
    // Another second of frames would show a second call to the listener or a node left on layer 3.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(arrivals.count, 1);
    EXPECT_EQ(childrenOf(3), before3);
}

// The session can end with rewards in the air (a drop arrives as the player quits): the manager ends
// them, whether the scene is still there or went first, and nothing of them is left or called.
TEST_F(Effects, FlightsInTheAirWhenTheManagerGoesLeaveTheScreenAndCallNobody) {
    Arrivals arrivals;
    const size_t before1 = childrenOf(1), before3 = childrenOf(3);
    effMgr->addEffHarvest(eng::Point(300, 200), "gold", 25, 0.0f, &arrivals, 0);  // flies on frame 7
    effMgr->addEffHarvest(eng::Point(200, 100), "exp", 5, 0.5f, &arrivals, 0);    // still fading in
    effMgr->addEffHarvest(eng::Point(100, 100), "gold", 1, 0.0f, nullptr, 0);     // queued only
    frame();
    for (int i = 0; i < 10; ++i) frame();
    effMgr->addEffHarvest(eng::Point(100, 100), "gold", 1, 0.0f, nullptr, 0);  // never started
    // The three flights added before the frames count as in flight. The fourth, added after the
    // last frame, is still in the queue and is not counted.
    EXPECT_EQ(effMgr->getInFlightCount(), 3u);
    effMgr->release();
    effMgr = new EffectMgr();
    EXPECT_EQ(childrenOf(1), before1);
    EXPECT_EQ(childrenOf(3), before3);
    // These 100 frames are 2.5 s. The first flight, without a delay, needs 0.15 + 1.15 = 1.3 s in
    // all, so a callback that survived the manager would show here.
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(arrivals.count, 0);
}

TEST_F(Effects, AFlightInTheAirOutlivesItsSceneAndIsEndedByTheManager) {
    Arrivals arrivals;
    effMgr->addEffHarvest(eng::Point(300, 200), "gold", 25, 0.0f, &arrivals, 0);
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_EQ(effMgr->getInFlightCount(), 1u);
    // As at the end of the game: the scene is cleaned and released before the managers go.
    eng::Director::getInstance()->end();
    // The step passes zero time, so the flight cannot land in it and the listener's count stays a
    // fair check.
    eng::Director::getInstance()->step(0);
    effMgr->release();
    effMgr = new EffectMgr();
    EXPECT_EQ(arrivals.count, 0);
}

TEST_F(Effects, AFlightWithoutItsPictureStillArrivesAndTellsItsListener) {
    // Takes icon_none.png out of the frame cache before the flight is made, so the flight for
    // product_nothing has to run without it. The listener must be told all the same, or whoever
    // waits for the arrival would wait for ever.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName("icon_none.png");
    Arrivals arrivals;
    effMgr->addEffHarvest(eng::Point(100, 100), "product_nothing", 3, 0, &arrivals, 0);
    for (int i = 0; i < 80; ++i) frame();
    EXPECT_EQ(arrivals.count, 1);
}

TEST_F(Effects, MineGoldDropMakesNineFlightsAndReleasesEachPieceOnTheTickAfterItLands) {
    Arrivals arrivals;
    effMgr->addEffDropMineMap(eng::Point(400, 300), "gold", 10, 0.1f, &arrivals, 0);
    // The amount of 10 is not the number of pieces: nine flights are queued at once, before any
    // frame has run. Each reports to the listener, hence nine arrivals below.
    EXPECT_EQ(effMgr->getQueuedCount(), 9u);
    size_t mostWaiting = 0;
    for (int i = 0; i < 200; ++i) {
        frame();
        // Sampled after every frame, because a landed piece waits for one tick only; a look at the
        // end alone would find the count back at zero.
        mostWaiting = std::max(mostWaiting, effMgr->getReleaseCount());
    }
    EXPECT_EQ(arrivals.count, 9);
    EXPECT_GT(mostWaiting, 0u) << "a piece lands inside its own action and waits for one tick";
    EXPECT_EQ(effMgr->getReleaseCount(), 0u) << "no flight needs to start for the pieces to go";
}

TEST_F(Effects, PooledCirclesAreReusedWhenTheirMovementEnds) {
    effMgr->playEffParticleCircleInGui(eng::Point(10, 10), 3);
    effMgr->playEffParticleCircleInGui(eng::Point(20, 20), 3);
    // The second circle is asked for while the first is still moving, so the pool has to grow to
    // two.
    ASSERT_EQ(effMgr->getGuiCirclePool().size(), 2u);
    for (int i = 0; i < 80; ++i) frame();
    EXPECT_TRUE(effMgr->getParticleCircleInGuiAvai());
    // Both circles are free after 80 frames, or 2 s. The third request therefore takes the first
    // one in the pool, and the size stays at two.
    effMgr->playEffParticleCircleInGui(eng::Point(30, 30), 2);
    EXPECT_EQ(effMgr->getGuiCirclePool().size(), 2u);
    // The reused node moved to the newly requested layer.
    EXPECT_EQ(effMgr->getGuiCirclePool()[0]->getParent(), layerMgr->getLayerByIndex(2));
    EXPECT_EQ(effMgr->getGuiCirclePool()[0]->getAnchorPoint(), eng::Point(-0.5f, 0.5f));
}

TEST_F(Effects, FloatingTextRisesAndGoes) {
    const size_t before = childrenOf(2);
    const std::vector<eng::Node*> old = children(2);
    effMgr->addEffText(eng::Point(100, 100), "Text", 2);
    ASSERT_EQ(childrenOf(2), before + 1);
    eng::Node* label = added(2, old);
    ASSERT_TRUE(label);
    for (int i = 0; i < 60; ++i) frame();
    // After 60 frames, 1.5 s, the text has risen 50 from its start at 100. The label is not
    // retained, so it is read here, before the next 21 frames take it off the layer.
    EXPECT_NEAR(label->getPositionY(), 150, 0.01);
    for (int i = 0; i < 21; ++i) frame();
    EXPECT_EQ(childrenOf(2), before);
}

TEST_F(Effects, AFloatingTextFromTheFramesEdgeIsReadWholeAllTheWayUp) {
    const eng::Size frameSize = eng::Director::getInstance()->getVisibleSize();
    const std::string text = "Reach level 22 to expand this land.";
    // Tells whether the text is shifted from the point asked for. Starts near an edge are shifted
    // until the text fits, the middle of the frame needs no shift, and a start off the frame, at x
    // -400, is left where it is.
    const struct {
        eng::Point from;
        bool moved;
    } cases[] = {{{10, 300}, true},
                 {{frameSize.width - 5, 300}, true},
                 {{480, frameSize.height - 10}, true},
                 {{480, 2}, true},
                 {{480, 300}, false},
                 {{-400, 300}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y);
        const std::vector<eng::Node*> old = children(2);
        effMgr->addEffText(c.from, text, 2);
        auto* label = dynamic_cast<LabelBM*>(added(2, old));
        ASSERT_TRUE(label);
        // Compared before any frame runs, so the text's own rise does not count as a shift.
        EXPECT_EQ(label->getPosition().x != c.from.x || label->getPosition().y != c.from.y, c.moved);
        // The box is measured before each frame, so the starting place is checked too. The start
        // at x -400 skips this loop, since its text is not brought into the frame.
        for (int i = 0; i < 60 && c.from.x >= 0; ++i) {
            const eng::Rect box = label->getBoundingBox();
            ASSERT_GE(box.getMinX(), 0);
            ASSERT_LE(box.getMaxX(), frameSize.width);
            ASSERT_GE(box.getMinY(), 0);
            ASSERT_LE(box.getMaxY(), frameSize.height);
            frame();
        }
        for (int i = 0; i < 21; ++i) frame();
    }
}

TEST_F(Effects, SpentItemListPlaysInIdOrderAndEndsItself) {
    const size_t before = childrenOf(3);
    const std::vector<eng::Node*> old = children(3);
    effMgr->addEffUseItem(eng::Point(100, 100), {{"b", 1}, {"a", 2}}, nullptr, 3);
    ASSERT_EQ(childrenOf(3), before + 1);
    auto* first = dynamic_cast<eng::Sprite*>(added(3, old));
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->getChildren().empty());
    // The label shows the count of "a", which is 2, although "b" is listed first: the items play
    // in order of id.
    EXPECT_EQ(static_cast<LabelBM*>(first->getChildren()[0])->getString(), "2");
    for (int i = 0; i < 32; ++i) frame();
    // The list taken at the start still serves, since neither icon is in it. After 32 frames, 0.8
    // s, the first icon has gone, and the new child found is the one for "b" with its count of 1.
    auto* second = dynamic_cast<eng::Sprite*>(added(3, old));
    ASSERT_TRUE(second);
    EXPECT_EQ(static_cast<LabelBM*>(second->getChildren()[0])->getString(), "1");
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(childrenOf(3), before);
}

TEST_F(Effects, ASpentItemListCutShortByTheSceneEndGoesWithItsIcon) {
    effMgr->addEffUseItem(eng::Point(100, 100), {{"b", 1}, {"a", 2}}, nullptr, 3);
    for (int i = 0; i < 10; ++i) frame();
    // As at the end of the game: the scene is cleaned and released, the icon's action with it. Leak
    // detection fails the program if the list outlived them.
    eng::Director::getInstance()->end();
    eng::Director::getInstance()->step(0);
}

TEST_F(Effects, RollingNumberCountsOneAFrameAndHidesFiftyStepsPastItsTarget) {
    // Driven by direct calls, without the effect manager: each updateTime is one step of the
    // count, so the first text seen is 101 and not the starting 100.
    EffChangeTextNum number;
    number.init(layerMgr->getLayerByIndex(3));
    number.play(100, 103, "");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        number.updateTime(0.025f);
        shown.push_back(number.getNumberLabel()->getString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"101", "102", "103"}));
    // The target is reached on the third step. Fifty more leave 103 on show and still playing; the
    // next one, the 54th in all, ends it.
    for (int i = 0; i < 50; ++i) number.updateTime(0.025f);
    EXPECT_TRUE(number.isPlaying());
    EXPECT_EQ(number.getNumberLabel()->getString(), "103");
    number.updateTime(0.025f);
    EXPECT_FALSE(number.isPlaying());
}

// The effects that start from a map object: a world with its map layer, as the game has it.
class MapEffects : public Effects {
  protected:
    void SetUp() override {
        Effects::SetUp();
        // Held in a local because building the Game clears the global. Without putting it back,
        // the effects would find no layers and the base teardown would have nothing to delete.
        LayerMgr* layers = layerMgr;
        game = new Game();  // which forgets the screen layers
        layerMgr = layers;
        dataMgr = new DataMgr();
        objectPoolMgr = new ObjectPoolMgr();
        game->world = new GameWorld();
        machine = game->world->createModel(ModelKind::Machine, "bakery");
        machine->setPosLogic(eng::Point(4, 4));
        machine->setPostionFromLogicPos(eng::Point(4, 4));
        // A fatal failure here makes the framework skip the test's body, so the tests can rely on
        // the machine being in the world.
        ASSERT_TRUE(game->world->addModel(machine));
    }
    // Undoes SetUp in reverse, so the game goes while the layers, screens and effect manager of
    // the base fixture are still there.
    void TearDown() override {
        delete game;
        game = nullptr;
        delete objectPoolMgr;
        objectPoolMgr = nullptr;
        delete dataMgr;
        dataMgr = nullptr;
        Effects::TearDown();
    }
    MapLayer* map() { return game->world->getMapLayer(); }

    Model* machine = nullptr;
};

TEST_F(MapEffects, ModelFormsStartWhereTheModelStandsOnTheScreen) {
    const std::vector<eng::Node*> before = children(1);
    effMgr->addEffHarvest(machine, "exp", 3, 0, nullptr, 0);
    // The call leaves the computed start in posScreen, which is checked against the map's own
    // conversion and then against the flight's place.
    EXPECT_EQ(posScreen, map()->locationToScreen(machine->getPosition()));
    eng::Node* flight = added(1, before);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->getPosition(), posScreen);
    for (int i = 0; i < 80; ++i) frame();  // lets it land

    // Into the storage: from the centre of the footprint to the shop button, above the screens.
    auto* icon = eng::Sprite::create();
    const std::vector<eng::Node*> screensBefore = children(3);
    effMgr->playEffectStoreItem(machine, icon);
    const eng::Size area = machine->getArea();
    // Half the footprint is turned from tiles into map units and added to the machine's position;
    // only the sum is converted to the screen.
    const eng::Point centre =
        machine->getPosition() + map()->TileToPoint(eng::Point(area.width / 2, area.height / 2));
    // The very sprite passed in is put on layer 3, not a copy of it.
    EXPECT_EQ(added(3, screensBefore), icon);
    EXPECT_EQ(icon->getPosition(), map()->locationToScreen(centre));
}

TEST_F(MapEffects, ComingSoonShowsOutsideTheVietnameseMarketOnly) {
    const int market = ConfigBuild::LANGUAGE_VERSION;
    ConfigBuild::LANGUAGE_VERSION = 0;
    const size_t ground = childrenOf(0);
    // With market 0 the call must return false and also leave the ground layer's child count
    // unchanged.
    EXPECT_FALSE(effMgr->platEffComingSoonSea(machine));
    EXPECT_EQ(childrenOf(0), ground);
    ConfigBuild::LANGUAGE_VERSION = 1;
    const std::vector<eng::Node*> before = children(0);
    EXPECT_TRUE(effMgr->platEffComingSoonSea(machine));
    auto* text = dynamic_cast<LabelBM*>(added(0, before));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), CCLocalizedString("text_tuan_loc_coming_soon", ""));
    // The text stands at tile (3, 3), while the fixture's machine is at (4, 4).
    EXPECT_EQ(text->getPosition(), map()->logicToScreen(eng::Point(3, 3)));
    ConfigBuild::LANGUAGE_VERSION = market;
}

TEST_F(MapEffects, RainFallsOnTheGroundLayerForEver) {
    eng::ParticleSystem* rain = effMgr->addEffRain();
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->getParent(), layerMgr->getLayerByIndex(0));
    EXPECT_EQ(rain->getZOrder(), 100000);
    // This is the limit on particles, not the number alive; the live ones are checked after the
    // frames.
    EXPECT_EQ(rain->getTotalParticles(), 400u);
    // 200 frames are 5 s, after which the rain must still be emitting, have live particles and
    // hang on the same layer.
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_TRUE(rain->isActive());
    EXPECT_GT(rain->getParticleCount(), 0u);
    EXPECT_EQ(rain->getParent(), layerMgr->getLayerByIndex(0));
}

}  // namespace
