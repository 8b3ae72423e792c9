// The boat board: which crate buttons show which crates, the selected crate's detail, the help and
// plane buttons' rules, a friend's view, and what its buttons and the fill replies do.
#include "BoatFixture.h"
#include "Gui/CAvatar.h"
#include "Network/packet/CommandId.h"
#include "Utility/LabelBM.h"
#include "support/LogCapture.h"

namespace {
using standin::WireWriter;
std::string text(LabelBM* label) {
    return label ? label->getString() : "<none>";
}
}  // namespace

class BoatBoardTest : public BoatFixture {
  protected:
    // Crates take their buttons from the highest id downwards: crate 0 is BTN_CRATE + 11, crate 3
    // is BTN_CRATE + 8 and crate 11 is BTN_CRATE itself. `select` uses the same sum, so the two
    // must change together, and k has to stay within 0 to 11.
    ItemOrderBoat* crateButton(int k) {
        return board()->getCrateButton(GUIOrderBoatTable::BTN_CRATE + 11 - k);
    }
    // Tests call this again after each change to the record or the held items, since the labels
    // and buttons are checked only after a refresh.
    void open() {
        board()->refresh();
        board()->show();
    }
    void select(int k) { board()->onButtonRelease(GUIOrderBoatTable::BTN_CRATE + 11 - k, nullptr); }
    // Goes straight to the board's release handler and skips the touch test, so a press also
    // arrives for a button that is hidden or disabled. The refused-crate test depends on that.
    void press(int id) { board()->onButtonRelease(id, nullptr); }
    LabelBM* label(int id) { return board()->getLabelBM(id); }
    BaseButton* button(int id) { return board()->getButton(id); }
    // False for a missing button as well as for a hidden one.
    bool shown(int id) { return button(id) && button(id)->getVisible(); }
    // Asks for one piece and keeps the default payment of 10 gold and 2 experience.
    static standin::BoatCrate filled(const std::string& item) {
        standin::BoatCrate c = crate(item, 1);
        c.filled = true;
        return c;
    }
    // Takes the crate by value, so calls can be nested, as in asked(filled("crop_corn")), and the
    // caller's crate stays as it was.
    static standin::BoatCrate asked(standin::BoatCrate c) {
        c.helpAsked = true;
        return c;
    }
};

TEST_F(BoatBoardTest, CratesStandOnTheirButtonsAndAtMostTwelveShow) {
    std::vector<standin::BoatCrate> many;
    // Fourteen crates for twelve buttons: the last two have nowhere to stand and must do no harm.
    // The counts run from 1 to 14, so the crates differ.
    for (int i = 0; i < 14; ++i) many.push_back(crate("crop_wheat", i + 1));
    load(boatWith(many));
    open();
    const float w = board()->getBackground()->getWidth();
    const float h = board()->getBackground()->getHeight();
    for (int k = 0; k < 12; ++k) {
        ItemOrderBoat* b = crateButton(k);
        ASSERT_TRUE(b && b->getVisible()) << k;
        ASSERT_NE(b->getCrate(), nullptr);
        EXPECT_EQ(b->getCrate()->index, k);
        const Point& at = board()->getCratePosition(k);
        // Crate positions are fractions of the background's size, so they are scaled by its width
        // and height before the comparison. The tolerance only absorbs float rounding.
        EXPECT_NEAR(b->image->getPositionX(), at.x * w, 0.01f) << k;
        EXPECT_NEAR(b->image->getPositionY(), at.y * h, 0.01f) << k;
    }
    load(boatWith({crate("crop_wheat", 1), crate("crop_corn", 2)}));
    open();
    EXPECT_TRUE(crateButton(1)->getVisible());
    // The first boat had shown all twelve buttons, so this proves that a smaller boat hides the
    // ones it no longer uses.
    for (int k = 2; k < 12; ++k) EXPECT_FALSE(crateButton(k)->getVisible()) << k;
    EXPECT_EQ(text(crateButton(1)->getCountLabel()), "2");
}

