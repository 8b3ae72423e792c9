// The skeleton reader's conversions, the draw order, the atlas regions and what bad files get.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "Libs/QELAnimation/Animation.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/Geometry.h"
#include "Libs/QELAnimation/TransformUtils.h"
#include "Libs/QELAnimation/Tween.h"
#include "Libs/QELAnimation/TweenFunction.h"
#include "Libs/QELAnimation/XMLDataParser.h"
#include "Libs/QELAnimation/display/TextureRegionMng.h"
#include "engine/sprite/PlistValue.h"

namespace {

// Returns an empty pointer when the parser rejects the file, which the tests check for. The
// document dies at the end of this function, so the skeleton data must not point into it. EXPECT
// is used because the ASSERT macros cannot stand in a function that returns a value.
std::unique_ptr<qel::SkeletonData> parse(const std::string& xml, float scale = 1.0f) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    qel::XMLDataParser parser;
    return std::unique_ptr<qel::SkeletonData>(parser.parseSkeletonData(doc.child("skeleton"), scale));
}

// Wraps a body in a root element that passes the version and frame rate checks by default. At 24
// frames per second, a duration of 24 in the tests reads as one second.
std::string skeleton(const std::string& body, const std::string& version = "2.0",
                     const std::string& rate = "24") {
    return "<skeleton version=\"" + version + "\" name=\"s\" frameRate=\"" + rate + "\">" + body +
           "</skeleton>";
}

// Both accepted versions read the same way, with y negated from 4 to -4. A missing version is
// refused just like an unknown one. The body has neither animations nor an atlas, so those
// sections may be left out.
TEST(SkeletonReader, AcceptsOnlyVersionsOneFourAndTwoZero) {
    const std::string body =
        "<armatures><armature name=\"a\"><b name=\"r\" x=\"3\" y=\"4\" cX=\"1\" cY=\"1\"><d name=\"i\"/></b>"
        "</armature></armatures>";
    auto v20 = parse(skeleton(body, "2.0"));
    auto v14 = parse(skeleton(body, "1.4"));
    ASSERT_TRUE(v20 && v14);
    EXPECT_FLOAT_EQ(v14->getArmatureData("a")->getBoneData("r")->node.y, -4);
    EXPECT_FLOAT_EQ(v20->getArmatureData("a")->getBoneData("r")->node.y, -4);
    EXPECT_FALSE(parse(skeleton(body, "2.1")));
    EXPECT_FALSE(parse("<skeleton name=\"s\" frameRate=\"24\"/>"));
}

