// A fixture skeleton played in 0.025 s frames: bone quads against hand-computed corners, texture
// coordinates and colour bytes, completions and flips.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Libs/QELAnimation/Animation.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/Bone.h"

namespace {

const std::string kFixtures = std::string(FARM_SOURCE_DIR) + "/tests/animation/fixtures/";

struct Collector : qel::QuadReceiver {
    std::vector<qel::Quad> quads;
    void addQuad(const qel::Quad& q) override { quads.push_back(q); }
};

struct CountingListener : AnimationListener {
    std::vector<std::string> completed;
    void onAnimationEvent(int type, const char* name) override { completed.push_back(name); }
};

class SkeletonPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        qel::BaseFactory::shared()->addArmaturesFromFile(kFixtures + "hero.xml", kFixtures + "hero.png",
                                                         kFixtures + "hero.plist", 1.0f);
        armature = qel::BaseFactory::shared()->createArmature("hero", "", false);
        ASSERT_TRUE(armature);
        armature->getAnimation()->setAnimationListener(&listener);
    }
    void TearDown() override {
        armature.reset();
        qel::BaseFactory::purge();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) armature->advanceTime(0.025f);
    }
    std::vector<qel::Quad> draw() {
        Collector c;
        armature->draw(&c);
        return c.quads;
    }
    std::unique_ptr<qel::Armature> armature;
    CountingListener listener;
};

void expectCorner(const qel::QuadVertex& v, float x, float y, float u, float vv) {
    EXPECT_NEAR(v.x, x, 1e-3);
    EXPECT_NEAR(v.y, y, 1e-3);
    EXPECT_NEAR(v.u, u, 1e-6);
    EXPECT_NEAR(v.v, vv, 1e-6);
}

// Body offset along x at a time into the walk: linear 0 -> 16 over the first third, eased in-out
// back to 0 over the second, held at 0 in the last.
TEST_F(SkeletonPlay, WalkQuadsMatchHandComputedValues) {
    armature->getAnimation()->gotoAndPlay("walk", -1, -1, -1);
    struct Case {
        int frames;  // advances after the start; the first one only ends the (empty) tween-in
        float bodyX;
    } cases[] = {{1, 0.0f},
                 {5, 48 * 0.1f},
                 {21, 8.0f},
                 // 0.4 s: a fifth into the second key frame, eased in and out.
                 {17, static_cast<float>(16 - 8 * (1 - std::cos(0.2 * M_PI)))},
                 {33, 0.0f}};
    int done = 0;
    for (const Case& c : cases) {
        if (c.frames < done) {
            armature->getAnimation()->gotoAndPlay("walk", 0, -1, -1);
            done = 0;
        }
        frames(c.frames - done);
        done = c.frames;
        SCOPED_TRACE(c.frames);
        std::vector<qel::Quad> quads = draw();
        ASSERT_EQ(quads.size(), 2u);
        const float x = c.bodyX;
        // Body: 20 x 40 picture, pivot at its bottom centre; atlas 64 x 64, region (0, 0, 20, 40).
        expectCorner(quads[0].bl, x - 10, 40, 0, 0);
        expectCorner(quads[0].br, x - 10, 0, 0, 0.625f);
        expectCorner(quads[0].tl, x + 10, 40, 0.3125f, 0);
        expectCorner(quads[0].tr, x + 10, 0, 0.3125f, 0.625f);
        // Arm: child 10 to the right of the body, 10 x 10 picture centred on y, stored rotated.
        expectCorner(quads[1].bl, x + 10, 5, 0.46875f, 0);
        expectCorner(quads[1].br, x + 10, -5, 0.3125f, 0);
        expectCorner(quads[1].tl, x + 20, 5, 0.46875f, 0.15625f);
        expectCorner(quads[1].tr, x + 20, -5, 0.3125f, 0.15625f);
        // 100 % is 250; colour premultiplied: 250 * 250 / 255 = 245.
        EXPECT_EQ(quads[0].bl.color.a, 250);
        EXPECT_EQ(quads[0].tr.color.r, 245);
        EXPECT_EQ(quads[1].tl.color.g, 245);
    }
}

TEST_F(SkeletonPlay, NodeColourScalesPremultipliedBytes) {
    armature->getAnimation()->gotoAndPlay("walk", -1, -1, -1);
    frames(1);
    armature->redMultiplier = 1.0f;
    armature->greenMultiplier = 128 / 255.0f;
    armature->blueMultiplier = 0;
    std::vector<qel::Quad> quads = draw();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].bl.color.r, 245);
    EXPECT_EQ(quads[0].bl.color.g, 123);  // 128/255 * 250 * 250/255 = 123.03
    EXPECT_EQ(quads[0].bl.color.b, 0);
}

