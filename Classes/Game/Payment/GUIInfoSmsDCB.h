#pragma once
// The carrier's answer to a carrier-billing request: the entry of the one-time code the carrier sent,
// whose confirm button sends it to the server, or a text guide telling the player what to do next.
#include <string>

#include "Gui/BaseGUI.h"
#include "engine/ui/EditBoxDelegate.h"

namespace eng {
class EditBox;
}

class GUIInfoSmsDCB : public BaseGUI, public eng::EditBoxDelegate {
  public:
    enum { BTN_CONFIRM = 1, BTN_CLOSE = 2 };

    ~GUIInfoSmsDCB() override;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void showGui() {}
    void showVerifyOtp(const std::string& transactionId, const std::string& otpContext, int type);
    void showTextGuide(const std::string& text);
    void clean();
    void doVerifyOtp();

    void editBoxEditingDidBegin(eng::EditBox*) override {}
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::EditBox*) override {}

    eng::EditBox* getEditBox() const { return editBox; }
    BaseButton* getConfirmButton() const { return confirmButton; }
    LabelBM* getGuideLabel() const { return guideLabel; }
    LabelBM* getTitleLabel() const { return titleLabel; }
    Image* getInputBackground() const { return inputBackground; }
    const std::string& getTransactionId() const { return transactionId; }
    const std::string& getOtpContext() const { return otpContext; }
    int getType() const { return type; }

  private:
    LabelBM* guideLabel = nullptr;
    LabelBM* titleLabel = nullptr;
    BaseButton* confirmButton = nullptr;
    eng::EditBox* editBox = nullptr;
    Image* inputBackground = nullptr;
    float width = 0;
    float height = 0;
    std::string transactionId;
    std::string otpContext;
    int type = 0;
};
