// The animation node and the animation manager on the package's tables and skeleton files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Animation/FlashAnimationMgr.h"
#include "Libs/QELAnimation/Animation.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "SingletonBase.h"
#include "Utility/Config.h"
#include "Utility/GameConfig.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/eng.h"
#include "engine/texture/TextureAtlas.h"
#include "engine/ui/MessageBox.h"
#include "support/LogCapture.h"

namespace {

// The trailing slash lets the tests append a bare file name.
const std::string kFixtures = std::string(FARM_SOURCE_DIR) + "/tests/animation/fixtures/";

// Keeps what it is told in order of arrival: the movement's name from one callback, the node
// itself from the other. Names are copied into strings, so they outlast the caller's buffer; the
// nodes are plain pointers kept just for comparison.
struct Completions : AnimationListener {
    std::vector<std::string> names;
    std::vector<QELAnimation*> nodes;
    void onAnimationEvent(int, const char* name) override { names.push_back(name); }
    void onAnimationListen(QELAnimation* node) override { nodes.push_back(node); }
};

// Runs a scene and loads the hero skeleton at scale 1. A node advances while it hangs in that
// scene, so the tests add it with addChild and move time on with step().
class AnimationNode : public ::testing::Test {
  protected:
    void SetUp() override {
        // Engine state is reached through statics and could carry over from an earlier test, so it
        // is reset here as well as in TearDown. The view has its size and belongs to the director
        // before the screen scale is set up.
        eng::Engine::reset();
        eng::GLView* view = eng::GLView::create();
        view->setFrameSize(960, 640);
        eng::Director::getInstance()->setGLView(view);
        ScreenUtils::share()->setupScreenScale();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        qel::BaseFactory::shared()->addArmaturesFromFile(kFixtures + "hero.xml", kFixtures + "hero.png",
                                                         kFixtures + "hero.plist", 1.0f);
    }
    // The factory and the singletons go before the engine, so they are taken down while it still
    // holds its state. The scene is not deleted here, as the fixture merely borrows the pointer.
    void TearDown() override {
        qel::BaseFactory::purge();
        SingletonBase::destroyAll();
        eng::Engine::reset();
    }
    // Forty of these steps make one second of animation.
    static void step() { eng::Director::getInstance()->step(0.025f); }

