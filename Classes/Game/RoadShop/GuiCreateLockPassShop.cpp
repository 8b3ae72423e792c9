/*
 * Runs the stand's lock as one popup with many steps: creating, opening, clearing, changing and
 * recovering a password. The current step is the state: showGui enters at one, showTabLockState
 * lays out the shared controls for it, and doActConfirm checks the entry and moves on or sends a
 * request. Values needed by a later step are kept in the lock object from the data manager, not in
 * the popup. hide empties the box and tells the lock to forget what was typed, so requests have to
 * be sent before it.
 */
#include "Game/RoadShop/GuiCreateLockPassShop.h"

#include "Effect/EffectMgr.h"
#include "Game/Hud/InputBox.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Utility/AuthenticShopObj.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/ui/EditBox.h"

using namespace eng;

namespace {

// One cap for the input box in all steps; the tighter limits of a new password or answer are
// checked in doActConfirm.
constexpr int kMaxInput = 50;

Size visibleSize() {
    return Director::getInstance()->getVisibleSize();
}

std::string text(const char* key) {
    return CCLocalizedString(key, key);
}

// Null as long as there is no data manager, so each caller tests the result.
AuthenticShopObj* lock() {
    return dataMgr ? dataMgr->getAuthenShop() : nullptr;
}

// The prompt and title keys of each step; null where a step has none.
struct StepTexts {
    const char* prompt;
    const char* title;
};

// Opening and clearing ask with the same prompt and differ only in the title. The
// forgotten-password answer has no prompt because the secret question itself goes there. Steps not
// listed, such as the one after sending, give two nulls, which leave the title as it was.
StepTexts textsOf(int step) {
    switch (step) {
        case LOCK_GUI_CREATE_PASS:
            return {"txt_text_new_pass_lock_shop", "txt_title_create_lock_shop"};
        case LOCK_GUI_CREATE_AGAIN:
            return {"txt_text_again_pass_lock_shop", "txt_title_create_lock_shop"};
        case LOCK_GUI_CREATE_QUESTION:
            return {"txt_text_email_pass_lock_shop", "txt_title_create_lock_shop"};
        case LOCK_GUI_OPEN:
            return {"txt_unlock_pass_shop", "txt_title_open_lock_shop"};
        case LOCK_GUI_CLEAR:
            return {"txt_unlock_pass_shop", "txt_title_clear_lock_shop"};
        case LOCK_GUI_FORGET:
            return {"txt_text_forget_pass_detail", "txt_title_forget_pass_lock_shop"};
        case LOCK_GUI_FORGET_ANSWER:
            return {nullptr, "txt_title_forget_pass_lock_shop"};
        case LOCK_GUI_CHANGE_OLD:
            return {"txt_text_old_pass_lock_shop", "txt_title_change_pass_lock_shop"};
        case LOCK_GUI_CHANGE_NEW:
            return {"txt_text_new_pass_lock_shop", "txt_title_change_pass_lock_shop"};
        case LOCK_GUI_CHANGE_AGAIN:
            return {"txt_text_again_pass_lock_shop", "txt_title_change_pass_lock_shop"};
        default:
            return {nullptr, nullptr};
    }
}

// Both ends are allowed. size() counts bytes, so a character stored in several bytes counts more
// than once towards the limits.
bool lengthIn(const std::string& entry, int least, int most) {
    const int n = static_cast<int>(entry.size());
    return n >= least && n <= most;
}

}  // namespace

// The box was given this popup as its delegate and may outlive it, so the link is cut first.
GuiCreateLockPassShop::~GuiCreateLockPassShop() {
    if (editBox) editBox->setDelegate(nullptr);
}