TEST_F(BoatBoardTest, TheSelectedCrateShowsWhatItNeedsAndPays) {
    load(boatWith({crate("crop_corn", 3, 45, 7), filled("crop_wheat")}));
    holdItem("crop_corn", 1);
    open();
    EXPECT_FALSE(shown(GUIOrderBoatTable::BTN_FILL)) << "nothing selected";
    select(0);
    // The selection is kept as a button id and not as a crate index: crate 0 gives BTN_CRATE + 11,
    // and -1 means that nothing is selected.
    EXPECT_EQ(board()->getSelected(), GUIOrderBoatTable::BTN_CRATE + 11);
    EXPECT_TRUE(shown(GUIOrderBoatTable::BTN_ITEM));
    EXPECT_EQ(button(GUIOrderBoatTable::BTN_ITEM)->itemId, "crop_corn");
    EXPECT_TRUE(shown(GUIOrderBoatTable::BTN_FILL));
    EXPECT_TRUE(shown(GUIOrderBoatTable::BTN_HELP));
    EXPECT_EQ(text(label(GUIOrderBoatTable::LABEL_HELD)), "1/");
    // Red while too few are held: 1 of the 3 needed. Once 2 more are added below, 3 of 3 turns the
    // label white.
    EXPECT_EQ(label(GUIOrderBoatTable::LABEL_HELD)->getColor(), eng::Color3B(255, 0, 0));
    EXPECT_EQ(text(label(GUIOrderBoatTable::LABEL_NEEDED)), "3");
    EXPECT_EQ(text(label(GUIOrderBoatTable::LABEL_GOLD)), "45");
    EXPECT_EQ(text(label(GUIOrderBoatTable::LABEL_EXP)), "7");
    // The help count is split over two labels that read together as "(0/3)", the 3 being the most
    // crates that may ask for help on one boat.
    EXPECT_EQ(text(board()->getHelpAskedLabel()), "(0/");
    EXPECT_EQ(text(board()->getHelpMaxLabel()), "3)");
    holdItem("crop_corn", 2);
    open();  // the selection stays across a refresh
    EXPECT_EQ(text(label(GUIOrderBoatTable::LABEL_HELD)), "3/");
    EXPECT_EQ(label(GUIOrderBoatTable::LABEL_HELD)->getColor(), eng::Color3B(255, 255, 255));
    // A filled crate shows no detail.
    select(1);
    EXPECT_FALSE(shown(GUIOrderBoatTable::BTN_ITEM));
    EXPECT_FALSE(shown(GUIOrderBoatTable::BTN_FILL));
    EXPECT_FALSE(shown(GUIOrderBoatTable::BTN_HELP));
}

TEST_F(BoatBoardTest, ThePlaneAndHelpButtonsFollowTheCrates) {
    struct Case {
        const char* name;
        std::vector<standin::BoatCrate> crates;
        bool planeEnabled;
        bool helpEnabled;
    };
    // The plane button is enabled in two cases: every crate is filled, or the boat is untouched,
    // with no crate filled and none asking for help. The help button stays enabled until three
    // crates have asked. The last case shows that a filled crate still counts: two open ones and
    // one filled one make three, so the fourth crate can't ask.
    const std::vector<Case> cases = {
        {"all filled", {filled("crop_wheat"), filled("crop_corn")}, true, true},
        {"untouched", {crate("crop_wheat", 1), crate("crop_corn", 1)}, true, true},
        {"one filled", {filled("crop_wheat"), crate("crop_corn", 1)}, false, true},
        {"help asked", {asked(crate("crop_wheat", 1)), crate("crop_corn", 1)}, false, true},
        {"help at the maximum",
         {asked(crate("crop_wheat", 1)), asked(crate("crop_corn", 1)), asked(filled("crop_carrot")),
          crate("crop_corn", 1)},
         false,
         false},
    };
    for (const Case& c : cases) {
        load(boatWith(c.crates));
        open();
        // Selects the last crate, because the help button belongs to the selected crate's detail.
        select(static_cast<int>(c.crates.size()) - 1);
        EXPECT_TRUE(shown(GUIOrderBoatTable::BTN_PLANE)) << c.name;
        EXPECT_EQ(button(GUIOrderBoatTable::BTN_PLANE)->isEnable(), c.planeEnabled) << c.name;
        // A filled crate has no help button on show, so helpEnabled is not checked for the "all
        // filled" case.
        if (!c.crates.back().filled) {
            EXPECT_EQ(button(GUIOrderBoatTable::BTN_HELP)->isEnable(), c.helpEnabled) << c.name;
        }
        // The ticket lights up only for a full boat; an untouched one enables the plane button but
        // not the ticket. Wrapping the name in std::string compares the characters, not the two
        // pointers.
        EXPECT_EQ(board()->getImage(GUIOrderBoatTable::IMG_TICKET)->isEnable(),
                  c.name == std::string("all filled"));
    }
}

