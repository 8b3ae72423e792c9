#pragma once
// The account login popup: a user name, a password, the login button and a status line. Nothing in
// the game opens it or sends its login yet; `finishLogin` is where a login's answer belongs.
#include <string>

#include "Gui/BaseGUI.h"
#include "engine/ui/EditBoxDelegate.h"

class GUILogin : public BaseGUI, public eng::EditBoxDelegate {
  public:
    enum { BTN_REGISTER = 0, BTN_LOGIN = 1 };
    enum { LABEL_STATUS = 1 };
    static constexpr int MAX_INPUT_LENGTH = 32;

    ~GUILogin() override;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void editBoxEditingDidBegin(eng::EditBox* box) override {}
    void editBoxEditingDidEnd(eng::EditBox* box) override {}
    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override {}
    void editBoxReturn(eng::EditBox* box) override {}

    // The answer of a login: enables the login button again; a positive result clears the status.
    void finishLogin(int result, bool socketFailure);

    eng::EditBox* getUserNameBox() const { return userNameBox; }
    eng::EditBox* getPasswordBox() const { return passwordBox; }
    std::string getStatus();

  private:
    void setStatus(const char* key);

    eng::EditBox* userNameBox = nullptr;
    eng::EditBox* passwordBox = nullptr;
};
