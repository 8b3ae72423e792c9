// The feedback screen: its category table, the mail it prepares and its modal touches.
#include <filesystem>
#include <memory>

#include "Game/Setting/GuiFeedBack.h"
#include "Gui/CButton.h"
#include "engine/ui/TableView.h"
#include "hud/HudFixture.h"
#include "support/NetworkFixture.h"

using namespace eng;

namespace {

// Fixture that owns one feedback screen per test, created hidden and with its category table still
// unread.
class FeedBackTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        screen = make<GuiFeedBack>(2, true);
    }
    void TearDown() override {
        // The screen goes first, while everything the base fixture set up is still there.
        screen.reset();
        HudTest::TearDown();
    }
    std::unique_ptr<GuiFeedBack> screen;
};

TEST_F(FeedBackTest, TheFirstOpeningReadsTheShippedCategoriesInFileOrder) {
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(screen->isLoaded());
    // Reading is put off until the first show, so the two checks above hold only before this call.
    screen->show();
    ASSERT_TRUE(screen->isLoaded());
    ASSERT_EQ(screen->getCount(), 4u);
    EXPECT_EQ(screen->numberOfCellsInTableView(screen->getTableView()), 4u);
    // Entries 0 and 3 are dereferenced without a null check, which the ASSERT on the count makes
    // possible. Title, content and header hold text keys, while the category is the plain word.
    FeedBackData* first = screen->getFeedBackData(0);
    EXPECT_EQ(first->title, "feedback_title_payment");
    EXPECT_EQ(first->mailContent, "feedback_content_payment");
    EXPECT_EQ(first->mailHeader, "feedback_header_payment");
    EXPECT_EQ(first->category, "Payment");
    EXPECT_EQ(screen->getFeedBackData(3)->category, "Other");

    testsupport::LogCapture log;
    // Four entries have the indexes 0 to 3, so 4 is the first one outside: it gives null and a log
    // line.
    EXPECT_EQ(screen->getFeedBackData(4), nullptr);
    EXPECT_TRUE(log.has("GuiFeedBack::getFeedBackData out of bounce"));
}

TEST_F(FeedBackTest, AnUnreadableTableIsTriedAgainOnTheNextOpening) {
    FileUtils& files = FileUtils::getInstance();
    // FileUtils is one object for the whole process, so its root and paths are saved here and put
    // back below. Up to that point only EXPECT is used: a failed ASSERT would leave the function
    // and later tests would look in the empty directory.
    const std::string shippedRoot = files.getResourceRoot();
    const std::vector<std::string> shippedPaths = files.getSearchPaths();
    const auto empty = std::filesystem::temp_directory_path() / "farm_feedback_empty";
    std::filesystem::create_directories(empty);
    files.setResourceRoot(empty.string());
    files.setSearchPaths({});
    {
        testsupport::LogCapture log;
        screen->show();
        EXPECT_TRUE(log.has("Failed to parse file!- "));
    }
    // A failed read leaves the screen unloaded, and that is what lets the next show try again.
    EXPECT_FALSE(screen->isLoaded());
    EXPECT_EQ(screen->getCount(), 0u);
    screen->hide();
    files.setResourceRoot(shippedRoot);
    files.setSearchPaths(shippedPaths);
    std::filesystem::remove_all(empty);

    screen->show();
    EXPECT_TRUE(screen->isLoaded());
    EXPECT_EQ(screen->getCount(), 4u);
}

// The cases cover a repeated placeholder, an empty value that simply removes it, a placeholder
// that does not occur, and an empty text. The last two leave the text as it was.
TEST(FeedBackMailTest, OnlyTheFirstOccurrenceOfAPlaceholderIsReplaced) {
    const struct {
        const char* text;
        const char* placeholder;
        const char* value;
        const char* expected;
    } cases[] = {
        {"@GAME@ and @GAME@", "@GAME@", "Tillora", "Tillora and @GAME@"},
        {"id: @FB_ID@.", "@FB_ID@", "", "id: ."},
        {"no placeholder", "@EMAIL_EMAIL@", "x@y", "no placeholder"},
        {"", "@GAME_ID@", "7", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        GuiFeedBack::replaceFirst(text, c.placeholder, c.value);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST_F(FeedBackTest, TheBodyOpensWithTheCategoryTextAndEndsWithTheTemplate) {
    FeedBackData data{"t", "feedback_content_bug", "h", "Bug"};
    const std::string body = screen->buildMailBody(data);
    const std::string opening = localized("feedback_content_bug") + "\n";
    // rfind with start position 0 can match only at the very beginning, so this is a test for a
    // prefix.
    EXPECT_EQ(body.rfind(opening, 0), 0u) << body;
    EXPECT_EQ(body.back(), '\n');
    // The template follows with its place holders filled in, the category among them.
    EXPECT_NE(localized("mail_content_info").find("@CATEGORY@"), std::string::npos);
    // The check above proves that the template contains the placeholder, so its absence here means
    // it was replaced.
    EXPECT_EQ(body.find("@CATEGORY@"), std::string::npos) << body;
    // The search starts behind the opening, so a "Bug" in the category's own text cannot pass for
    // the filled-in one.
    EXPECT_NE(body.find("Bug", opening.size()), std::string::npos) << body;
}

TEST_F(FeedBackTest, ChoosingACategoryClosesTheScreenButADragDoesNot) {
    screen->show();
    step(0.5f);
    // A category button of the first row.
    TableView* table = screen->getTableView();
    TableViewCell* cell = table->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // The button is taken as the last child of the cell. If another child is added after it, the
    // cast gives null and the next line stops the test.
    auto* button = dynamic_cast<CButton*>(cell->getChildren().back());
    ASSERT_NE(button, nullptr);
    // A node's position is relative to its parent, while the touches below are given in world
    // coordinates.
    const Point at = button->getParent()->convertToWorldSpace(button->getPosition());

    // Pressed, dragged across the list and lifted back on the button: a scroll, not a choice.
    begin(at);
    move(Point(at.x, at.y + 80));
    move(at);
    end(at);
    step(0.1f);
    EXPECT_TRUE(screen->isVisible());

    // A tap far outside the background leaves the modal screen open.
    tap(Point(1, 1));
    step(0.1f);
    EXPECT_TRUE(screen->isVisible());

    // The same point as in the drag, so only the movement in between made the difference.
    tap(at);
    step(0.1f);
    EXPECT_FALSE(screen->isVisible());
}

TEST_F(FeedBackTest, TheCloseButtonHidesTheScreen) {
    screen->show();
    step(0.5f);
    // Calls the handler directly instead of touching the button. The screen is hidden at once,
    // with no frame stepped.
    screen->onSelectClose(screen->getCloseButton(), Control::EventTouchUpInside);
    EXPECT_FALSE(screen->isVisible());
}

}  // namespace