TEST_F(SkeletonPlay, LoopingMovementNeverCompletesAndOneShotCompletesOnce) {
    armature->getAnimation()->gotoAndPlay("walk", -1, -1, -1);
    frames(200);
    EXPECT_TRUE(listener.completed.empty());
    EXPECT_FALSE(armature->getAnimation()->getIsComplete());

    armature->getAnimation()->gotoAndPlay("jump", -1, -1, -1);
    // Tween-in of 4 frames at 24 fps (0.167 s), then 0.5 s of jump.
    EXPECT_FLOAT_EQ(armature->getAnimation()->getTotalTime(), 4 / 24.0f);
    frames(6);
    EXPECT_EQ(armature->getAnimation()->getState(), 1);
    frames(1);
    EXPECT_EQ(armature->getAnimation()->getState(), 3);
    frames(19);
    EXPECT_TRUE(listener.completed.empty());
    frames(60);
    ASSERT_EQ(listener.completed.size(), 1u);
    EXPECT_EQ(listener.completed[0], "jump");
    // The arm has no key frames in the jump: hidden. The body rose 12 and faded to 50 %.
    std::vector<qel::Quad> quads = draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].br.y, 12, 1e-3);
    EXPECT_EQ(quads[0].br.color.a, 125);
}

TEST_F(SkeletonPlay, StillPoseCompletesOnceWhetherLoopedOrNot) {
    for (int loop : {0, 1, 5}) {
        listener.completed.clear();
        armature->getAnimation()->gotoAndPlay("pose", 0, -1, loop);
        frames(40);
        EXPECT_EQ(listener.completed.size(), 1u) << "loop " << loop;
    }
    std::vector<qel::Quad> quads = draw();
    ASSERT_FALSE(quads.empty());
    EXPECT_NEAR(quads[0].br.x, 4 - 10, 1e-3);
}

TEST_F(SkeletonPlay, FlipsMirrorAboutTheNodeOrigin) {
    armature->getAnimation()->gotoAndPlay("walk", -1, -1, -1);
    frames(21);  // body at x = 8
    armature->setFlipY(true);
    std::vector<qel::Quad> quads = draw();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[0].bl.x, 2, 1e-3);
    EXPECT_NEAR(quads[0].tl.x, -18, 1e-3);
    EXPECT_NEAR(quads[0].tl.y, 40, 1e-3);
    EXPECT_NEAR(quads[1].tl.x, -28, 1e-3);
    armature->setFlipY(false);
    armature->setFlipX(true);
    quads = draw();
    EXPECT_NEAR(quads[0].bl.x, -2, 1e-3);
    EXPECT_NEAR(quads[0].bl.y, -40, 1e-3);
}

TEST_F(SkeletonPlay, BoneHitTestUsesTheLastDrawnQuad) {
    armature->getAnimation()->gotoAndPlay("walk", -1, -1, -1);
    frames(1);
    qel::Bone* body = armature->getBone("body");
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->isTouch(0, 20));  // never drawn: all-zero quad
    draw();
    EXPECT_TRUE(body->isTouch(0, 20));
    EXPECT_FALSE(body->isTouch(15, 20));
    EXPECT_EQ(armature->getBone(""), nullptr);
    EXPECT_EQ(armature->getBone("arm")->getParent(), body);
}

TEST_F(SkeletonPlay, FactoryKeepsTheFirstSkeletonOfAName) {
    qel::BaseFactory::shared()->addArmaturesFromFile(kFixtures + "hero.xml", kFixtures + "hero.png",
                                                     kFixtures + "hero.plist", 2.0f);
    std::unique_ptr<qel::Armature> again(qel::BaseFactory::shared()->createArmature("hero", "", false));
    ASSERT_TRUE(again);
    EXPECT_FLOAT_EQ(again->getBone("arm")->originNode.x, 10);  // scale 1, not the second load's 2
    EXPECT_EQ(qel::BaseFactory::shared()->createArmature("hero", "other", false), nullptr);
    EXPECT_EQ(qel::BaseFactory::shared()->createArmature("nobody", "", false), nullptr);
    EXPECT_EQ(again->textureName, kFixtures + "hero.png");
}

// The armature holds its bones: removing one frees it with its children, a bone made outside is kept
// once it joins through a parent, and the rest go with the armature (the sanitizers see any slip).
TEST_F(SkeletonPlay, RemovingABoneTakesItsChildrenAndAddedBonesStayHeld) {
    qel::Bone* body = armature->getBone("body");
    ASSERT_TRUE(body);
    ASSERT_EQ(armature->getBone("arm")->getParent(), body);

    auto hand = std::make_unique<qel::Bone>();
    hand->name = "hand";
    qel::Bone* handBone = hand.get();
    armature->addBone(std::move(hand), "arm");
    EXPECT_EQ(handBone->getParent(), armature->getBone("arm"));
    EXPECT_EQ(handBone->getArmature(), armature.get());
    EXPECT_EQ(armature->getBones().size(), 3u);

    armature->removeBoneByName("body");
    EXPECT_EQ(armature->getBone("body"), nullptr);
    EXPECT_EQ(armature->getBone("arm"), nullptr);
    EXPECT_EQ(armature->getBone("hand"), nullptr);
    EXPECT_TRUE(armature->getBones().empty());
    EXPECT_TRUE(armature->getRootBones().empty());
    frames(10);
    EXPECT_TRUE(draw().empty());
}

}  // namespace