// Positions and sizes are multiplied by the scale of 2, y and kY change sign, degrees become
// radians, percentages become alpha up to 250 and frames become seconds. Key frames are then
// stored as differences from the bone's bind pose, so a key frame equal to the bind pose holds
// zeros.
TEST(SkeletonReader, ConvertsUnitsAndMakesKeyFramesRelative) {
    auto s =
        parse(skeleton("<armatures><armature name=\"a\">"
                       "<b name=\"r\" x=\"10\" y=\"20\" kX=\"90\" kY=\"90\" cX=\"1\" cY=\"1\" pX=\"2\" "
                       "pY=\"3\" alpha=\"100\" z=\"2\">"
                       "<d name=\"i\" pX=\"true\"/></b></armature></armatures>"
                       "<animations><animation name=\"a\">"
                       "<mov name=\"m\" dr=\"24\" to=\"6\" drTW=\"48\" lp=\"2\" twE=\"1\"><b name=\"r\" "
                       "sc=\"0\" dl=\"5\">"
                       "<f x=\"12\" y=\"20\" kX=\"90\" kY=\"90\" cX=\"1\" cY=\"1\" alpha=\"100\" dr=\"12\" "
                       "visible=\"0\"/>"
                       "<f x=\"10\" y=\"20\" kX=\"90\" kY=\"90\" cX=\"2\" cY=\"1\" alpha=\"40\" dr=\"12\" "
                       "twE=\"nan\" dI=\"-1\"/>"
                       "</b></mov>"
                       "<mov name=\"still\" dr=\"1\"/></animation></animations>"
                       "<TextureAtlas><SubTexture name=\"i\" x=\"1\" y=\"2\" width=\"8\" height=\"6\" "
                       "pX=\"4\" pY=\"1\"/>"
                       "<SubTexture name=\"i\" x=\"9\" y=\"9\" width=\"9\" height=\"9\"/></TextureAtlas>"),
              2.0f);
    ASSERT_TRUE(s);
    // x is 10 * 2 = 20 and y is -(20 * 2) = -40. The two skews both start as 90 degrees but come
    // out with opposite signs.
    const qel::Node& bind = s->getArmatureData("a")->getBoneData("r")->node;
    EXPECT_FLOAT_EQ(bind.x, 20);
    EXPECT_FLOAT_EQ(bind.y, -40);
    EXPECT_FLOAT_EQ(bind.skewX, 1.5707964f);
    EXPECT_FLOAT_EQ(bind.skewY, -1.5707964f);
    EXPECT_FLOAT_EQ(bind.pivotY, 6);  // scaled, not negated
    EXPECT_EQ(bind.alpha, 250);
    EXPECT_EQ(s->getDisplayData("i")->pivotFlagX, 1);

    qel::MovementData* m = s->getAnimationData("a")->getMovementData("m");
    // Frames are divided by the frame rate of 24: dr 24 gives 1 s, to 6 gives 0.25 s and drTW 48
    // gives 2 s.
    EXPECT_FLOAT_EQ(m->duration, 1.0f);
    EXPECT_FLOAT_EQ(m->durationTo, 0.25f);
    EXPECT_FLOAT_EQ(m->durationTween, 2.0f);
    EXPECT_FALSE(m->loop);  // only lp 1 loops
    // A movement of a single frame is a still pose and gets duration 0, not 1/24 s.
    EXPECT_FLOAT_EQ(s->getAnimationData("a")->getMovementData("still")->duration, 0);
    qel::MovementBoneData* t = m->getMovementBoneData("r");
    // An sc of 0 is read as scale 1, and the delay comes out as 0 in spite of the dl of 5.
    EXPECT_FLOAT_EQ(t->scale, 1);
    EXPECT_FLOAT_EQ(t->delay, 0);
    ASSERT_EQ(t->keyFrames.size(), 2u);
    EXPECT_FLOAT_EQ(t->keyFrames[0]->node.x, 4);  // 24 - 20
    EXPECT_EQ(t->keyFrames[0]->node.alpha, 0);    // 250 - 250
    EXPECT_FALSE(t->keyFrames[0]->visible);
    // The key frame has cX 2 against a bind value of 1: the difference is 1, where a ratio would
    // be 2.
    EXPECT_FLOAT_EQ(t->keyFrames[1]->node.scaleX, 1);  // a difference, not a ratio
    // 40 percent is an alpha of 100, and 100 - 250 = -150, so the field has to hold negative
    // values.
    EXPECT_EQ(t->keyFrames[1]->node.alpha, -150);
    // An easing that is not a number falls back to 0.
    EXPECT_EQ(t->keyFrames[1]->tweenEasing, 0);
    EXPECT_FLOAT_EQ(t->keyFrames[1]->duration, 0.5f);
    EXPECT_EQ(m->movementFrames.size(), 2u);

    // The atlas names "i" twice and the first entry wins: x is 1 * 2 = 2, where the second would
    // give 18.
    const qel::SubTexture& entry = s->atlasEntries.at("i");
    EXPECT_FLOAT_EQ(entry.x, 2);
    EXPECT_FLOAT_EQ(entry.renderPivot.x, 8);
    EXPECT_FLOAT_EQ(entry.renderPivot.y, 10);  // height 12 - pY 2
    // Bounds: bind (20, -40) + key frame offset, minus the entry height; the hidden key frame adds nothing.
    EXPECT_FLOAT_EQ(m->bounds.origin.x, 24);
    // The left edge of 24 comes from the first key frame, 20 + 4, so visible="0" does not take a
    // key frame out of the bounds. The one left out is the second, with dI -1; it would have moved
    // the edge to 20.
    EXPECT_FLOAT_EQ(m->bounds.origin.y, -52);
    EXPECT_FLOAT_EQ(m->bounds.size.width, 16);
}