void GuiCreateLockPassShop::initGUI() {
    const Size visible = visibleSize();
    setPos(visible.width / 2, visible.height / 2);
    Image* panel = addImage("bg_common_popup.png", 0, 0);
    background = panel;
    width = panel->getWidth();
    height = panel->getHeight();
    const float w = width;
    const float h = height;

    titleLabel = addLabelBM(LABEL_TITLE, text("TITLE_CONFIRM"), FONT_OUTLINE_LARGE, -1);
    if (titleLabel) {
        titleLabel->setAnchorPoint(Point(0.5f, 0.5f));
        titleLabel->setPos(0, 0.38f * h);
    }

    BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png");
    const float bw = close->image->getWidth();
    close->setPosition(w / 2 - bw / 2, h / 2 - 0.8f * close->image->getHeight());
    close->addBehavior(new BubbleBehavior());

    // Placed where the prompt goes and added before it, so the question is drawn on top of its
    // frame.
    questionFrame = addImage("guiRoadShop/bg_input_text.png", 0, 0.15f * h);
    promptLabel = addLabelBM(LABEL_PROMPT, "text", FONT_OUTLINE_SMALL, w / 2);
    if (promptLabel) {
        promptLabel->setAnchorPoint(Point(0.5f, 0.5f));
        promptLabel->setPos(0, 0.15f * h);
    }
    inputFrame = addImage("guiRoadShop/bg_input_text.png", 0, -0.05f * h);
    const float fw = inputFrame->getWidth();
    const float fh = inputFrame->getHeight();
    // The rectangle is given by its lower left corner, so half the frame's size is taken off its
    // centre: for a 300 x 40 frame and a panel 400 high this is (-150, -40, 300, 40), exactly over
    // the frame.
    editBox = InputBox::createInRect(panel, Rect(-fw / 2, -0.05f * h - fh / 2, fw, fh), kMaxInput, this);
    if (editBox) editBox->setFontSize(6);

    confirmButton = addButton(BTN_CONFIRM, "bg/btn_bg_1.png");
    confirmButton->setPosition(0, -0.3f * h);
    confirmButton->setText(text("txt_btn_confrim_lock_shop"), FONT_OUTLINE_SMALL);
    confirmButton->addBehavior(new BubbleBehavior());
    // Stands to the left of the confirm button, which showTabLockState shifts to the right by the
    // same 0.2 of the width whenever both are visible.
    backButton = addButton(BTN_BACK, "bg/btn_bg_1.png");
    backButton->setPosition(-0.2f * w, -0.3f * h);
    backButton->setText(text("txt_btn_back_create_lock"), FONT_OUTLINE_SMALL);
    backButton->addBehavior(new BubbleBehavior());

    questBackButton = addButton(BTN_QUEST_BACK, "guiShop/tab_deco/btn_back.png");
    const float qw = questBackButton->image->getWidth();
    const Point frame = questionFrame->getPosition();
    // The arrows are placed from the question frame's edges, so they follow if the frame's picture
    // changes its width.
    questBackButton->setPosition(frame.x - questionFrame->getWidth() / 2 - 0.35f * qw, frame.y);
    questBackButton->addBehavior(new BubbleBehavior());
    questNextButton = addButton(BTN_QUEST_NEXT, "guiShop/tab_deco/btn_next.png");
    questNextButton->setPosition(
        frame.x + questionFrame->getWidth() / 2 + 0.3f * questNextButton->image->getWidth(), frame.y);
    questNextButton->addBehavior(new BubbleBehavior());

    warningLabel = addLabelBM(LABEL_WARNING, text("txt_warning_pass_lock_shop"), FONT_SMALL, -1);
    if (warningLabel) {
        warningLabel->setAnchorPoint(Point(0.5f, 0.5f));
        warningLabel->setPos(0, -0.15f * h);
    }
    // Last, as hide also clears the box made above.
    hide();
}

// Every way of closing the popup ends here, the close button as well as a finished step. The box
// and the lock's typed values are cleared together, so the next opening starts with nothing left
// from this one.
void GuiCreateLockPassShop::hide() {
    BaseGUI::hide();
    if (editBox) editBox->setText("");
    if (AuthenticShopObj* shopLock = lock()) shopLock->forgetTyped();
}

void GuiCreateLockPassShop::onButtonRelease(int id, Touch*) {
    switch (id) {
        case BTN_CLOSE:
            hide();
            break;
        case BTN_CONFIRM:
            doActConfirm();
            break;
        case BTN_BACK:
            doBackAct();
            break;
        case BTN_QUEST_BACK:
            doBackQuest();
            break;
        case BTN_QUEST_NEXT:
            doNextQuest();
            break;
        default:
            break;
    }
}

