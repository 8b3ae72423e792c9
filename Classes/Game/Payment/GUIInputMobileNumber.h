#pragma once
// Asks for the player's phone number when a carrier-billing purchase needs one and the device gives
// none; the confirm button hands it to the payment hub, which sends the carrier request.
#include "Gui/BaseGUI.h"
#include "engine/ui/EditBoxDelegate.h"

namespace eng {
class EditBox;
}

class GUIInputMobileNumber : public BaseGUI, public eng::EditBoxDelegate {
  public:
    enum { BTN_CLOSE = 1, BTN_CONFIRM = 2 };

    ~GUIInputMobileNumber() override;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void showGui(bool isGold, int type, int price);
    // Zeroes the purchase and disables the confirm button; the typed number stays.
    void clean();
    void doGetPhoneNumber();

    void editBoxEditingDidBegin(eng::EditBox*) override {}
    void editBoxEditingDidEnd(eng::EditBox* box) override;
    void editBoxTextChanged(eng::EditBox*, const std::string&) override {}
    void editBoxReturn(eng::EditBox*) override {}

    eng::EditBox* getEditBox() const { return editBox; }
    BaseButton* getConfirmButton() const { return confirmButton; }
    bool getIsGold() const { return isGold; }
    int getType() const { return type; }
    int getPrice() const { return price; }

  private:
    eng::EditBox* editBox = nullptr;
    bool isGold = false;
    int type = 0;
    int price = 0;
    BaseButton* confirmButton = nullptr;
};