// Covers parents that are declared after their child, unknown or in a loop, and timelines that are
// missing or belong to no bone. A root's depth is 1000 plus its z, and a child comes after its
// parent whatever its own z.
TEST(SkeletonReader, EveryBoneGetsATimelineAndDrawOrderFollowsDepth) {
    auto s = parse(skeleton(
        "<armatures><armature name=\"a\">"
        "<b name=\"c\" parent=\"r0\" z=\"0\" cX=\"1\" cY=\"1\"/>"
        "<b name=\"r1\" z=\"1400\" cX=\"1\" cY=\"1\"/>"
        "<b name=\"r0\" z=\"500\" cX=\"1\" cY=\"1\"/>"
        "<b name=\"orphan\" parent=\"nobody\" z=\"0\" cX=\"1\" cY=\"1\"/>"
        "<b name=\"x\" parent=\"y\" z=\"0\" cX=\"1\" cY=\"1\"/><b name=\"y\" parent=\"x\" z=\"0\" cX=\"1\" "
        "cY=\"1\"/>"
        "</armature></armatures>"
        "<animations><animation name=\"a\"><mov name=\"m\" dr=\"2\">"
        "<b name=\"r1\"><f dr=\"2\"/></b><b name=\"ghost\"><f dr=\"2\"/></b><b name=\"c\"><f dr=\"2\"/></b>"
        "</mov></animation></animations>"));
    ASSERT_TRUE(s);
    qel::ArmatureData* a = s->getArmatureData("a");
    EXPECT_EQ(a->getBoneData("c")->parent, "r0");  // found among the armature's bone elements
    EXPECT_EQ(a->getBoneData("orphan")->parent, "");
    // orphan 1000, r0 1500, r1 2400, c 3000; the looping pair x/y is drawn as roots (1000).
    const std::vector<std::string> order = a->getBoneNames();
    // orphan, x and y share depth 1000 and keep the order in which the file lists them.
    EXPECT_EQ(order, (std::vector<std::string>{"orphan", "x", "y", "r0", "r1", "c"}));
    qel::MovementData* m = s->getAnimationData("a")->getMovementData("m");
    // Timelines written in the movement come first, in file order. "ghost" is dropped because the
    // armature has no such bone, and the bones still without a timeline follow in draw order with
    // empty ones.
    EXPECT_EQ(m->movementBones.names(), (std::vector<std::string>{"r1", "c", "orphan", "x", "y", "r0"}));
    EXPECT_TRUE(m->getMovementBoneData("orphan")->keyFrames.empty());
}

// A child's element may hold a copy of its parent's. The copy must not end up among the child's
// displays, and the child's x is still stored relative to the parent: 15 - 5 = 10.
TEST(SkeletonReader, NestedParentCopyIsNotADisplay) {
    auto s =
        parse(skeleton("<armatures><armature name=\"a\">"
                       "<b name=\"p\" x=\"5\" cX=\"1\" cY=\"1\"><d name=\"pi\"/></b>"
                       "<b name=\"c\" parent=\"p\" x=\"15\" cX=\"1\" cY=\"1\"><b name=\"p\" x=\"5\" cX=\"1\" "
                       "cY=\"1\"/><d name=\"ci\"/></b>"
                       "</armature></armatures>"));
    ASSERT_TRUE(s);
    qel::BoneData* c = s->getArmatureData("a")->getBoneData("c");
    EXPECT_EQ(c->parent, "p");
    EXPECT_FLOAT_EQ(c->node.x, 10);
    EXPECT_EQ(c->displayNames, std::vector<std::string>{"ci"});
}