    eng::Scene* scene = nullptr;
};

// The jump lasts 0.5 s and is played without a tween-in, so 40 steps (1 s) run well past its end.
// Comparing whole lists rather than the last entry also catches a completion that is reported
// twice.
TEST_F(AnimationNode, PlaysInTheSceneAndTellsItsListenerWithItself) {
    QELAnimation* node = QELAnimation::create("hero");
    ASSERT_TRUE(node);
    EXPECT_EQ(QELAnimation::create("nobody"), nullptr);
    EXPECT_EQ(node->getCurrentAnimationId(), "");
    EXPECT_TRUE(node->getTexture());
    EXPECT_TRUE(node->hasMovement("jump"));
    EXPECT_FALSE(node->hasMovement("swim"));
    Completions listener;
    node->setAnimationListener(&listener);
    scene->addChild(node);
    node->play("jump", 0, -1, 0);
    for (int i = 0; i < 40; ++i) step();
    ASSERT_EQ(listener.names, std::vector<std::string>{"jump"});
    EXPECT_EQ(listener.nodes, std::vector<QELAnimation*>{node});
    // Taken out of the scene it stops advancing.
    node->retain();
    // The retain just before keeps the node alive when its parent lets go of it, so it can still
    // be played and inspected; the release at the end gives that reference back.
    node->removeFromParent();
    node->play("jump", 0, -1, 0);
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(listener.names.size(), 1u);
    node->release();
}

// Order matters in the setup: first the new resource root, then fresh settings read from it, then
// an empty factory that loads the skeleton again. The end undoes this, so later tests see the
// package's own settings.
TEST_F(AnimationNode, AScrambledAtlasPictureIsReadThroughTheScrambledTexturePath) {
    // A package whose settings say its pictures are scrambled, with the skeleton's picture so.
    const std::string root = ::testing::TempDir() + "scrambled_atlas_" + std::to_string(getpid()) + "/";
    // The process id in the name keeps test processes that run side by side out of each other's
    // directory.
    ASSERT_EQ(std::system(("mkdir -p '" + root + "'").c_str()), 0);
    // Column name, type and value, one per line. The unnamed stream closes at the end of the
    // statement, so the file is complete before anything reads it.
    std::ofstream(root + "config.csv") << "encryptImage\nint\n1\n";
    std::ifstream in(kFixtures + "hero.png", std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Works in place on the bytes read from the plain picture, so the file written next has the
    // same length but different content.
    Utility::xOrData(reinterpret_cast<unsigned char*>(&bytes[0]), static_cast<int>(bytes.size()));
    std::ofstream(root + "hero.png", std::ios::binary) << bytes;
    const std::string packageRoot = eng::FileUtils::getInstance().getResourceRoot();
    eng::FileUtils::getInstance().setResourceRoot(root);
    // Settings already held came from the old root. Dropping them makes the next shared() call
    // start over with the root just set, which the assertion below confirms.
    GameConfig::shared()->destroy();
    ASSERT_TRUE(GameConfig::shared()->isEncryptImage());
    // The factory keeps the first skeleton loaded under a name. Without the purge, the hero from
    // SetUp with its plain picture would stay and the scrambled one would go unused.
    qel::BaseFactory::purge();
    qel::BaseFactory::shared()->addArmaturesFromFile(kFixtures + "hero.xml", root + "hero.png",
                                                     kFixtures + "hero.plist", 1.0f);

    QELAnimation* node = QELAnimation::create("hero");
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->getTexture()) << "the picture was unscrambled";
    EXPECT_TRUE(eng::MessageBox::shown().empty());
    // Settings taken from the temporary root must not outlive it, so they are dropped before the
    // root is put back.
    GameConfig::shared()->destroy();
    eng::FileUtils::getInstance().setResourceRoot(packageRoot);
    std::system(("rm -rf '" + root + "'").c_str());
}

// With a duration of -1 the node stands still while it is out of view; with an explicit duration
// it advances even there. Both halves use the same position and movement, so the third argument of
// play makes the difference.
TEST_F(AnimationNode, CulledNodesStopUnlessPlayedWithADuration) {
    QELAnimation* node = QELAnimation::create("hero");
    scene->addChild(node);
    node->setPosition(eng::Point(500, 0));
    node->play("walk", -1, -1, 1);
    step();
    const eng::Rect view(0, 0, 480, 320);
    // The walk's bound starts 10 left of the node, so its left edge 490 lies beyond the view.
    EXPECT_FALSE(node->checkInCameraViewInParent(nullptr, &view));
    const float before = node->getArmature()->getAnimation()->getCurrentTime();
    step();
    EXPECT_FLOAT_EQ(node->getArmature()->getAnimation()->getCurrentTime(), before);
    node->play("walk", -1, 2.0f, 1);
    // The walk's first advance after play just ends its empty tween-in, so it takes a second step
    // for the current time to rise above 0.
    step();
    step();
    EXPECT_GT(node->getArmature()->getAnimation()->getCurrentTime(), 0);
    // The base shifts the node within the view: its left edge moves from 490 to 470, which is
    // inside the 480 wide view.
    const eng::Point base(-20, 0);
    EXPECT_TRUE(node->checkInCameraViewInParent(&base, &view));
}

// A touch on the whole node must fall inside the movement's bound and inside a bone's quad. Points
// are given in the parent's space; with the node at (100, 50), the touch (115, 48) becomes (15,
// -2) in the node's own space.
TEST_F(AnimationNode, HitTestsUseTheDrawnQuadsOfTheBones) {
    QELAnimation* node = QELAnimation::create("hero");
    scene->addChild(node);
    node->setPosition(eng::Point(100, 50));
    node->play("walk", -1, -1, 1);
    step();
    // Bone quads are filled in by drawing. Before the first draw they are all zero and no touch
    // could hit them.
    node->draw(nullptr, eng::AffineTransform::identity());
    // The walk's bound hangs below the bones' points (0..36 x -40..0); the arm's quad covers (15, -2),
    // the body's (0, 30), which lies outside the bound.
    EXPECT_TRUE(node->isTouch(eng::Point(115, 48)));
    EXPECT_FALSE(node->isTouch(eng::Point(100, 80)));
    // In node space this is (30, -2), to the right of both quads: the body's ends at x 10 and the
    // arm's at x 20.
    EXPECT_FALSE(node->isTouch(eng::Point(130, 48)));
    EXPECT_TRUE(node->isTouchBone("arm", eng::Point(115, 48)));
    node->setBoneVisible("arm", false);
    EXPECT_FALSE(node->isTouchBone("arm", eng::Point(115, 48)));
    EXPECT_TRUE(node->isTouch(eng::Point(115, 48)));  // a hidden bone keeps its last quad
}

// The hero's two bones draw two quads, and the capacity ends at 4. Colour bytes are premultiplied
// with the alpha of 250 and scaled by the node's colour: red 250 * 250 / 255 = 245, green 245.1 *
// 128 / 255 = 123, blue 0.
TEST_F(AnimationNode, AtlasGrowsByDoublingAndColourComesFromTheNode) {
    QELAnimation* node = QELAnimation::create("hero");
    scene->addChild(node);
    node->play("walk", -1, -1, 1);
    step();
    node->setColor(eng::Color3B(255, 128, 0));
    node->draw(nullptr, eng::AffineTransform::identity());
    ASSERT_TRUE(node->getAtlas());
    EXPECT_EQ(node->getAtlas()->getCapacity(), 4u);
    const eng::Quad& quad = node->getArmature()->getBone("body")->getQuad();
    EXPECT_EQ(quad.bl.color.r, 245);
    EXPECT_EQ(quad.bl.color.g, 123);
    EXPECT_EQ(quad.bl.color.b, 0);
}

TEST_F(AnimationNode, AMissingAtlasPictureDrawsNothing) {
    qel::BaseFactory::purge();
    qel::BaseFactory::shared()->addArmaturesFromFile(kFixtures + "hero.xml", kFixtures + "missing.png",
                                                     kFixtures + "hero.plist", 1.0f);
    QELAnimation* node = QELAnimation::create("hero");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getTexture(), nullptr);
    scene->addChild(node);
    node->play("walk", -1, -1, 1);
    step();
    // If the body were drawn, its tr corner would lie at x 10, half of the 20 wide picture to the
    // right of the node. The zero checked below therefore tells a skipped draw from a real one.
    node->draw(nullptr, eng::AffineTransform::identity());
    // Never drawn: the bones' quads stay all zero, and it still plays.
    EXPECT_EQ(node->getArmature()->getBone("body")->getQuad().tr.x, 0);
    EXPECT_EQ(node->getCurrentAnimationId(), "walk");
}