TEST_F(BoatBoardTest, AFriendSeesOnlyTheHelpCrates) {
    // Must come before `load`, which asks for the boat of whichever farm is on screen.
    visitFriend();
    standin::BoatCrate done = asked(filled("crop_corn"));
    done.friendId = 4242;
    done.friendName = "Lan";
    load(
        boatWith({asked(crate("crop_wheat", 1)), crate("crop_corn", 1), done, asked(filled("crop_carrot"))}));
    open();
    for (int id : {GUIOrderBoatTable::BTN_PLANE, GUIOrderBoatTable::BTN_HELP}) EXPECT_FALSE(shown(id)) << id;
    for (int id : {GUIOrderBoatTable::LABEL_BONUS_CAPTION, GUIOrderBoatTable::LABEL_BONUS_EXP,
                   GUIOrderBoatTable::LABEL_BONUS_TICKET})
        EXPECT_FALSE(label(id)->isVisible()) << id;
    // Only crates that asked for help can be used by a visitor: crate 0 asked and crate 1 did not.
    EXPECT_TRUE(crateButton(0)->isEnable());
    EXPECT_FALSE(crateButton(1)->isEnable());
    select(0);
    // A visitor may fill the crate but can't ask for help on the owner's behalf.
    EXPECT_TRUE(shown(GUIOrderBoatTable::BTN_FILL));
    EXPECT_FALSE(shown(GUIOrderBoatTable::BTN_HELP));
    // The filled help crates show who filled them: the named friend, else the own player.
    ASSERT_NE(crateButton(2)->getAvatar(), nullptr);
    EXPECT_TRUE(crateButton(2)->getAvatar()->isVisible());
    // The cache path carries the player's id. The closing dot matters: without it, 4242 would also
    // match a longer id such as 42421.
    EXPECT_NE(crateButton(2)->getAvatar()->getCachePath().find("_avatar_fb_4242."), std::string::npos);
    ASSERT_NE(crateButton(3)->getAvatar(), nullptr);
    EXPECT_NE(crateButton(3)->getAvatar()->getCachePath().find("_avatar_fb_" + std::to_string(kOwn) + "."),
              std::string::npos);
}

TEST_F(BoatBoardTest, TheFillButtonFillsOrOffersTheShortfall) {
    // With the server silent on both commands, the fill stays pending and the reload is only
    // recorded, which the repeated presses at the end need.
    server.off(cmd::kFillCrateOrderBoat);
    server.off(cmd::kGetDataOrderBoat);
    load(boatWith({crate("crop_corn", 3), crate("crop_wheat", 2)}));
    holdItem("crop_corn", 3);
    open();
    select(0);
    // The last of a crop that does not grow on the farm: a warning first.
    press(GUIOrderBoatTable::BTN_FILL);
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(guiMgr->infoItemMiss->getMode(), GUIInfoItemMiss::MODE_YES_NO);
    EXPECT_TRUE(sent(cmd::kFillCrateOrderBoat).empty());
    // Calls the listener directly in place of the dialog's yes button. The items leave the
    // inventory at once, 3 - 3 = 0, without waiting for a reply.
    board()->onDoLassItemListener({{"crop_corn", 3}});
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_corn"), 0);
    // The body is the crate's index and then the ruby flag: crate 0, filled from the player's own
    // stock.
    EXPECT_EQ(sent(cmd::kFillCrateOrderBoat), (std::vector<standin::Bytes>{bytes({0, 0})}));
    guiMgr->infoItemMiss->hide();
    // Short: the miss-item dialog, answered by the board; buying fills with the ruby flag.
    select(1);
    press(GUIOrderBoatTable::BTN_FILL);
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(guiMgr->infoItemMiss->getListener(), static_cast<EventMissItemListener*>(board()));
    // Stands in for the purchase: the two wheat must be held before the listener runs, since the
    // fill takes them from the inventory.
    holdItem("crop_wheat", 2);
    board()->onDoMissItemListener({{"crop_wheat", 2}});
    EXPECT_EQ(sent(cmd::kFillCrateOrderBoat).back(), bytes({1, 1}));
    // Two more presses while the fill is unanswered reload the boat and close the board.
    press(GUIOrderBoatTable::BTN_FILL);
    EXPECT_TRUE(board()->isVisible());
    press(GUIOrderBoatTable::BTN_FILL);
    EXPECT_FALSE(board()->isVisible());
    // The request's body is 0, 0, 0, 7, 0, 0: the own id in four bytes, then two zero bytes. The
    // request that `load` made is left out by `sent`, so only the one from the second press
    // remains.
    EXPECT_EQ(sent(cmd::kGetDataOrderBoat),
              (std::vector<standin::Bytes>{WireWriter().i32(kOwn).u8(0).u8(0).bytes()}));
}