// A frame rate of 0 or below rejects the whole file, since every duration is divided by it. Bad
// values inside an accepted file are replaced instead, and the skeleton must still play.
TEST(SkeletonReader, BadFilesAreRejectedOrClampedWithoutHanging) {
    EXPECT_FALSE(parse(skeleton("", "2.0", "0")));
    EXPECT_FALSE(parse(skeleton("", "2.0", "-24")));

    // All key-frame durations 0 in a movement of 24 frames; a parent timeline whose key frames have no
    // length; a key frame showing display 0 of a bone without displays; skews that are not numbers.
    qel::BaseFactory::purge();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        skeleton("<armatures><armature name=\"bad\">"
                 "<b name=\"p\" cX=\"1\" cY=\"1\" kX=\"1e30\" kY=\"nan\"/>"
                 "<b name=\"c\" parent=\"p\" cX=\"1\" cY=\"1\" kX=\"inf\"/>"
                 "</armature></armatures>"
                 "<animations><animation name=\"bad\"><mov name=\"m\" dr=\"24\" drTW=\"24\" lp=\"1\">"
                 "<b name=\"p\"><f dr=\"0\" kX=\"-inf\"/><f dr=\"0\"/><f dr=\"-5\"/></b>"
                 "<b name=\"c\"><f dr=\"0\" x=\"3\"/><f dr=\"0\"/></b>"
                 "</mov></animation></animations>")
            .c_str()));
    // This entry point takes a document that is already parsed, so the test can feed the factory
    // without a file on disk. The skeleton stays with the factory, while the armature made below
    // belongs to the caller.
    qel::SkeletonData* s = qel::BaseFactory::shared()->addArmaturesFromFileNow("bad", "", doc, "", 1.0f);
    ASSERT_TRUE(s);
    const qel::Node& p = s->getArmatureData("bad")->getBoneData("p")->node;
    EXPECT_TRUE(std::isfinite(p.skewX) && std::isfinite(p.skewY));
    std::unique_ptr<qel::Armature> armature(qel::BaseFactory::shared()->createArmature("bad", "", false));
    ASSERT_TRUE(armature);
    armature->getAnimation()->gotoAndPlay("m", -1, -1, -1);
    // 100 advances are 2.5 s of a looping movement of 1 s. A search that walks the key frames by
    // their lengths would never get past lengths of 0, so coming out of this loop is itself part
    // of the test.
    for (int i = 0; i < 100; ++i) armature->advanceTime(0.025f);
    // The key frames ask for display 0, but the bone has none, so it must stay off instead of
    // reaching into an empty list.
    EXPECT_FALSE(armature->getBone("p")->displayOn);
    EXPECT_TRUE(std::isfinite(armature->getBone("c")->globalNode.x));
    // The factory is shared by the whole process, so "bad" is removed before other tests use it.
    qel::BaseFactory::purge();
}

