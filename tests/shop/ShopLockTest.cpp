// The road-side shop's password lock: how each reply moves its state, the forgotten-password wait,
// the bytes of its seven commands, and the popup that walks the player through its flows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/RoadShop/GuiCreateLockPassShop.h"
#include "Network/GameClientListener.h"
#include "Network/packet/CPacket.h"
#include "Network/packet/CommandId.h"
#include "ShopFixture.h"
#include "Utility/AuthenticShopObj.h"
#include "engine/ui/EditBox.h"

namespace {

using namespace shoptest;

class ShopLock : public ShopTest {
  protected:
    // Fetched from dataMgr on each use; the tests do not own it.
    AuthenticShopObj* lock() { return dataMgr->getAuthenShop(); }
};

// Each row sets a state and a wait, delivers a reply with an empty body and checks both values.
// For example, a create reply with error 3 leaves LOCK_SHOP_NONE as it was, while error 0 turns it
// into LOCK_SHOP_LOCKED.
TEST_F(ShopLock, RepliesMoveTheStateOnlyWhenTheySucceed) {
    struct Case {
        int state;
        long long wait;
        int command;
        int error;
        int wantState;
        long long wantWait;
    };
    // A new password keeps the state it finds, locked or opened, so changing it does not unlock
    // the shop. The row with a wait of 7 shows that a right answer clears the wait as well as the
    // state.
    const Case cases[] = {
        {LOCK_SHOP_NONE, 0, cmd::kCreatePassLockShop, 0, LOCK_SHOP_LOCKED, 0},
        {LOCK_SHOP_NONE, 0, cmd::kCreatePassLockShop, 3, LOCK_SHOP_NONE, 0},
        {LOCK_SHOP_LOCKED, 0, cmd::kUnlockPassLockShop, 0, LOCK_SHOP_OPENED, 0},
        {LOCK_SHOP_LOCKED, 0, cmd::kUnlockPassLockShop, 84, LOCK_SHOP_LOCKED, 0},
        {LOCK_SHOP_OPENED, 0, cmd::kClearLockShop, 0, LOCK_SHOP_NONE, 0},
        {LOCK_SHOP_LOCKED, 0, cmd::kClearLockShop, 84, LOCK_SHOP_LOCKED, 0},
        {LOCK_SHOP_LOCKED, 0, cmd::kNewPassLockShop, 0, LOCK_SHOP_LOCKED, 0},
        {LOCK_SHOP_OPENED, 0, cmd::kNewPassLockShop, 0, LOCK_SHOP_OPENED, 0},
        {LOCK_SHOP_WAITING, 5000, cmd::kAnswerForgetPass, 0, LOCK_SHOP_NONE, 0},
        {LOCK_SHOP_WAITING, 5000, cmd::kAnswerForgetPass, 85, LOCK_SHOP_WAITING, 5000},
        // A right answer lifts the lock whatever the state was.
        {LOCK_SHOP_LOCKED, 0, cmd::kAnswerForgetPass, 0, LOCK_SHOP_NONE, 0},
        {LOCK_SHOP_OPENED, 7, cmd::kAnswerForgetPass, 0, LOCK_SHOP_NONE, 0},
        {LOCK_SHOP_WAITING, 0, cmd::kDoneTimeForgetPass, 0, LOCK_SHOP_NONE, 0},
        {LOCK_SHOP_WAITING, 0, cmd::kDoneTimeForgetPass, 1, LOCK_SHOP_WAITING, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " error " + std::to_string(c.error));
        // Starts every row afresh, so no row depends on the result of the one before.
        lock()->init(c.state, c.wait);
        deliver(c.command, c.error);
        EXPECT_EQ(lock()->getStateLock(), c.wantState);
        EXPECT_EQ(lock()->getTimeNextPass(), c.wantWait);
    }
}

TEST_F(ShopLock, AForgottenPasswordStartsTheServersWait) {
    lock()->init(LOCK_SHOP_LOCKED, 0);
    // The body is complete here, so the error code alone is what stops the wait from being taken.
    deliver(cmd::kForgetPassShop, 2, WireWriter().i64(9000).bytes());
    EXPECT_EQ(lock()->getStateLock(), LOCK_SHOP_LOCKED);
    EXPECT_EQ(lock()->getTimeNextPass(), 0);
    // A short body is dropped whole.
    deliver(cmd::kForgetPassShop, 0, WireWriter().i32(9000).bytes());
    // The body held four bytes where the wait needs eight, so the state does not move even though
    // the error code was 0.
    EXPECT_FALSE(lock()->isForgetingPass());
    // 1 << 33 is 8589934592, too large for 32 bits; a reader that cut it down to 32 bits would get
    // 0.
    deliver(cmd::kForgetPassShop, 0, WireWriter().i64(1LL << 33).bytes());
    EXPECT_TRUE(lock()->isForgetingPass());
    // While waiting, the lock still counts as created although it is not in the locking state.
    EXPECT_TRUE(lock()->isCreatedLock());
    EXPECT_FALSE(lock()->isLockingShop());
    EXPECT_EQ(lock()->getTimeNextPass(), 1LL << 33);
}

TEST_F(ShopLock, TheEndOfTheWaitIsReportedOnceAfterItHasPassed) {
    // The fixture sets the clock to 1000. Zero and negative values mean there is no wait to end,
    // 1001 is still ahead, and 1000 equals the clock, which does not count as passed.
    for (long long wait : {0LL, -20LL, 1000LL, 1001LL}) {
        SCOPED_TRACE(wait);
        lock()->init(LOCK_SHOP_WAITING, wait);
        lock()->doCheckDoneTimeForgetPass();
        EXPECT_EQ(lock()->getTimeNextPass(), wait);
    }
    // commandsSeen() flushes first, so an empty list means nothing was sent, not that something is
    // still on its way.
    EXPECT_TRUE(commandsSeen().empty());
    // 999 is one below the clock of 1000, the nearest value that counts as passed.
    lock()->init(LOCK_SHOP_WAITING, 999);
    lock()->doCheckDoneTimeForgetPass();
    // The first call has already set the wait to 0, so this one finds nothing to report. The state
    // stays at waiting until the reply arrives.
    lock()->doCheckDoneTimeForgetPass();
    EXPECT_EQ(lock()->getTimeNextPass(), 0);
    EXPECT_EQ(lock()->getStateLock(), LOCK_SHOP_WAITING);
    EXPECT_EQ(commandsSeen(), std::vector<int>{cmd::kDoneTimeForgetPass});
    EXPECT_EQ(sent(cmd::kDoneTimeForgetPass), std::vector<Bytes>{WireWriter().i32(11).bytes()});
    // A refused end keeps the wait, so the next opening asks again; a granted one lifts the lock.
    deliver(cmd::kDoneTimeForgetPass, 1);
    // The reported wait has to be remembered while the request is out, since the refusal brings
    // 999 back.
    EXPECT_EQ(lock()->getTimeNextPass(), 999);
    lock()->doCheckDoneTimeForgetPass();
    // Counts both requests of this test, the refused one and its repeat.
    EXPECT_EQ(sent(cmd::kDoneTimeForgetPass, 2).size(), 2u);
    deliver(cmd::kDoneTimeForgetPass, 0);
    EXPECT_EQ(lock()->getTimeNextPass(), 0);
    EXPECT_FALSE(lock()->isCreatedLock());
}

// Compares each command's whole body, so a change in field order or width shows up. Creating sends
// password, question number as one byte, then answer; changing sends the new password ahead of the
// old one.
TEST_F(ShopLock, EachCommandCarriesItsFieldsInOrder) {
    struct Case {
        int command;
        // Takes the lock as an argument, so the table can be built without holding on to it.
        std::function<void(AuthenticShopObj*)> send;
        Bytes body;
    };
    const Case cases[] = {
        {cmd::kCreatePassLockShop, [](AuthenticShopObj* l) { l->sendCreateLock("secret1", 4, "DOG"); },
         WireWriter().text("secret1").u8(4).text("DOG").bytes()},
        {cmd::kUnlockPassLockShop, [](AuthenticShopObj* l) { l->sendUnlockShop("open12"); },
         WireWriter().text("open12").bytes()},
        {cmd::kClearLockShop, [](AuthenticShopObj* l) { l->sendClearPass("clear1"); },
         WireWriter().text("clear1").bytes()},
        {cmd::kForgetPassShop, [](AuthenticShopObj* l) { l->sendForgetPass(); }, WireWriter().u8(1).bytes()},
        {cmd::kNewPassLockShop, [](AuthenticShopObj* l) { l->sendNewPass("newer", "older"); },
         WireWriter().text("newer").text("older").bytes()},
        {cmd::kAnswerForgetPass, [](AuthenticShopObj* l) { l->sendAnswerForgetPass(5, "RED"); },
         WireWriter().u8(5).text("RED").bytes()},
        {cmd::kDoneTimeForgetPass, [](AuthenticShopObj* l) { l->sendDoneTimeForgetPass(); },
         WireWriter().i32(11).bytes()},
    };
    // A state other than the default, so the check after each send can tell that sending left it
    // alone.
    lock()->init(LOCK_SHOP_LOCKED, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        c.send(lock());
        EXPECT_EQ(sent(c.command), std::vector<Bytes>{c.body});
        EXPECT_EQ(lock()->getStateLock(), LOCK_SHOP_LOCKED);  // nothing waits for the reply
    }
}

class LockPopup : public ShopLock {
  protected:
    void SetUp() override {
        ShopLock::SetUp();
        popup = std::make_unique<GuiCreateLockPassShop>();
        popup->initWithParent(3, true);
        step();
    }
    void TearDown() override {
        // The popup goes before the base fixture takes down the world that it was set up in.
        popup.reset();
        ShopLock::TearDown();
    }
    // Types an entry and presses confirm.
    void enter(const std::string& text) {
        // Replaces whatever the box held, so an entry does not depend on what the previous step
        // left there. Confirm goes through the popup's own button handler.
        popup->getEditBox()->setText(text.c_str());
        popup->onButtonRelease(GuiCreateLockPassShop::BTN_CONFIRM, nullptr);
    }
    // Searches every label still on layer 3, so a match shows that the message appeared at some
    // point, not that the latest entry raised it.
    bool toasted(const char* key) {
        for (const std::string& t : floating(3))
            if (t == localized(key)) return true;
        return false;
    }
    eng::EditBox::InputFlag flag() { return popup->getEditBox()->getInputFlag(); }