TEST_F(BoatBoardTest, TheHelpButtonAsksForHelpOnce) {
    server.off(cmd::kNeedHelpOrderBoat);
    load(boatWith({crate("crop_corn", 3), crate("crop_wheat", 2)}));
    open();
    select(1);
    press(GUIOrderBoatTable::BTN_HELP);
    // The second press must send nothing, even though the first is still unanswered. The flag and
    // the "(1/" below also appear without a reply, so the board marks the crate on its own.
    press(GUIOrderBoatTable::BTN_HELP);
    EXPECT_EQ(sent(cmd::kNeedHelpOrderBoat), (std::vector<standin::Bytes>{bytes({1})}));
    EXPECT_TRUE(crateButton(1)->getHelpFlag()->isVisible());
    EXPECT_EQ(text(board()->getHelpAskedLabel()), "(1/");
    EXPECT_FALSE(button(GUIOrderBoatTable::BTN_PLANE)->isEnable()) << "the boat is no longer untouched";
}

TEST_F(BoatBoardTest, ThePlaneButtonSendsTheBoatOff) {
    server.off(cmd::kDepartureOrderBoat);
    server.off(cmd::kCastOffOrderBoat);
    load(boatWith({filled("crop_corn")}));
    open();
    // Selecting a crate first gives the later check for -1 something to prove: departure clears
    // the selection.
    select(0);
    const int exp = me()->getExp();
    press(GUIOrderBoatTable::BTN_PLANE);
    EXPECT_FALSE(board()->isVisible());
    EXPECT_EQ(board()->getSelected(), -1);
    // The experience is paid as the boat leaves, with no reply from the server.
    EXPECT_GT(me()->getExp(), exp);
    EXPECT_EQ(sent(cmd::kDepartureOrderBoat).size(), 1u);

    // An untouched boat is sent away after a question.
    world->clean();
    load(boatWith({crate("crop_corn", 1)}));
    open();
    press(GUIOrderBoatTable::BTN_PLANE);
    ASSERT_TRUE(guiMgr->infoItemMiss->isVisible());
    EXPECT_EQ(guiMgr->infoItemMiss->getMode(), GUIInfoItemMiss::MODE_YES_NO);
    EXPECT_TRUE(sent(cmd::kCastOffOrderBoat).empty());
    // The same callback that confirms filling with the last of a crop also confirms this question,
    // here with an empty item list. Which of the two was asked decides what gets sent.
    board()->onDoLassItemListener({});
    EXPECT_EQ(sent(cmd::kCastOffOrderBoat), (std::vector<standin::Bytes>{bytes({11})}));
    EXPECT_FALSE(board()->isVisible());
}

