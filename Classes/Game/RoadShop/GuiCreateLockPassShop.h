#pragma once
// The popup in which the owner of the road-side shop types the passwords and the secret answer of the
// shop's lock: create, open, clear, change and the forgotten-password steps. It checks what it can
// locally (empty entries, lengths, a repeated password) and sends the lock commands through the lock
// object; the put-on-sale screen shows the replies and opens it again after a wrong entry.
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Gui/BaseGUI.h"
#include "engine/ui/EditBoxDelegate.h"

namespace eng {
class EditBox;
}

// Steps of the lock flows, shared with the lock tab of the put-on-sale screen (0 and 5 are the tab's).
enum State_Lock_Gui_Shop {
    LOCK_GUI_NO_LOCK = 0,
    LOCK_GUI_CREATE_PASS = 1,
    LOCK_GUI_CREATE_AGAIN = 2,
    LOCK_GUI_CREATE_QUESTION = 3,
    LOCK_GUI_CREATE_SENT = 4,
    LOCK_GUI_HAS_LOCK = 5,
    LOCK_GUI_OPEN = 6,
    LOCK_GUI_CLEAR = 7,
    LOCK_GUI_FORGET = 8,
    LOCK_GUI_FORGET_ANSWER = 9,
    LOCK_GUI_CHANGE_OLD = 10,
    LOCK_GUI_CHANGE_NEW = 11,
    LOCK_GUI_CHANGE_AGAIN = 12,
};

class GuiCreateLockPassShop : public BaseGUI, public EventMissItemListener, public eng::EditBoxDelegate {
  public:
    enum { LABEL_TITLE = 1, LABEL_PROMPT = 2, LABEL_WARNING = 3 };
    enum { BTN_CLOSE = 0, BTN_CONFIRM = 1, BTN_BACK = 2, BTN_QUEST_BACK = 3, BTN_QUEST_NEXT = 4 };
    static constexpr int kMinPass = 5;
    static constexpr int kMaxPass = 10;
    static constexpr int kMinAnswer = 2;
    static constexpr int kMaxAnswer = 20;
    static constexpr int kQuestions = 5;

    ~GuiCreateLockPassShop() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    // Hiding ends the flow: what was typed is forgotten.
    void hide() override;

    virtual void editBoxEditingDidBegin(eng::EditBox* box) override {}
    virtual void editBoxEditingDidEnd(eng::EditBox* box) override {}
    virtual void editBoxTextChanged(eng::EditBox* box, const std::string& text) override {}
    virtual void editBoxReturn(eng::EditBox* box) override {}

    // Opens the popup on a step.
    void showGui(int step);
    // Lays out a step (also after a wrong answer, on the forgotten-password answer step).
    void showTabLockState(int step);
    void doActConfirm();
    void doBackAct();
    void doBackQuest();
    void doNextQuest();
    static std::string getQuestSecret(int number);
    void showContentBgInputLock(bool shown, const std::string& promptKey);
    void invisibleAll();

    int getStep() const { return step; }
    int getQuestionNumber() const { return questionNumber; }
    eng::EditBox* getEditBox() const { return editBox; }
    LabelBM* getTitle() const { return titleLabel; }
    LabelBM* getPrompt() const { return promptLabel; }
    Image* getQuestionFrame() const { return questionFrame; }

  private:
    void showQuestionPicker();
    void clampQuestion();
    void emptyBox();
    void toast(const char* key);
    void showWarning(const char* key);

    LabelBM* titleLabel = nullptr;
    BaseButton* questBackButton = nullptr;
    BaseButton* questNextButton = nullptr;
    Image* questionFrame = nullptr;
    Image* inputFrame = nullptr;
    LabelBM* promptLabel = nullptr;
    BaseButton* confirmButton = nullptr;
    BaseButton* backButton = nullptr;
    int step = LOCK_GUI_NO_LOCK;
    eng::EditBox* editBox = nullptr;
    int questionNumber = 1;
    LabelBM* warningLabel = nullptr;
    float width = 0;
    float height = 0;
};