// Adds the configuration tables and the manager to the running scene, with the hero purged so that
// just the package's skeletons are present. config and animationMgr are not members of the
// fixture, so TearDown sets them to null after deleting them, and no later test finds a stale
// pointer.
class AnimationManager : public AnimationNode {
  protected:
    void SetUp() override {
        AnimationNode::SetUp();
        qel::BaseFactory::purge();
        config = new Config();
        config->readAllConfig();
        animationMgr = new FlashAnimationMgr();
    }
    void TearDown() override {
        delete animationMgr;
        animationMgr = nullptr;
        delete config;
        config = nullptr;
        AnimationNode::TearDown();
    }
};

TEST_F(AnimationManager, LoadsEveryListedSkeletonAndPlaysByActionTableId) {
    ASSERT_TRUE(animationMgr->loadData());
    ASSERT_TRUE(animationMgr->loadGuiData());
    EXPECT_FALSE(animationMgr->getArmatureFiles().empty());
    // Every listed armature is made, and its pictures lie inside its movements' bounds, which
    // culling and hit tests rely on.
    for (const auto& entry : animationMgr->getArmatureFiles()) {
        QELAnimation* node = QELAnimation::create(entry.first);
        ASSERT_TRUE(node) << entry.first;
        scene->addChild(node);
        const std::vector<std::string> movements = node->getArmature()->getAnimation()->getMovementList();
        ASSERT_FALSE(movements.empty()) << entry.first;
        node->play(movements.front(), -1, -1, 1);
        step();
        node->draw(nullptr, eng::AffineTransform::identity());
        const eng::Rect bound = node->getBound();
        // This relies on every listed armature having a bone named "body", since getBone returns
        // null for a name it does not know.
        const eng::Quad& q = node->getArmature()->getBone("body")->getQuad();
        // The bound is widened by 1 on the left and right and by 6 above and below before the
        // corners are tested, so small overhangs pass.
        for (const eng::QuadVertex* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
            EXPECT_TRUE(eng::Rect(bound.origin.x - 1, bound.origin.y - 6, bound.size.width + 2,
                                  bound.size.height + 12)
                            .containsPoint(eng::Point(v->x, v->y)))
                << entry.first << " " << v->x << "," << v->y;
        }
    }
    // GUI animations are read on first use.
    EXPECT_EQ(QELAnimation::create("eff_particle_circle"), nullptr);
    EXPECT_TRUE(animationMgr->createGuiAnimation("eff_particle_circle", true));
    EXPECT_EQ(animationMgr->createAnimationA("eff_level_up_gui", false), nullptr);

    EXPECT_EQ(animationMgr->createAnimationById("no_such_group", false), nullptr);
    QELAnimation* chicken = animationMgr->createAnimationById("chicken", false);
    ASSERT_TRUE(chicken);
    // playAnimationById below gets just the node and an action name, so the node itself has to
    // carry the group whose rows are searched.
    EXPECT_EQ(chicken->groupId, "chicken");
    // The outer parentheses stop the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(animationMgr->getAnimationById("chicken", "idle_animation"),
              (std::vector<std::string>{"idle", "idle2"}));
    // A fixed seed makes the random picks the same in every run.
    srand48(3);
    for (int i = 0; i < 20; ++i) {
        animationMgr->playAnimationById(chicken, "idle_animation", 1);
        const std::string id = chicken->getCurrentAnimationId();
        EXPECT_TRUE(id == "idle" || id == "idle2") << id;
    }
    // No check follows: for an action that the group lacks, the call just has to return.
    animationMgr->playAnimationById(chicken, "no_such_action", 1);
    EXPECT_EQ(animationMgr->getAnimationById("tree_apple", "death_cut"),
              std::vector<std::string>{"death_cut"});
}