    std::unique_ptr<GuiCreateLockPassShop> popup;
};

// Checks both sides of each limit: 4 and 11 bytes are refused, 5 and 10 are accepted. An empty
// entry gets a message of its own.
TEST_F(LockPopup, ANewPasswordMustHaveFiveToTenBytes) {
    struct Case {
        const char* entry;
        const char* toast;  // null: accepted
    };
    const Case cases[] = {
        {"", "txt_text_error_put_pass_lock"},
        {"abcd", "txt_warning_pass_lock_shop"},
        {"abcdefghijk", "txt_warning_pass_lock_shop"},
        {"abcde", nullptr},
        {"abcdefghij", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Returns to the first step for each row, since an accepted entry has moved the popup on.
        popup->showGui(LOCK_GUI_CREATE_PASS);
        enter(c.entry);
        if (c.toast) {
            EXPECT_TRUE(toasted(c.toast));
            EXPECT_EQ(popup->getStep(), LOCK_GUI_CREATE_PASS);
        } else {
            EXPECT_EQ(popup->getStep(), LOCK_GUI_CREATE_AGAIN);
            // The lock object holds the first entry so that the second one can be compared with
            // it, and the box is emptied so that the player has to type it again.
            EXPECT_TRUE(lock()->compareHashPass(c.entry));
            EXPECT_STREQ(popup->getEditBox()->getText(), "");
        }
    }
}

TEST_F(LockPopup, CreatingALockSendsThePasswordQuestionAndAnswer) {
    popup->showGui(LOCK_GUI_CREATE_PASS);
    EXPECT_EQ(popup->getTitle()->getString(), localized("txt_title_create_lock_shop"));
    enter("farmer1");
    // A mismatch stays on the repeat step and keeps the first entry, which is why typing farmer1
    // afterwards is enough to go on.
    enter("farmer2");
    EXPECT_TRUE(toasted("txt_text_not_same_pass_again"));
    EXPECT_EQ(popup->getStep(), LOCK_GUI_CREATE_AGAIN);
    enter("farmer1");
    ASSERT_EQ(popup->getStep(), LOCK_GUI_CREATE_QUESTION);
    EXPECT_EQ(flag(), eng::EditBox::InputFlag::InitialCapsAllCharacters);
    // The question number starts at 1, so two steps lead to 3, the byte expected in the request
    // below.
    popup->doNextQuest();
    popup->doNextQuest();
    EXPECT_EQ(popup->getPrompt()->getString(), GuiCreateLockPassShop::getQuestSecret(3));
    // Answers of 0, 1 and 21 letters are refused; the one of 20 letters further down is accepted.
    for (const char* refused : {"", "A", "ABCDEFGHIJKLMNOPQRSTU"}) enter(refused);
    EXPECT_TRUE(toasted("txt_text_error_put_answer_lock"));
    EXPECT_TRUE(toasted("txt_warning_answer_lock_shop"));
    // Every step so far stays on the client. One request carries password, question and answer
    // together once the last entry is accepted.
    EXPECT_TRUE(commandsSeen().empty());
    enter("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(sent(cmd::kCreatePassLockShop),
              std::vector<Bytes>{WireWriter().text("farmer1").u8(3).text("ABCDEFGHIJKLMNOPQRST").bytes()});
    EXPECT_FALSE(popup->isVisible());
    // Nothing typed stays behind once it was sent.
    EXPECT_TRUE(lock()->getPass().empty());
    EXPECT_STREQ(popup->getEditBox()->getText(), "");
}

TEST_F(LockPopup, ATwoLetterAnswerIsAccepted) {
    popup->showGui(LOCK_GUI_CREATE_PASS);
    // Five bytes, the shortest password accepted, followed by an answer of the shortest accepted
    // length. The question is left at its first number, so the request carries 1.
    enter("12345");
    enter("12345");
    enter("OK");
    EXPECT_EQ(sent(cmd::kCreatePassLockShop),
              std::vector<Bytes>{WireWriter().text("12345").u8(1).text("OK").bytes()});
}

TEST_F(LockPopup, BackStepsReturnToTheEarlierEntryWithAnEmptyBox) {
    popup->showGui(LOCK_GUI_CREATE_PASS);
    enter("farmer1");
    // A half-typed entry, so the empty box below can be put down to going back.
    popup->getEditBox()->setText("far");
    popup->onButtonRelease(GuiCreateLockPassShop::BTN_BACK, nullptr);
    EXPECT_EQ(popup->getStep(), LOCK_GUI_CREATE_PASS);
    EXPECT_STREQ(popup->getEditBox()->getText(), "");
    // Opens the flow in the middle; going back works from the current step and needs no earlier
    // entries.
    popup->showGui(LOCK_GUI_CHANGE_AGAIN);
    popup->doBackAct();
    EXPECT_EQ(popup->getStep(), LOCK_GUI_CHANGE_NEW);
    popup->doBackAct();
    EXPECT_EQ(popup->getStep(), LOCK_GUI_CHANGE_OLD);
    // The old password is the first step of this flow, so going back from it changes nothing.
    popup->doBackAct();
    EXPECT_EQ(popup->getStep(), LOCK_GUI_CHANGE_OLD);
}

TEST_F(LockPopup, ChangingThePasswordTakesAnyNewLengthAndSendsBoth) {
    popup->showGui(LOCK_GUI_CHANGE_OLD);
    enter("");
    EXPECT_TRUE(toasted("txt_text_error_put_pass_lock"));
    enter("old-one");
    ASSERT_EQ(popup->getStep(), LOCK_GUI_CHANGE_NEW);
    // Empty is the one length refused at this step.
    enter("");
    EXPECT_EQ(popup->getStep(), LOCK_GUI_CHANGE_NEW);
    // Only a lock being made keeps the five to ten bytes; a changed password is any non-empty one.
    for (const std::string& accepted :
         {std::string("x"), std::string("abcd"), std::string("abcdefghijk"), std::string(50, 'p')}) {
        SCOPED_TRACE(accepted);
        ASSERT_EQ(popup->getStep(), LOCK_GUI_CHANGE_NEW);
        enter(accepted);
        EXPECT_EQ(popup->getStep(), LOCK_GUI_CHANGE_AGAIN);
        EXPECT_EQ(lock()->getPass(), accepted);
        // Back to the new-password step, where the next turn starts; after the last turn it is
        // also where the entry of x below is made.
        popup->doBackAct();
    }
    // Covers all four lengths tried above: 1, 4, 11 and 50 bytes.
    EXPECT_FALSE(toasted("txt_warning_pass_lock_shop"));
    enter("x");
    ASSERT_EQ(popup->getStep(), LOCK_GUI_CHANGE_AGAIN);
    // As when creating a lock, a mismatch empties the box and keeps the first entry, so x alone
    // completes the change.
    enter("y");
    EXPECT_TRUE(toasted("txt_text_not_same_pass_again"));
    EXPECT_EQ(popup->getStep(), LOCK_GUI_CHANGE_AGAIN);
    EXPECT_STREQ(popup->getEditBox()->getText(), "");
    enter("x");
    // The old password has been held since the first step and goes out behind the new one.
    EXPECT_EQ(sent(cmd::kNewPassLockShop),
              std::vector<Bytes>{WireWriter().text("x").text("old-one").bytes()});
    EXPECT_FALSE(popup->isVisible());
    // The old password is wiped too once the request has gone out.
    EXPECT_TRUE(lock()->getPassOld().empty());
}

TEST_F(LockPopup, OpeningAndClearingSendTheTypedPassword) {
    // Both flows have a single step: an empty entry keeps the popup open, a filled one sends and
    // closes it.
    for (int step : {LOCK_GUI_OPEN, LOCK_GUI_CLEAR}) {
        SCOPED_TRACE(step);
        popup->showGui(step);
        enter("");
        EXPECT_TRUE(popup->isVisible());
        enter("my-pass");
        EXPECT_FALSE(popup->isVisible());
    }
    EXPECT_TRUE(toasted("txt_text_error_put_pass_lock"));
    // One request of each kind, so the empty entries sent nothing.
    EXPECT_EQ(sent(cmd::kUnlockPassLockShop), std::vector<Bytes>{WireWriter().text("my-pass").bytes()});
    EXPECT_EQ(sent(cmd::kClearLockShop), std::vector<Bytes>{WireWriter().text("my-pass").bytes()});
}

TEST_F(LockPopup, PasswordsAreMaskedAndAnswersPlain) {
    struct Case {
        int step;
        eng::EditBox::InputFlag flag;
    };
    // Password and plain steps alternate, so a flag left over from the step before would be
    // caught. LOCK_GUI_FORGET is not in the table because that step hides the box.
    const Case cases[] = {
        {LOCK_GUI_CREATE_PASS, eng::EditBox::InputFlag::Password},
        {LOCK_GUI_CREATE_AGAIN, eng::EditBox::InputFlag::Password},
        {LOCK_GUI_CREATE_QUESTION, eng::EditBox::InputFlag::InitialCapsAllCharacters},
        {LOCK_GUI_OPEN, eng::EditBox::InputFlag::Password},
        {LOCK_GUI_CLEAR, eng::EditBox::InputFlag::Password},
        {LOCK_GUI_FORGET_ANSWER, eng::EditBox::InputFlag::InitialCapsAllCharacters},
        {LOCK_GUI_CHANGE_OLD, eng::EditBox::InputFlag::Password},
        {LOCK_GUI_CHANGE_NEW, eng::EditBox::InputFlag::Password},
        {LOCK_GUI_CHANGE_AGAIN, eng::EditBox::InputFlag::Password},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Every step can be opened directly, without walking through the ones before it.
        popup->showGui(c.step);
        EXPECT_EQ(flag(), c.flag);
        EXPECT_TRUE(popup->getEditBox()->isVisible());
    }
}

TEST_F(LockPopup, TheQuestionNumberStaysBetweenOneAndFive) {
    popup->showGui(LOCK_GUI_FORGET_ANSWER);
    BaseButton* back = popup->getButton(GuiCreateLockPassShop::BTN_QUEST_BACK);
    BaseButton* next = popup->getButton(GuiCreateLockPassShop::BTN_QUEST_NEXT);
    EXPECT_FALSE(back->isEnable());
    // Calls the step directly, past the disabled button, so the lower limit has to be kept by the
    // method and not just by the button.
    popup->doBackQuest();
    EXPECT_EQ(popup->getQuestionNumber(), 1);
    // Six steps from 1 would give 7, but the number stops at 5.
    for (int i = 0; i < 6; ++i) popup->doNextQuest();
    EXPECT_EQ(popup->getQuestionNumber(), 5);
    EXPECT_FALSE(next->isEnable());
    EXPECT_TRUE(back->isEnable());
    EXPECT_EQ(popup->getPrompt()->getString(), GuiCreateLockPassShop::getQuestSecret(5));
    // From 5 down to 4, which makes the next button usable again and is the number expected after
    // reopening.
    popup->doBackQuest();
    EXPECT_TRUE(next->isEnable());
    // The number is kept for the next opening.
    popup->hide();
    popup->showGui(LOCK_GUI_CREATE_QUESTION);
    // The number outlives both hiding and a change of flow: it was set while answering and is read
    // back while creating.
    EXPECT_EQ(popup->getQuestionNumber(), 4);
}

TEST_F(LockPopup, AForgottenPasswordAsksForTheWaitOrGoesToTheQuestion) {
    // The lock's state decides what LOCK_GUI_FORGET shows: locked gives the request for the wait,
    // waiting goes straight to the question.
    lock()->init(LOCK_SHOP_LOCKED, 0);
    popup->showGui(LOCK_GUI_FORGET);
    EXPECT_EQ(popup->getStep(), LOCK_GUI_FORGET);
    EXPECT_FALSE(popup->getEditBox()->isVisible());
    EXPECT_FLOAT_EQ(popup->getPrompt()->getPositionY(), 0.07f * popup->getBackground()->getHeight());
    // Pressed directly and not through enter(), as this step has no visible box to fill.
    popup->onButtonRelease(GuiCreateLockPassShop::BTN_CONFIRM, nullptr);
    EXPECT_EQ(sent(cmd::kForgetPassShop), std::vector<Bytes>{WireWriter().u8(1).bytes()});
    EXPECT_FALSE(popup->isVisible());

    lock()->init(LOCK_SHOP_WAITING, 5000);
    popup->showGui(LOCK_GUI_FORGET);
    // The popup was asked for LOCK_GUI_FORGET but moves itself to the answer step, because the
    // wait is already running.
    EXPECT_EQ(popup->getStep(), LOCK_GUI_FORGET_ANSWER);
    EXPECT_TRUE(popup->getEditBox()->isVisible());
    EXPECT_TRUE(popup->getQuestionFrame()->isVisible());
    EXPECT_EQ(popup->getPrompt()->getString(), GuiCreateLockPassShop::getQuestSecret(1));
    enter("");
    EXPECT_TRUE(toasted("txt_text_error_put_answer_lock"));
    enter("BLUE");
    EXPECT_EQ(sent(cmd::kAnswerForgetPass), std::vector<Bytes>{WireWriter().u8(1).text("BLUE").bytes()});
    // The popup waits for the answer's reply.
    EXPECT_TRUE(popup->isVisible());
    // With confirm hidden, the player cannot send a second answer while the first is still out.
    EXPECT_FALSE(popup->getButton(GuiCreateLockPassShop::BTN_CONFIRM)->getVisible());
}

}  // namespace
