/*
 * The edit box tests drive a box the way a player or game code would, by taps, by opening its
 * keyboard and by committing or cancelling an entry, and read the result from a delegate that logs
 * events as strings. One entry runs from begin, through an optional changed, to end and return,
 * and the static editing() tells which box is being edited. Taps take effect in the step() that
 * follows them. The label tests measure rendered text instead, and check how fixed dimensions and
 * the largest texture size bound it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/label/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/EditBox.h"

namespace {

// Keeps the callbacks as one flat list, so a single comparison checks their order, their number
// and the text they carried.
class Recorder : public eng::EditBoxDelegate {
  public:
    std::vector<std::string> events;
    std::string rewriteTo;  // set the text from inside text-changed, as a chat box does
    void editBoxEditingDidBegin(eng::EditBox*) override { events.push_back("begin"); }
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override {
        events.push_back("changed:" + text);
        // Setting the text here does not call back into this method, since setText() sends no
        // events. An empty rewriteTo leaves the entry alone.
        if (!rewriteTo.empty()) box->setText(rewriteTo.c_str());
    }
    void editBoxEditingDidEnd(eng::EditBox* box) override {
        events.push_back(std::string("end:") + box->getText());
    }
    void editBoxReturn(eng::EditBox*) override { events.push_back("return"); }
};

class EditBoxTest : public EngineTest {
  protected:
    // With its anchor at the lower corner and its position at (100, 100), the 200 by 40 box covers
    // x from 100 to 300 and y from 100 to 140. The tests rely on this: a tap at (150, 120) lands
    // inside and one at (50, 50) outside.
    eng::EditBox* make() {
        eng::EditBox* box = eng::EditBox::create(eng::Size(200, 40), nullptr);
        box->setAnchorPoint(eng::Point(0, 0));
        box->setPosition(100, 100);
        box->setDelegate(&rec);
        scene->addChild(box);
        return box;
    }
    Recorder rec;
};

TEST_F(EditBoxTest, ConfirmedEntryIsCutAndSendsChangedEndReturnInOrder) {
    eng::EditBox* box = make();
    box->setMaxLength(5);
    director()->getHostInput()->tap(eng::Point(150, 120));
    step();
    EXPECT_EQ(eng::EditBox::editing(), box);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"begin"}));
    // The third character takes three bytes, so a limit counted in bytes would stop after
    // "Tr\xe1\xbb\x9d". The text is cut before the delegate hears of it, so the changed event
    // already carries the short form.
    box->commitEntry("Tr\xe1\xbb\x9dng Son");
    // Five characters (seven bytes).
    EXPECT_EQ(std::string(box->getText()), "Tr\xe1\xbb\x9dng");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"begin", "changed:Tr\xe1\xbb\x9dng",
                                                    "end:Tr\xe1\xbb\x9dng", "return"}));
    EXPECT_EQ(eng::EditBox::editing(), nullptr);
}

TEST_F(EditBoxTest, CancelKeepsTextAndCodeSetsSilently) {
    eng::EditBox* box = make();
    box->setText("farm of a very long name beyond any limit");
    // Setting a limit does not trim text already in the box; it applies to what the keyboard
    // commits.
    box->setMaxLength(9);
    EXPECT_EQ(std::string(box->getText()), "farm of a very long name beyond any limit");  // stored as given
    EXPECT_TRUE(rec.events.empty());
    box->sendActionsForControlEvents(eng::Control::EventTouchUpInside);  // the tutorial's way in
    EXPECT_TRUE(box->isEditing());
    // A cancelled entry still sends end and return, but no changed event, so listeners that wait
    // for the end of editing are not left hanging.
    box->cancelEntry();
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"begin", "end:farm of a very long name beyond any limit", "return"}));
    // Entries that arrive with no keyboard open are ignored.
    box->commitEntry("late");
    EXPECT_EQ(rec.events.size(), 3u);
}

TEST_F(EditBoxTest, TextRewrittenFromTextChangedStays) {
    eng::EditBox* box = make();
    rec.rewriteTo = " ";
    box->openKeyboard();
    box->commitEntry("hello guild");
    // The committed text must be stored before the changed event goes out and not written again
    // afterwards, or "hello guild" would replace what the delegate set.
    EXPECT_EQ(std::string(box->getText()), " ");
    EXPECT_EQ(rec.events.back(), "return");
}

TEST_F(EditBoxTest, TouchesOutsideOrWhileHiddenOpenNothing) {
    eng::EditBox* box = make();
    director()->getHostInput()->tap(eng::Point(50, 50));
    step();
    EXPECT_FALSE(box->isEditing());
    // The next two taps hit the box's area, so only the disabled touch and then the hidden state
    // can explain why nothing opens. Touch is switched on again in between to keep the two causes
    // apart.
    box->setTouchEnabled(false);
    director()->getHostInput()->tap(eng::Point(150, 120));
    step();
    EXPECT_FALSE(box->isEditing());
    box->setTouchEnabled(true);
    box->setVisible(false);
    director()->getHostInput()->tap(eng::Point(150, 120));
    step();
    EXPECT_FALSE(box->isEditing());
    EXPECT_TRUE(rec.events.empty());
}

TEST_F(EditBoxTest, PasswordsShowMaskedAndEmptyBoxesThePlaceholder) {
    eng::EditBox* box = make();
    box->setPlaceHolder("Nhap ma");
    EXPECT_EQ(box->getDisplayedText(), "Nhap ma");
    box->setInputFlag(eng::EditBox::InputFlag::Password);
    // Five bytes but three characters, so a mask counted in bytes would show five marks.
    box->setText("m\xe1\xbA\xadt");
    EXPECT_EQ(box->getDisplayedText(), "***");  // one mark per character
    box->setInputFlag(eng::EditBox::InputFlag::InitialCapsSentence);
    EXPECT_EQ(box->getDisplayedText(), "m\xe1\xbA\xadt");
}

TEST_F(EditBoxTest, LeavingTheSceneEndsTheEntry) {
    eng::EditBox* box = make();
    box->openKeyboard();
    // Removal may drop the last reference to the box, so the checks below use only the static
    // editing() and the recorder.
    box->removeFromParent();
    EXPECT_EQ(eng::EditBox::editing(), nullptr);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"begin", "end:", "return"}));
}

TEST(LabelTTF, MeasuresWithRealGlyphMetricsAndWrapsInsideItsDimensions) {
    eng::Engine::reset();
    eng::LabelTTF* narrow = eng::LabelTTF::create("iiii", "Arial", 30);
    eng::LabelTTF* wide = eng::LabelTTF::create("WWWW", "Helvetica", 30);
    ASSERT_TRUE(narrow && wide);
    // The same number of letters at the same size must differ in width by more than half, which an
    // estimate by character count would not give.
    EXPECT_LT(narrow->getContentSize().width * 2, wide->getContentSize().width);
    EXPECT_EQ(narrow->getContentSize().height, wide->getContentSize().height);
    float line = wide->getContentSize().height;
    EXPECT_GT(line, 30);
    EXPECT_LT(line, 40);

    // A height of 0 leaves the label free to grow downwards, while the width stays at the 150
    // asked for even if the lines are shorter.
    eng::LabelTTF* wrapped = eng::LabelTTF::create("guild chat line that wraps", "aria", 30,
                                                   eng::Size(150, 0), eng::TextHAlignment::Left);
    EXPECT_EQ(wrapped->getContentSize().width, 150);
    EXPECT_GE(wrapped->getContentSize().height, 3 * line);
    eng::LabelTTF* boxed = eng::LabelTTF::create("x", "Arial", 12, eng::Size(80, 40),
                                                 eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    EXPECT_EQ(boxed->getContentSize(), eng::Size(80, 40));
    boxed->setString("");
    // An empty string leaves the label without a texture, so code that draws or measures it has to
    // accept null.
    EXPECT_EQ(boxed->getTexture(), nullptr);
    eng::Engine::reset();
}

// A text of any length makes at most one texture of the largest size, holding the start of the text:
// a 20,000-byte chat line once asked for hundreds of megabytes.
TEST(LabelTTF, ATextOfAnyLengthDrawsOnlyWhatFitsItsBox) {
    eng::Engine::reset();
    // Repeating five bytes 4,000 times gives exactly 20,000, with spaces so that the text can
    // wrap.
    std::string huge;
    while (huge.size() < 20000) huge += "word ";
    eng::LabelTTF* wrapped =
        eng::LabelTTF::create(huge, "Arial", 30, eng::Size(300, 0), eng::TextHAlignment::Left);
    ASSERT_TRUE(wrapped && wrapped->getTexture());
    EXPECT_LE(wrapped->getTexture()->getPixelsHigh(), eng::LabelTTF::kMaxTexturePixels);
    EXPECT_EQ(wrapped->getTexture()->getPixelsWide(), 300);
    EXPECT_LE(wrapped->getContentSize().height, eng::LabelTTF::kMaxTexturePixels);
    // Without dimensions nothing wraps, so here the cap has to act on the width rather than the
    // height.
    eng::LabelTTF* oneLine = eng::LabelTTF::create(huge, "Arial", 30);
    ASSERT_TRUE(oneLine && oneLine->getTexture());
    EXPECT_EQ(oneLine->getTexture()->getPixelsWide(), eng::LabelTTF::kMaxTexturePixels);
    // A short text keeps its own size.
    eng::LabelTTF* small =
        eng::LabelTTF::create("word word", "Arial", 30, eng::Size(300, 0), eng::TextHAlignment::Left);
    EXPECT_LT(small->getContentSize().height, 40);
    eng::Engine::reset();
}

}  // namespace