// The way in from outside. Everything is hidden first because showTabLockState mostly reveals
// controls: without it the question arrows or the warning of an earlier use would remain.
void GuiCreateLockPassShop::showGui(int newStep) {
    step = newStep;
    invisibleAll();
    BaseGUI::show();
    showTabLockState(newStep);
}

// Builds the text key from the question's number, so question 3 uses txt_question_secret_pass_3.
// Texts must exist for 1 up to kQuestions.
std::string GuiCreateLockPassShop::getQuestSecret(int number) {
    const std::string key = "txt_question_secret_pass_" + std::to_string(number);
    return CCLocalizedString(key.c_str(), key.c_str());
}

// Switches the prompt, box, frame and confirm button as a group. The prompt text is changed only
// when showing, so hiding can be done with any key.
void GuiCreateLockPassShop::showContentBgInputLock(bool shown, const std::string& promptKey) {
    if (promptLabel) promptLabel->setVisible(shown);
    if (editBox) editBox->setVisible(shown);
    if (confirmButton) confirmButton->setVisible(shown);
    if (inputFrame) inputFrame->setVisible(shown);
    if (shown && promptLabel)
        promptLabel->setText(CCLocalizedString(promptKey.c_str(), promptKey.c_str()).c_str());
}

// The panel, title and close button are left out on purpose of this list, as they belong to every
// step.
void GuiCreateLockPassShop::invisibleAll() {
    for (BaseButton* button : {questBackButton, questNextButton, confirmButton, backButton})
        if (button) button->setVisible(false);
    for (Image* frame : {questionFrame, inputFrame})
        if (frame) frame->setVisible(false);
    if (promptLabel) promptLabel->setVisible(false);
    if (editBox) editBox->setVisible(false);
    if (warningLabel) warningLabel->setVisible(false);
}

// Keeps the number within 1 and kQuestions, without wrapping round. Both arrows are enabled first,
// then the one that would lead outside is disabled: with 5 questions, 5 passes the test "> 4",
// stays 5 and disables the next arrow, while 0 becomes 1 and disables the back arrow.
void GuiCreateLockPassShop::clampQuestion() {
    questBackButton->setEnable(true);
    questNextButton->setEnable(true);
    if (questionNumber <= 1) {
        questionNumber = 1;
        questBackButton->setDisable();
    }
    if (questionNumber > kQuestions - 1) {
        questionNumber = kQuestions;
        questNextButton->setDisable();
    }
}

// Has to run after showTabLockState has set the password flag, since the flag set here replaces
// it.
void GuiCreateLockPassShop::showQuestionPicker() {
    questBackButton->setVisible(true);
    questNextButton->setVisible(true);
    questionFrame->setVisible(true);
    clampQuestion();
    // Answers are typed in plain view, in capitals.
    if (editBox) editBox->setInputFlag(EditBox::InputFlag::InitialCapsAllCharacters);
}

void GuiCreateLockPassShop::emptyBox() {
    if (editBox) editBox->setText("");
}

void GuiCreateLockPassShop::showWarning(const char* key) {
    if (!warningLabel) return;
    warningLabel->setText(text(key).c_str());
    warningLabel->setVisible(true);
}

