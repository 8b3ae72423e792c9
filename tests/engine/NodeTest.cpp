/*
 * Checks the scene graph: child order, coordinate conversion, enter and exit, opacity and the
 * queries that find or print nodes. Expected positions are worked out by hand from position,
 * anchor, scale and rotation. The enter and exit test uses nodes that write to a shared log, so
 * the order of calls can be compared as a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using eng::Node;
using eng::Point;

void expectNear(const Point& p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-3);
    EXPECT_NEAR(p.y, y, 1e-3);
}

// Tags in child order, each followed by a space, which is why the expected strings end in one.
std::string order(const Node* parent) {
    std::string out;
    for (const Node* c : parent->getChildren()) out += std::to_string(c->getTag()) + " ";
    return out;
}

using NodeTest = EngineTest;

TEST_F(NodeTest, ChildrenSortByZThenArrivalAndAReorderIsANewArrival) {
    Node* parent = Node::create();
    parent->addChild(Node::create(), 0, 1);
    parent->addChild(Node::create(), -1000000, 2);
    parent->addChild(Node::create(), 0, 3);
    parent->addChild(Node::create(), 10000000, 4);
    // -899995 falls between -1000000 and 0, so tag 5 sorts right after tag 2.
    parent->addChild(Node::create(), -900000 + 5, 5);
    EXPECT_EQ(order(parent), "2 5 1 3 4 ");
    parent->getChildByTag(1)->setZOrder(0);  // same z, but now the latest arrival
    EXPECT_EQ(order(parent), "2 5 3 1 4 ");
    // The new z of -1 puts tag 4 after tag 5 (-899995) and before the two at 0.
    parent->reorderChild(parent->getChildByTag(4), -1);
    EXPECT_EQ(order(parent), "2 5 4 3 1 ");
    EXPECT_EQ(parent->getChildByTag(9), nullptr);
}

TEST_F(NodeTest, AChildWithAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The second parent changes nothing: the child stays with a and b remains empty.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ConversionHonoursAnchorScaleAndRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    scene->addChild(parent);
    Node* n = Node::create();
    n->setContentSize(eng::Size(40, 20));
    n->setAnchorPoint(Point(0.5f, 0.5f));
    n->setPosition(10, 10);
    parent->addChild(n);

    // Anchor at the position: the content centre (20, 10) sits at world (110, 60).
    expectNear(n->convertToWorldSpace(Point(20, 10)), 110, 60);
    expectNear(n->convertToNodeSpaceAR(Point(110, 60)), 0, 0);
    expectNear(n->convertToWorldSpaceAR(Point(0, 0)), 110, 60);

    n->setScale(2);
    expectNear(n->convertToWorldSpace(Point(40, 20)), 110 + 40, 60 + 20);
    // The box is in the parent's space, not the world. The 80 × 40 content is centred on (10, 10),
    // so its corner is (10 - 40, 10 - 20).
    EXPECT_EQ(n->getBoundingBox(), eng::Rect(-30, -10, 80, 40));

    n->setScale(1);
    n->setRotation(90);  // clockwise: the node's +x axis points down
    // (40, 10) lies 20 to the right of the anchor; the quarter turn puts it 20 below, at (110, 60
    // - 20).
    expectNear(n->convertToWorldSpace(Point(40, 10)), 110, 40);
    expectNear(n->convertToNodeSpace(Point(110, 40)), 40, 10);
    eng::Rect box = n->getBoundingBox();
    // Width and height swap after a quarter turn: 40 × 20 becomes 20 × 40.
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);

    // Layers put their lower-left corner at the position but still turn about the anchor.
    eng::Layer* layer = eng::Layer::create();
    layer->setContentSize(eng::Size(100, 100));
    layer->setPosition(5, 5);
    expectNear(layer->convertToWorldSpace(Point(0, 0)), 5, 5);
    layer->setScale(0.5f);
    expectNear(layer->convertToWorldSpace(Point(50, 50)), 55, 55);
    // The pivot (50, 50) stays at (55, 55) while the corner's distance to it halves from 50 to 25,
    // giving 30.
    expectNear(layer->convertToWorldSpace(Point(0, 0)), 30, 30);
}

TEST_F(NodeTest, AxisRotationsAndSkewTurnOnlyTheirAxis) {
    Node* n = Node::create();
    n->setRotationY(90);
    expectNear(n->convertToWorldSpace(Point(1, 0)), 1, 0);
    // Only the y axis is turned: (0, 1) lands on (1, 0), where (1, 0) already is.
    expectNear(n->convertToWorldSpace(Point(0, 1)), 1, 0);
    n->setRotationY(0);
    n->setSkewY(45);
    // The x axis rises by tan 45° = 1 for each unit while the y axis stays upright.
    expectNear(n->convertToWorldSpace(Point(1, 0)), 1, 1);
    expectNear(n->convertToWorldSpace(Point(0, 1)), 0, 1);
}

// Logs its own enter and exit after the base call, so a child's line comes before its parent's.
// The log is a local of the test, so nodes must be off stage before it ends.
struct Recorder : Node {
    std::vector<std::string>* log = nullptr;
    std::string name;
    static Recorder* make(std::vector<std::string>* log, const std::string& name) {
        auto* r = new Recorder();
        r->log = log;
        r->name = name;
        r->autorelease();
        return r;
    }
    void onEnter() override {
        Node::onEnter();
        log->push_back("enter " + name);
    }
    void onExit() override {
        Node::onExit();
        log->push_back("exit " + name);
    }
};

TEST_F(NodeTest, EnterAndExitReachTheSubtreeOnceAndRemovalWithoutCleanupKeepsActionsPaused) {
    std::vector<std::string> log;
    Recorder* a = Recorder::make(&log, "a");
    a->addChild(Recorder::make(&log, "b"));
    scene->addChild(a);  // the scene runs: entering is at once
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "enter a"}));
    EXPECT_TRUE(a->isRunning());

    a->runAction(eng::MoveBy::create(1, Point(100, 0)));
    step();
    // Removal drops the parent's reference, and the pool gave up its own in the step above;
    // without this the node would die here.
    a->retain();
    a->removeFromParentAndCleanup(false);
    // Without cleanup the action stays attached, merely paused, and resumes when the node enters
    // again below.
    EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
    float x = a->getPositionX();
    step();
    EXPECT_EQ(a->getPositionX(), x);  // paused off stage
    scene->addChild(a);
    step();
    EXPECT_GT(a->getPositionX(), x);

    log.clear();
    a->onExit();  // by hand, then removed: not exited twice
    a->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit b", "exit a"}));
    // Plain removeFromParent also cleans up, so the action is gone this time.
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    a->release();
}

TEST_F(NodeTest, OpacityCascadesOnlyWhereTheParentAsksForIt) {
    eng::LayerColor* fog = eng::LayerColor::create(eng::Color4B(0, 0, 0, 100));
    eng::ColorNode* child = eng::ColorNode::create();
    child->setOpacity(200);
    fog->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    fog->setCascadeOpacityEnabled(true);
    // Integer arithmetic: 20000 / 255 = 78. The child's own opacity stays 200, so a full parent
    // brings 200 back below.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 100 / 255);
    fog->setOpacity(255);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    EXPECT_EQ(fog->getContentSize(), eng::Size(960, 640));
    // The cast starts from Node, as in code that holds only a base pointer and must ask whether a
    // node has colour.
    EXPECT_NE(dynamic_cast<eng::ColorCapable*>(static_cast<Node*>(fog)), nullptr);
    EXPECT_EQ(dynamic_cast<eng::ColorCapable*>(Node::create()), nullptr);
}

TEST_F(NodeTest, QueriesFindByTagPathAndTypeAndDumpASubtree) {
    eng::Layer* layer = eng::Layer::create();
    layer->init();
    scene->addChild(layer, 0, 2);
    eng::ColorNode* icon = eng::ColorNode::create();
    icon->setContentSize(eng::Size(10, 10));
    icon->setPosition(5, 5);
    icon->setOpacity(128);
    layer->addChild(icon, 3, 123);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    icon->addChild(hidden, -1, 7);

    // Each tag is looked up among the children of the node found before it, and an invisible node
    // is found as well. In the next line tag 9 breaks the chain, so the result is null.
    EXPECT_EQ(eng::NodeQuery::byTagPath(scene, {2, 123, 7}), hidden);
    EXPECT_EQ(eng::NodeQuery::byTagPath(scene, {2, 9, 7}), nullptr);
    EXPECT_EQ(eng::NodeQuery::allOfType<eng::ColorNode>(scene), std::vector<eng::ColorNode*>{icon});
    EXPECT_EQ(eng::NodeQuery::allOfType<eng::Layer>(scene).size(), 1u);
    // Position is the node's own and box is in world space: tag 7 sits at (0,0) in its parent but
    // its box starts at (5,5). Each level adds two spaces.
    EXPECT_EQ(eng::NodeQuery::dump(layer),
              "eng::Layer tag=2 z=0 pos=(0,0) box=(0,0 960x640)\n"
              "  eng::ColorNode tag=123 z=3 pos=(5,5) box=(5,5 10x10) color=(255,255,255) opacity=128\n"
              "    eng::Node tag=7 z=-1 pos=(0,0) box=(5,5 0x0) hidden\n");
}

}  // namespace
