#pragma once
// Gift codes: sends a typed code, shows the server's refusal in the gift-code panel, and hands the
// granted items to the received-gifts popup.
#include <string>
#include <vector>

class GUIGiftcode;

class GiftCodeMgr {
public:
    // The panel of the ruby-spending gift screen, set by that screen when it makes it.
    void attachPanel(GUIGiftcode* panel) { this->panel = panel; }
    GUIGiftcode* getPanel() const { return panel; }

    void sendGiftCode(const std::string& code);
    void raiseError(int error);

private:
    GUIGiftcode* panel = nullptr;
};

extern GiftCodeMgr* giftCodeMgr;
