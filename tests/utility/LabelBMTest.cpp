/*
 * Covers the bitmap-font label: its choice of font file and colour, its size, the limits on long
 * texts, and its counting, blinking and pulsing. The fixture writes small font files with round
 * metrics, so that expected widths and glyph counts can be worked out by hand. Animations advance
 * only when a test steps the director, and only for a label in the running scene, which is why
 * those tests get their labels from added(). Labels made directly with create() are used where
 * layout alone matters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Utility/LabelBM.h"
#include "engine/director/Director.h"
#include "engine/director/Engine.h"
#include "engine/io/FileUtils.h"
#include "engine/node/Scene.h"

namespace {

// A package root with the five font files (digits, a few letters; no page picture) and a running
// scene that the label joins, so that its per-frame steps run.
class Labels : public ::testing::Test {
  protected:
    void SetUp() override {
        // Starts from a fresh engine, so that no scene or scheduled step of an earlier test is
        // still running.
        eng::Engine::reset();
        root = ::testing::TempDir() + "labels_" + std::to_string(getpid()) + "/";
        ASSERT_EQ(std::system(("mkdir -p '" + root + "font'").c_str()), 0);
        std::string font =
            "info face=\"t\" size=10\ncommon lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1\n"
            "page id=0 file=\"t.png\"\nchars count=14\n";
        // The string holds the 14 characters announced in the count above. Each glyph is 5 wide
        // and advances by 6, and a line is 10 high; the layout checks below are computed from
        // these numbers.
        for (char c : std::string("0123456789-+xa")) {
            font += "char id=" + std::to_string(static_cast<int>(c)) +
                    " x=0 y=0 width=5 height=8 xoffset=0 yoffset=0 xadvance=6 page=0\n";
        }
        for (const char* name : {"small", "outline_small", "large", "outline_large", "num_font"}) {
            std::ofstream(root + "font/" + name + ".fnt") << font;
        }
        eng::FileUtils::getInstance().setResourceRoot(root);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        eng::Engine::reset();
        std::system(("rm -rf '" + root + "'").c_str());
    }
    LabelBM* added(FontType type) {
        LabelBM* label = LabelBM::create("0", type);
        // The ASSERT macros return without a value and cannot be used in this function, so a
        // failed creation is reported here and null is passed on.
        EXPECT_NE(label, nullptr);
        if (label) scene->addChild(label);
        return label;
    }
    std::vector<std::string> frames(LabelBM* label, int n) {
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i) {
            // One step is one frame, and the text is recorded after it, so entry i is what the
            // label shows at the end of frame i + 1.
            eng::Director::getInstance()->step(0.025f);
            shown.push_back(label->getString());
        }
        return shown;
    }
    std::string root;
    eng::Scene* scene = nullptr;
};

TEST_F(Labels, FontTypesChooseFileAndColour) {
    // Types 0 and 2 are brown, the outlined and number fonts white. 7 stands for a value outside
    // the enumeration: it yields an empty file name and white, and create() then returns null.
    const struct {
        int type;
        const char* file;
        eng::Color3B color;
    } cases[] = {{0, "font/small.fnt", {72, 38, 0}},        {1, "font/outline_small.fnt", {255, 255, 255}},
                 {2, "font/large.fnt", {72, 38, 0}},        {3, "font/outline_large.fnt", {255, 255, 255}},
                 {4, "font/num_font.fnt", {255, 255, 255}}, {7, "", {255, 255, 255}}};
    for (const auto& c : cases) {
        FontItem item = LabelBM::getFontItem(static_cast<FontType>(c.type));
        EXPECT_EQ(item.fontFile, c.file) << c.type;
        EXPECT_EQ(item.color.r, c.color.r);
        EXPECT_EQ(item.color.g, c.color.g);
        EXPECT_EQ(item.color.b, c.color.b);
    }
    LabelBM* label = added(FONT_SMALL);
    EXPECT_EQ(label->getColor().r, 72);
    // Switching the type replaces both the font file and the colour, so red goes from 72 to 255.
    label->setFontType(FONT_NUMBER);
    EXPECT_EQ(label->getFntFile(), "font/num_font.fnt");
    EXPECT_EQ(label->getColor().r, 255);
    EXPECT_EQ(LabelBM::create("x", static_cast<FontType>(7)), nullptr);
}

TEST_F(Labels, SizeIsContentTimesScale) {
    LabelBM* label = added(FONT_LARGE);
    label->setText("12");
    label->setScale(2);
    // The content size does not include the scale, so at scale 2 the reported width is twice the
    // content width.
    EXPECT_FLOAT_EQ(label->getWidth(), label->getContentSize().width * 2);
    EXPECT_FLOAT_EQ(label->getHeight(), label->getContentSize().height * 2);
    EXPECT_GT(label->getWidth(), 0);
    label->setPos(3, 4);
    EXPECT_EQ(label->getPosition().x, 3);
}

// A text of any length (a server's, say) keeps at most one box of glyphs: the lines and the width
// that fit the largest texture, from the start of the text.
TEST_F(Labels, ATextOfAnyLengthDrawsOnlyWhatFitsItsBox) {
    const std::string huge(20000, 'x');
    // A width of 60 holds ten glyphs with an advance of 6. All 20000 characters would need 2000
    // lines, or 20000 pixels of height; lines beyond the box are left out.
    LabelBM* wrapped = LabelBM::create(huge.c_str(), FONT_SMALL, 60, eng::TextHAlignment::Left);
    ASSERT_NE(wrapped, nullptr);
    const float box = eng::LabelBMFont::kMaxPixels;
    EXPECT_EQ(wrapped->lineCount(), static_cast<int>(box / 10));  // lines of ten pixels
    EXPECT_LE(wrapped->getContentSize().height, box);
    EXPECT_EQ(wrapped->glyphs().size(), static_cast<size_t>(wrapped->lineCount()) * 10);
    // The y axis points up, so the top edge of the first line equals the content height. Cutting
    // lines from the wrong end would show here.
    EXPECT_FLOAT_EQ(wrapped->glyphs().front().quad.tl.y, wrapped->getContentSize().height)
        << "the first line stays at the top";

    // A width of -1 turns wrapping off, so the limit now applies to the width.
    LabelBM* oneLine = LabelBM::create(huge.c_str(), FONT_SMALL, -1, eng::TextHAlignment::Left);
    ASSERT_NE(oneLine, nullptr);
    EXPECT_LE(oneLine->getContentSize().width, box);
    // Glyphs begin at 0, 6, 12 and so on, and adding 5 before the division rounds up. In a box of
    // 64 pixels it would be 69 / 6 = 11 glyphs, the last beginning at 60.
    EXPECT_EQ(oneLine->glyphs().size(), static_cast<size_t>((box + 5) / 6));  // glyphs begun inside
    // A text that fits is laid out whole, as before.
    oneLine->setText("xx\nxx");
    EXPECT_EQ(oneLine->glyphs().size(), 4u);
    EXPECT_EQ(oneLine->lineCount(), 2);
    EXPECT_FLOAT_EQ(oneLine->getContentSize().height, 20);
}

TEST_F(Labels, CountingShowsEachStepAndEndsAtTheEnd) {
    struct Case {
        int start, end, steps;
        std::vector<std::string> shown;
    };
    // From 0 to 10 in 4 steps the value grows by 2.5 a frame and its fraction is cut off: 2.5
    // shows 2, 7.5 shows 7. Counting down passes the same values in reverse, equal ends show the
    // value at once, and zero steps jump straight to the end.
    const Case cases[] = {{0, 10, 4, {"+2x", "+5x", "+7x", "+10x", "+10x", "+10x"}},
                          {10, 0, 4, {"+7x", "+5x", "+2x", "+0x", "+0x", "+0x"}},
                          {5, 5, 4, {"+5x"}},
                          {0, 3, 0, {"+3x", "+3x", "+3x"}}};
    for (const Case& c : cases) {
        LabelBM* label = added(FONT_NUMBER);
        label->doAction(c.start, c.end, c.steps, "+", "x");
        EXPECT_EQ(frames(label, static_cast<int>(c.shown.size())), c.shown) << c.start << "->" << c.end;
        label->setText("stopped");
        // A count still scheduled would overwrite the text during these frames.
        frames(label, 2);
        EXPECT_EQ(label->getString(), "stopped") << "the count has unscheduled itself";
    }
}

TEST_F(Labels, BlinkingAlternatesGreenAndLargerRed) {
    LabelBM* label = added(FONT_OUTLINE_LARGE);
    label->doActionTwink();
    for (int i = 0; i < 5; ++i) eng::Director::getInstance()->step(0.1f);
    EXPECT_EQ(label->getColor().g, 255);  // not switched at 0.5 s
    EXPECT_EQ(label->getColor().r, 255);
    // The sixth step passes half a second and brings the first switch, to green at normal size.
    // Six more steps bring the second, to red at scale 1.1.
    eng::Director::getInstance()->step(0.1f);
    EXPECT_EQ(label->getColor().r, 0);
    EXPECT_EQ(label->getColor().g, 255);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1.0f);
    for (int i = 0; i < 6; ++i) eng::Director::getInstance()->step(0.1f);
    EXPECT_EQ(label->getColor().r, 255);
    EXPECT_EQ(label->getColor().g, 0);
    EXPECT_FLOAT_EQ(label->getScaleX(), 1.1f);
    label->cancelActionTwink();
    // Cancelling restores the scale but not the colour. The six steps that follow would be enough
    // for another switch if the blinking still ran.
    EXPECT_FLOAT_EQ(label->getScaleX(), 1.0f);
    for (int i = 0; i < 6; ++i) eng::Director::getInstance()->step(0.1f);
    EXPECT_EQ(label->getColor().g, 0);  // stopped: the colour stays as it last was
}

TEST_F(Labels, PulsesGrowAndComeBack) {
    LabelBM* label = added(FONT_SMALL);
    label->doActionUp();
    eng::Director::getInstance()->step(0.2f);
    // The tolerance absorbs rounding in the interpolated scale.
    EXPECT_NEAR(label->getScaleX(), 1.25f, 1e-4);
    eng::Director::getInstance()->step(0.1f);
    eng::Director::getInstance()->step(0.2f);
    EXPECT_NEAR(label->getScaleX(), 1.0f, 1e-4);

    // The first pulse has ended at scale 1 by now, so the second starts from the normal size. It
    // reaches 1.5 after 0.2 s, holds it through the next 0.12 s and then returns to 1 within 0.2
    // s.
    label->doUpEff();
    eng::Director::getInstance()->step(0.2f);
    EXPECT_NEAR(label->getScaleX(), 1.5f, 1e-4);
    eng::Director::getInstance()->step(0.12f);
    EXPECT_NEAR(label->getScaleX(), 1.5f, 1e-4);
    eng::Director::getInstance()->step(0.2f);
    EXPECT_NEAR(label->getScaleX(), 1.0f, 1e-4);
}

}  // namespace