TEST_F(BoatBoardTest, AFillReplyClosesTheCrate) {
    server.off(cmd::kFillCrateOrderBoat);
    load(boatWith({crate("crop_corn", 1), crate("crop_wheat", 1)}));
    holdItem("crop_corn", 2);  // not the last of them: a press sends the fill without a warning
    holdItem("crop_wheat", 2);
    open();
    select(0);
    press(GUIOrderBoatTable::BTN_FILL);
    // `answer` and not `dispatch`, because the press has already sent the request this reply
    // belongs to.
    answer(cmd::kFillCrateOrderBoat, 0, bytes({0, 0}));
    EXPECT_FALSE(shown(GUIOrderBoatTable::BTN_FILL));
    EXPECT_FALSE(button(GUIOrderBoatTable::BTN_PLANE)->isEnable());
    // Gives the closing animation time to end; the lid is up and the cover gone only afterwards.
    frames(0.3f);
    EXPECT_TRUE(crateButton(0)->getLid()->isVisible());
    EXPECT_FALSE(crateButton(0)->getCover()->isVisible());
    // The other crate is settled by the server as done already: closed at once, and the boat is full.
    select(1);
    press(GUIOrderBoatTable::BTN_FILL);
    // Error 40 still closes the crate, and without any frames being run. That makes two of two
    // filled, so the plane button and the ticket become enabled.
    answer(cmd::kFillCrateOrderBoat, 40, bytes({1, 0}));
    EXPECT_TRUE(crateButton(1)->getLid()->isVisible());
    EXPECT_TRUE(button(GUIOrderBoatTable::BTN_PLANE)->isEnable());
    EXPECT_TRUE(board()->getImage(GUIOrderBoatTable::IMG_TICKET)->isEnable());
}

TEST_F(BoatBoardTest, TheCountdownEndsAtZero) {
    load(boatWith({crate("crop_corn", 1)}));
    open();
    step(0.5f);
    LabelBM* countdown = label(GUIOrderBoatTable::LABEL_COUNTDOWN);
    ASSERT_TRUE(countdown->isVisible());
    const std::string before = text(countdown);
    // One second before departure, which `boatWith` sets at kNow + 3600, the countdown still
    // shows. At exactly zero seconds left it must be hidden.
    game->currentTime = kNow + 3599;
    board()->updateTime();
    EXPECT_NE(text(countdown), before);
    EXPECT_TRUE(countdown->isVisible());
    game->currentTime = kNow + 3600;
    board()->updateTime();
    EXPECT_FALSE(countdown->isVisible());
}

// Crates whose count, gold or experience is out of its sense are refused where the record is read and
// shown filled: a fill of a crate of -5000 gold would have given the gold it names, and one paying
// -5000 gold would have taken it. A crate beside them fills as before.
TEST_F(BoatBoardTest, ACrateOfACountBelowOneOrANegativePaymentIsRefusedAndFillsNothing) {
    server.off(cmd::kFillCrateOrderBoat);
    // Has to exist before `load`, since the refusals are logged while the record is read.
    testsupport::LogCapture log;
    // One fault per crate: a negative count, a zero count, negative gold and negative experience.
    // Only the fifth is valid, hence four refusals.
    load(boatWith({crate("gold", -5000), crate("crop_wheat", 0), crate("crop_wheat", 1, -5000),
                   crate("crop_wheat", 1, 10, -3), crate("crop_corn", 1)}));
    EXPECT_EQ(log.count("exp refused"), 4u);
    me()->setGold(500);
    const int exp = me()->getExp();
    // Enough wheat for any of the wheat crates, so a lack of items can't be what stops the fill.
    holdItem("crop_wheat", 5);
    holdItem("crop_corn", 2);  // not the last of it
    open();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(boat()->getCrateObject(k)->filled);
        select(k);
        EXPECT_FALSE(shown(GUIOrderBoatTable::BTN_FILL));
        press(GUIOrderBoatTable::BTN_FILL);
        // The press sent nothing, so `dispatch` first makes the game ask and then hands over a
        // success reply. Even that must not pay or take anything, and `sent` leaves the forced
        // request out.
        dispatch(cmd::kFillCrateOrderBoat, 0, bytes({k, 0}));
    }
    EXPECT_EQ(me()->getGold(), 500);
    EXPECT_EQ(me()->getExp(), exp);
    EXPECT_EQ(dataMgr->getNumItemInventory("crop_wheat"), 5);
    EXPECT_TRUE(sent(cmd::kFillCrateOrderBoat).empty());
    select(4);
    EXPECT_TRUE(shown(GUIOrderBoatTable::BTN_FILL));
    press(GUIOrderBoatTable::BTN_FILL);
    // The index is still 4: refused crates keep their places, so the numbers agree with the
    // server's.
    EXPECT_EQ(sent(cmd::kFillCrateOrderBoat), (std::vector<standin::Bytes>{bytes({4, 0})}));
}
