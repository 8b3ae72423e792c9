// The development build's user-id input: what it shows and stores, which characters it refuses,
// taps against drags, and the keyboard avoidance.
#ifndef NDEBUG

#include <cstring>

#include "Gui/NameInputLayer.h"
#include "GuiTestSupport.h"
#include "Utility/DataUtility.h"
#include "engine/label/IMEDispatcher.h"

using namespace eng;

namespace {

class NameInputTest : public guitest::GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        guitest::addFrame("bgInput.png", 300, 60);  // top-left at (12, 628): input from y 568 to 628
        // Must come before create, which reads the stored id; otherwise an id left by an earlier
        // test would show up in the field.
        DataUtility::sharedUserDefault()->setStringForKey("_user", "");
        input = NameInputLayer::create("bgInput.png");
        scene->addChild(input);
        field = input->getTextField();
        ASSERT_NE(field, nullptr);
    }
    // Goes through the IME dispatcher as a real keyboard would, so the text arrives only if the
    // field is attached.
    void type(const char* text) { IMEDispatcher::getInstance().dispatchInsertText(text, std::strlen(text)); }
    // Flying letters are children of the input layer, so a steady child count means that no letter
    // was launched.
    size_t letters() const { return input->getChildrenCount(); }

    NameInputLayer* input = nullptr;
    TextFieldTTF* field = nullptr;
};

TEST_F(NameInputTest, AnEmptyStoredIdShowsAndStoresMinusOne) {
    EXPECT_EQ(field->getString(), "-1");
    EXPECT_EQ(DataUtility::sharedUserDefault()->getStringForKey("_user"), "-1");
}

TEST_F(NameInputTest, TypingStoresTheIdWhenTheKeyboardCloses) {
    tap(Point(100, 600));  // inside the input: the keyboard opens
    // Removes the "-1" the field starts with, so that the typed characters make up the whole text.
    field->setString("");
    type("4");
    type("2");
    type(";");  // refused, and no letter flies
    size_t flying = letters();
    type("?");
    EXPECT_EQ(letters(), flying);
    EXPECT_EQ(field->getString(), "42");
    tap(Point(600, 100));  // outside: closes
    EXPECT_EQ(DataUtility::sharedUserDefault()->getStringForKey("_user"), "42");
}

// The field held "-1" when the keyboard opened. Closing it empty brings that text back and stores
// it, so an empty id is not saved.
TEST_F(NameInputTest, ClearingTheFieldPutsBackTheTextItHadWhenItOpened) {
    tap(Point(100, 600));
    field->setString("");
    tap(Point(600, 100));
    EXPECT_EQ(field->getString(), "-1");
    EXPECT_EQ(DataUtility::sharedUserDefault()->getStringForKey("_user"), "-1");
}

TEST_F(NameInputTest, ThirtyCharactersAtMost) {
    tap(Point(100, 600));
    field->setString("");
    // Types one character more than the limit; the 31st must be dropped.
    for (int i = 0; i < 31; ++i) type("a");
    EXPECT_EQ(field->getCharCount(), 30);
}

TEST_F(NameInputTest, ADragNeitherOpensNorClosesTheKeyboard) {
    begin(Point(100, 600));
    // A move of 31 points that stays inside the input, so it is the distance that makes this a
    // drag, not leaving the field.
    move(Point(131, 600));
    end(Point(131, 600));
    field->setString("");
    type("x");
    EXPECT_EQ(field->getString(), "");  // never attached
}

// The input's lower edge is at y 568. A keyboard 200 high stays below it and must not shift the
// field, while one 610 high covers part of it and must push the field up. The notifications are
// passed in directly, so no keyboard has to open.
TEST_F(NameInputTest, AKeyboardThatDoesNotReachTheFieldMovesNothing) {
    Point at = field->getPosition();
    IMEKeyboardNotificationInfo low;
    low.end = Rect(0, 0, 960, 200);
    input->keyboardWillShow(low);
    EXPECT_EQ(field->getPosition(), at);
    IMEKeyboardNotificationInfo high;
    high.end = Rect(0, 0, 960, 610);
    input->keyboardWillShow(high);
    EXPECT_GT(field->getPosition().y, at.y);
}

}  // namespace

#endif
