#pragma once
// Gift codes: sends a typed code, shows the server's refusal in the gift-code panel, and hands the
// granted items to the received-gifts popup; whichever button closes it, the items are added.
#include <string>
#include <vector>

#include "Game/Hud/ListenerGiftReceive.h"
#include "Utility/RequestsInFlight.h"

class GUIGiftcode;
class ObjectItemGift;

class GiftCodeMgr final : public ListenerGiftReceive {
  public:
    // The panel of the ruby-spending gift screen, set by that screen when it makes it.
    void attachPanel(GUIGiftcode* panel) { this->panel = panel; }
    GUIGiftcode* getPanel() const { return panel; }

    void sendGiftCode(const std::string& code);
    // The codes sent and not answered yet: an answer to none offers no gifts.
    RequestsInFlight requests;
    // The granted items of a reply, in the reply's order.
    void receiveGift(int count, const std::vector<std::string>& itemIds, const std::vector<int>& amounts);
    void raiseError(int error);

    void onReceive() override;
    void onClose() override;
    void addItemToInventory(const std::vector<ObjectItemGift*>& list);

  private:
    GUIGiftcode* panel = nullptr;
};

extern GiftCodeMgr* giftCodeMgr;