// One plist gives each region as separate numbers, the other as a frame string with a format
// number in its metadata. Region names lose one ".png" ending, so "a.png.png" is found as "a.png".
TEST(TextureRegions, ReadsEachFormatAndCompletesRenderValues) {
    std::string plist(
        "<plist><dict><key>texture</key><dict><key>width</key><real>128</real><key>height</key><real>64</"
        "real></dict>"
        "<key>frames</key><dict>"
        "<key>leaf.png</key><dict><key>x</key><real>1</real><key>y</key><real>2</real><key>width</"
        "key><real>80</real>"
        "<key>height</key><real>40</real><key>offsetX</key><real>10</real><key>offsetY</key><real>-4</real>"
        "<key>originalWidth</key><integer>-100</integer><key>originalHeight</key><integer>50</integer></dict>"
        "<key>a.png.png</key><dict><key>width</key><real>4</real><key>height</key><real>4</real></dict>"
        "</dict></dict></plist>");
    qel::TextureRegionMng mng;
    EXPECT_TRUE(mng.readTextureConfig(eng::PlistValue::parse(plist.data(), plist.size())));
    EXPECT_FLOAT_EQ(mng.textureSize.width, 128);
    ASSERT_TRUE(mng.findRegion("leaf"));
    ASSERT_TRUE(mng.findRegion("a.png"));
    qel::SubTexture entry;
    entry.renderSize = eng::Size{50, 25};
    // leaf is 80 x 40, cut from an original of 100 x 50 (the sign of -100 is dropped). Drawn at 50
    // x 25, everything halves: size 40 x 20, offset (5, -2). "none" has no region and is passed
    // over.
    mng.updateAreaDraw({{"leaf", entry}, {"none", entry}});
    const qel::SubTexture leaf = mng.getTextureRegion("leaf");
    EXPECT_FLOAT_EQ(leaf.sourceSize.width, 100);
    EXPECT_FLOAT_EQ(leaf.drawSize.width, 40);
    EXPECT_FLOAT_EQ(leaf.drawSize.height, 20);
    EXPECT_FLOAT_EQ(leaf.drawOffset.x, 5);
    EXPECT_FLOAT_EQ(leaf.drawOffset.y, -2);
    // An untrimmed size missing from the list stands for the region's own size.
    mng.updateAreaDraw({{"a.png", entry}});
    EXPECT_FLOAT_EQ(mng.getTextureRegion("a.png").drawSize.width, 50);
    // An unknown name gives an empty region with zero width, not an error.
    EXPECT_FLOAT_EQ(mng.getTextureRegion("missing").width, 0);

    plist = std::string(
        "<plist><dict><key>frames</key><dict><key>r.png</key><dict><key>frame</"
        "key><string>{{1,2},{3,4}}</string>"
        "<key>rotated</key><true/></dict></dict>"
        "<key>metadata</key><dict><key>format</key><integer>1</integer><key>size</"
        "key><string>{32,16}</string>"
        "</dict></dict></plist>");
    // A fresh manager, so that no region or size from the first plist can satisfy the checks.
    qel::TextureRegionMng one;
    one.readTextureConfig(eng::PlistValue::parse(plist.data(), plist.size()));
    ASSERT_TRUE(one.findRegion("r"));
    EXPECT_FALSE(one.findRegion("r")->rotated);  // format 1 never rotates
    // The frame string {{1,2},{3,4}} holds x, y, width and height. With the rotated flag ignored,
    // width and height are not swapped and the height stays 4.
    EXPECT_FLOAT_EQ(one.findRegion("r")->height, 4);
    EXPECT_FLOAT_EQ(one.textureSize.height, 16);
}