// Lays out the popup for a step. It first returns the shared controls to a common state (masked
// and empty box, confirm button in the middle, no back button), then each case changes only what
// differs. Since the box is emptied here, an entry needed later must be read before this is
// called.
void GuiCreateLockPassShop::showTabLockState(int newStep) {
    step = newStep;
    if (!promptLabel) {
        eng::log("lock popup: its labels could not be made, step %d not shown", step);
        return;
    }
    if (editBox) editBox->setInputFlag(EditBox::InputFlag::Password);
    emptyBox();
    confirmButton->setPosition(0, -0.3f * height);
    confirmButton->setVisible(true);
    backButton->setVisible(false);
    promptLabel->setPos(0, 0.15f * height);
    const StepTexts texts = textsOf(step);
    const std::string prompt = texts.prompt ? texts.prompt : "";
    switch (step) {
        case LOCK_GUI_CREATE_PASS:
            showContentBgInputLock(true, prompt);
            showWarning("txt_warning_pass_lock_shop");
            break;
        case LOCK_GUI_CREATE_AGAIN:
        // These steps can be gone back from, so the confirm button makes room: it goes to 0.2 of
        // the width on the right, mirroring the back button on the left.
        case LOCK_GUI_CHANGE_NEW:
        case LOCK_GUI_CHANGE_AGAIN:
            showContentBgInputLock(true, prompt);
            backButton->setVisible(true);
            confirmButton->setPosition(0.2f * width, -0.3f * height);
            showWarning("txt_warning_pass_lock_shop");
            break;
        case LOCK_GUI_CREATE_QUESTION:
            showQuestionPicker();
            showContentBgInputLock(true, prompt);
            // Replaces the prompt that the call above has just set, so it must follow it. The
            // player sees the chosen question instead of a general request.
            promptLabel->setText(getQuestSecret(questionNumber).c_str());
            showWarning("txt_warning_answer_lock_shop");
            break;
        case LOCK_GUI_OPEN:
        case LOCK_GUI_CLEAR:
        case LOCK_GUI_CHANGE_OLD:
            showContentBgInputLock(true, prompt);
            break;
        case LOCK_GUI_FORGET: {
            showContentBgInputLock(true, prompt);
            // This step only explains and asks for a confirmation. The shared helper has just
            // shown the box and its frame, so they are hidden again.
            if (editBox) editBox->setVisible(false);
            inputFrame->setVisible(false);
            AuthenticShopObj* shopLock = lock();
            if (shopLock && shopLock->getTimeNextPass() > 0) {
                // A wait is already running: go straight to the secret question.
                showTabLockState(LOCK_GUI_FORGET_ANSWER);
                // The inner call has already set the step, the controls and the title. Going on
                // would continue with texts fetched for the step that was left.
                return;
            }
            promptLabel->setPos(0, 0.07f * height);
            break;
        }
        case LOCK_GUI_FORGET_ANSWER:
            // The box and its frame may still be hidden from the explaining step before, so they
            // are shown one by one instead of through the helper, which would want a prompt key.
            if (editBox) editBox->setVisible(true);
            inputFrame->setVisible(true);
            promptLabel->setVisible(true);
            promptLabel->setText(getQuestSecret(questionNumber).c_str());
            showQuestionPicker();
            emptyBox();
            break;
        default:
            break;
    }
    // A step without a title key keeps the title of the step before it.
    if (texts.title && titleLabel) titleLabel->setText(text(texts.title).c_str());
}

void GuiCreateLockPassShop::toast(const char* key) {
    if (!effMgr) return;
    const Size visible = visibleSize();
    effMgr->addEffText(Point(visible.width / 2, visible.height / 2), text(key), 3);
}