TEST_F(AnimationManager, EachSkeletonFileIsReadOnceHoweverManyArmaturesNameIt) {
    std::map<std::string, int> reads;
    // Counts reads by the log line the loader writes for each one; rfind with position 0 tests for
    // a prefix, and the rest of the line names the skeleton. The sink holds a reference to the
    // local map, so it is taken out again before the map goes away.
    eng::setLogSink([&](eng::LogLevel, const std::string&, const std::string& line) {
        const std::string mark = "skeleton data ";
        if (line.rfind(mark, 0) == 0) ++reads[line.substr(mark.size())];
    });
    ASSERT_TRUE(animationMgr->loadData());
    // An armature asked for by name after the start reads nothing again either.
    const std::string some = animationMgr->getArmatureFiles().begin()->first;
    EXPECT_TRUE(animationMgr->loadAniById(some, false));
    eng::setLogSink(nullptr);
    // The list maps armature names to files. Three armatures sharing two files, for example, must
    // give two entries in reads, each with a count of 1.
    std::set<std::string> files;
    for (const auto& entry : animationMgr->getArmatureFiles()) files.insert(entry.second);
    ASSERT_LT(files.size(), animationMgr->getArmatureFiles().size());  // files shared by several armatures
    EXPECT_EQ(reads.size(), files.size());
    for (const auto& [skeleton, count] : reads) EXPECT_EQ(count, 1) << skeleton;
}

TEST_F(AnimationManager, ActionTablesGroupRowsAndKeepTheFirstGroupOfAnId) {
    const std::string dir = std::string(FARM_SOURCE_DIR) + "/tests/animation/fixtures/";
    testsupport::LogCapture log;
    const std::vector<std::string>& lines = log.lines;
    EXPECT_TRUE(animationMgr->loadFromConfigById(dir + "actions_a.csv"));
    EXPECT_TRUE(animationMgr->loadFromConfigById(dir + "actions_b.csv"));
    EXPECT_FALSE(animationMgr->loadFromConfigById(dir + "no_such_table.csv"));
    // Capturing ends before the lookups below, so their own messages cannot enter the counts. The
    // lines reference stays valid because log lives to the end of the test.
    log.stop();
    EXPECT_EQ(animationMgr->getAnimationById("A", "idle"), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_EQ(animationMgr->getGroup("A")->armatureName, "cow");
    EXPECT_EQ(animationMgr->getAnimationById("B", "idle"), std::vector<std::string>{"b1"});
    EXPECT_FALSE(animationMgr->getGroup("B")->has("walk"));
    int emptyFirstCells = 0, failed = 0;
    for (const std::string& line : lines) {
        // Each comparison yields 0 or 1, so the sums count matching lines. The texts must match
        // the logged messages letter for letter.
        emptyFirstCells += line.find("O dau tien cua animation khong duoc trong") != std::string::npos;
        failed += line.find("Failed to parse file!- ") != std::string::npos;
    }
    EXPECT_EQ(emptyFirstCells, 1);  // group B's empty walk cell
    // The one failure belongs to the table that does not exist; the two that loaded add none.
    EXPECT_EQ(failed, 1);
}

// A list of one must always give index 0. For a list of two, staying in range is not enough: over
// 2000 picks index 1 has to turn up as well, which rules out a pick that sticks to the first
// entry.
TEST(AnimationRandomPick, StaysInsideTheList) {
    srand48(11);
    bool sawSecond = false;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(FlashAnimationMgr::randomIndex(1), 0);
        const int two = FlashAnimationMgr::randomIndex(2);
        ASSERT_TRUE(two == 0 || two == 1);
        sawSecond |= two == 1;
    }
    EXPECT_TRUE(sawSecond);
}

}  // namespace