// Turning from 3 to -3 is -6 the long way round but 2 pi - 6 = 0.283 the short way, and this is
// what gets stored. The last argument adds whole turns: with 1 it becomes 0.283 + 6.283 = 6.566.
TEST(TransformUtils, OffsetsTakeTheShortWayAndTweensTruncateColours) {
    qel::Node from, to, out;
    from.skewX = 3.0f;
    to.skewX = -3.0f;
    qel::TransformUtils::setOffSetNode(&from, &to, &out, 0);
    EXPECT_NEAR(out.skewX, 0.283, 1e-3);
    qel::TransformUtils::setOffSetNode(&from, &to, &out, 1);
    EXPECT_NEAR(out.skewX, 6.566, 1e-3);
    qel::Node offset;
    from.alpha = 100;
    offset.alpha = 151;
    out.z = 7;
    // Halfway, alpha is 100 + 151 * 0.5 = 175.5, cut to 175 rather than rounded. z takes no part
    // in tweening, so the 7 set beforehand has to survive.
    qel::TransformUtils::setTweenNode(&from, &offset, &out, 0.5f);
    EXPECT_EQ(out.alpha, 175);
    EXPECT_EQ(out.z, 7);

    // At t 0.5 the results agree with sine curves: easing 1 gives sin(pi/4), -1 gives 1 -
    // cos(pi/4), and 2 the midpoint of an ease in and out. 10000 holds the start value, and 0
    // leaves t as it is.
    struct {
        float t, e, expected;
    } eases[] = {
        {0.5f, 1, 0.70710678f}, {0.5f, -1, 0.29289322f}, {0.5f, 2, 0.5f}, {0.3f, 10000, 0}, {0.3f, 0, 0.3f}};
    for (const auto& c : eases) EXPECT_NEAR(qel::Tween::getEaseValue(c.t, c.e), c.expected, 1e-6) << c.e;
}

}  // namespace

namespace {

// tweenTo returns progress from 0 to 1: the leading 5 and 7 do not show in the result, which
// depends on the time, the duration of 2 and the type. The loop needs the enumerators to be
// consecutive from Linear to Bounce_EaseInOut.
TEST(TweenFunction, EveryEasingRunsFromBeginToEndAndUnknownTypesEaseInOut) {
    for (int type = qel::Linear; type <= qel::Bounce_EaseInOut; ++type) {
        const auto t = static_cast<qel::TweenType>(type);
        EXPECT_NEAR(qel::TweenFunction::tweenTo(5, 7, 0, 2, t), 0, 1e-5) << type;
        EXPECT_NEAR(qel::TweenFunction::tweenTo(5, 7, 2, 2, t), 1, 1e-5) << type;
    }
    EXPECT_FLOAT_EQ(qel::TweenFunction::tweenTo(0, 0, 0.5f, 2, qel::Sine_EaseInOut),
                    qel::TweenFunction::tweenTo(0, 0, 0.5f, 2, static_cast<qel::TweenType>(99)));
    // Arguments are time, begin, change and duration. Time 1 of 2 is p = 0.5, and p * (2 - p) =
    // 0.75.
    EXPECT_NEAR(qel::TweenFunction::quadEaseOut(1, 0, 1, 2), 0.75f, 1e-6);
    // In the second half the curve is 0.5 * (q^3 + 2) with q = 1.5 - 2 = -0.5, so 0.5 * 1.875 =
    // 0.9375.
    EXPECT_NEAR(qel::TweenFunction::cubicEaseInOut(1.5f, 0, 1, 2), 0.9375f, 1e-6);
    // Taken literally, an overshoot of 0 would give 0.25 cubed, which is positive. The negative
    // result shows that 0 selects a default overshoot.
    EXPECT_LT(qel::TweenFunction::backEaseIn(0.5f, 0, 1, 2, 0), 0);  // overshoots backwards first
}

// getBlance reduces an angle by whole turns and keeps its sign: 7 - 6.283 = 0.717, and -7 gives
// -0.717. Exactly one turn leaves 0. Infinity also gives 0, where a plain fmod would return NaN
// and spread it through later sums.
TEST(Geometry, PointInPolygonAndTurnReduction) {
    const float xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    EXPECT_TRUE(qel::pnpoly(4, xs, ys, 5, 5));
    EXPECT_FALSE(qel::pnpoly(4, xs, ys, 15, 5));
    EXPECT_NEAR(qel::getBlance(7, 6.2831855f), 0.717, 1e-3);
    EXPECT_NEAR(qel::getBlance(-7, 6.2831855f), -0.717, 1e-3);
    EXPECT_FLOAT_EQ(qel::getBlance(6.2831855f, 6.2831855f), 0);
    EXPECT_FLOAT_EQ(qel::getBlance(INFINITY, 6.2831855f), 0);
}

}  // namespace