// Checks the entry for the current step and then advances, sends or shows a message. A refused
// entry leaves the step as it is, so the player can try again at once.
void GuiCreateLockPassShop::doActConfirm() {
    AuthenticShopObj* shopLock = lock();
    if (!shopLock || !editBox) return;
    // A copy, so the entry is still there after the box has been emptied below.
    const std::string entry = editBox->getText();
    switch (step) {
        case LOCK_GUI_CREATE_PASS:
            if (entry.empty()) {
                toast("txt_text_error_put_pass_lock");
            } else if (!lengthIn(entry, kMinPass, kMaxPass)) {
                toast("txt_warning_pass_lock_shop");
            } else {
                // Stored before moving on, because the next step compares the repeated password
                // with it.
                shopLock->setPass(entry);
                emptyBox();
                showTabLockState(LOCK_GUI_CREATE_AGAIN);
            }
            break;
        case LOCK_GUI_CREATE_AGAIN:
            if (!shopLock->compareHashPass(entry)) {
                // The step is kept, and so is the text in the box; the back button leads to
                // choosing the first password again.
                toast("txt_text_not_same_pass_again");
            } else {
                emptyBox();
                showTabLockState(LOCK_GUI_CREATE_QUESTION);
            }
            break;
        case LOCK_GUI_CREATE_QUESTION:
            if (entry.empty()) {
                toast("txt_text_error_put_answer_lock");
            } else if (!lengthIn(entry, kMinAnswer, kMaxAnswer)) {
                toast("txt_warning_answer_lock_shop");
            } else {
                emptyBox();
                // The password was handed to the lock two steps ago and is fetched back here. This
                // must come before hide, which tells the lock to forget typed values.
                shopLock->sendCreateLock(shopLock->getPass(), static_cast<char>(questionNumber), entry);
                // Nothing in doActConfirm answers to this step, so another confirm can't send the
                // lock a second time.
                showTabLockState(LOCK_GUI_CREATE_SENT);
                hide();
            }
            break;
        case LOCK_GUI_OPEN:
        case LOCK_GUI_CLEAR:
            if (entry.empty()) {
                toast("txt_text_error_put_pass_lock");
            } else {
                emptyBox();
                // Both steps take the password in the same way and differ only in the request.
                // Whether it is right is not decided here: the popup closes as soon as the request
                // is made.
                if (step == LOCK_GUI_OPEN)
                    shopLock->sendUnlockShop(entry);
                else
                    shopLock->sendClearPass(entry);
                hide();
            }
            break;
        case LOCK_GUI_FORGET:
            shopLock->sendForgetPass();
            confirmButton->setVisible(false);
            hide();
            break;
        case LOCK_GUI_FORGET_ANSWER:
            if (entry.empty()) {
                toast("txt_text_error_put_answer_lock");
            } else {
                shopLock->sendAnswerForgetPass(questionNumber, entry);
                // The popup stays open after sending. Hiding the button prevents the same answer
                // from being sent again until a step is laid out anew, which brings the button
                // back.
                confirmButton->setVisible(false);
            }
            break;
        case LOCK_GUI_CHANGE_OLD:
            if (entry.empty()) {
                toast("txt_text_error_put_pass_lock");
            } else {
                emptyBox();
                // Kept in the lock until the last step, where it is sent along with the new
                // password.
                shopLock->setPassOld(entry);
                showTabLockState(LOCK_GUI_CHANGE_NEW);
            }
            break;
        case LOCK_GUI_CHANGE_NEW:
            // Only an empty entry is refused here: the length rule is that of a lock being made.
            if (entry.empty()) {
                toast("txt_text_error_put_pass_lock");
            } else {
                emptyBox();
                showTabLockState(LOCK_GUI_CHANGE_AGAIN);
                // Setting it after the next step is laid out does no harm, as showTabLockState
                // doesn't read it; it only has to be there before the repeated entry is confirmed.
                shopLock->setPass(entry);
                backButton->setVisible(true);
            }
            break;
        case LOCK_GUI_CHANGE_AGAIN:
            // Unlike when creating a lock, the box is emptied before the comparison, so after a
            // mismatch the player types the whole password again.
            emptyBox();
            if (!shopLock->compareHashPass(entry)) {
                toast("txt_text_not_same_pass_again");
            } else {
                backButton->setVisible(true);
                // Sent before hide for the same reason as when creating: the old password is read
                // from the lock, which hide tells to forget.
                shopLock->sendNewPass(entry, shopLock->getPassOld());
                hide();
            }
            break;
        default:
            break;
    }
}

// Goes one step back within creating or changing; on steps without a predecessor it does nothing.
// Values already held by the lock stay there until the earlier step is confirmed again and
// replaces them.
void GuiCreateLockPassShop::doBackAct() {
    switch (step) {
        case LOCK_GUI_CREATE_AGAIN:
            showTabLockState(LOCK_GUI_CREATE_PASS);
            break;
        case LOCK_GUI_CHANGE_NEW:
            showTabLockState(LOCK_GUI_CHANGE_OLD);
            break;
        case LOCK_GUI_CHANGE_AGAIN:
            showTabLockState(LOCK_GUI_CHANGE_NEW);
            break;
        default:
            break;
    }
}

// The number may briefly leave its range, and clampQuestion brings it back: from 1 it drops to 0
// and returns to 1. Only the prompt changes, so an answer already typed stays in the box.
void GuiCreateLockPassShop::doBackQuest() {
    --questionNumber;
    clampQuestion();
    if (promptLabel) promptLabel->setText(getQuestSecret(questionNumber).c_str());
}

// Mirrors doBackQuest at the upper end, where kQuestions + 1 is brought back to kQuestions. hide
// doesn't reset the number, so the popup reopens on the question chosen last.
void GuiCreateLockPassShop::doNextQuest() {
    ++questionNumber;
    clampQuestion();
    if (promptLabel) promptLabel->setText(getQuestSecret(questionNumber).c_str());
}
