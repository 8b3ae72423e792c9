#pragma once
// Friendly points, earned by helping friends and spent on the help-gift wheel, and the wheel's gifts
// and won gift as the server sends them.
#include <memory>
#include <vector>

#include "Game/Friend/GiftObject.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RawPointers.h"

class ReceiveHelpGiftData;
class ReceiveSpinHelpGift;

class FriendlyManager : public SingletonBase, public ListenerNetworkClient {
  public:
    static constexpr int kSpinPrice = 25;
    static constexpr int kPointsPerCrate = 5;
    // The wheel opens from this player level on.
    static constexpr int kMinLevel = 19;

    static FriendlyManager* share();
    void destroy() override;
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* payload, int length) override;

    void init();
    int getFriendlyPoint() const { return friendlyPoint; }
    void setFriendlyPoint(int points);
    void addPoint(int n);
    // Lets the wheel's label count the change before it is made.
    void addPoint2(int n);
    void checkSpin();
    bool canSpin() const { return friendlyPoint >= kSpinPrice; }
    std::vector<GiftObject*> getGiftList() const { return rawPointers(giftList); }
    GiftObject* getSpinedItem() const { return spinedItem.get(); }
    void getSpinData();
    void sendSpin();
    // A spin whose points were taken and whose request never left (the wheel was reset first).
    void giveBackUnsentSpin();
    // The connection was lost: no answer comes for the spins and lists sent.
    void forgetSpins() {
        spinsInFlight = 0;
        listsInFlight = 0;
    }
    void resetItem();
    void clear();

    void processGetSpinData(const ReceiveHelpGiftData& reply);
    // A refused spin: no gift, the spin's points back, the wheel at rest.
    void processRefusedSpin(int error);
    void processReceiveSpin(const ReceiveSpinHelpGift& reply);

  private:
    FriendlyManager();
    ~FriendlyManager() override;

    static FriendlyManager* _instance;

    int friendlyPoint = 0;
    // Spin requests sent and not answered: an answer to none grants and gives back nothing.
    int spinsInFlight = 0;
    // The wheel's lists asked for and not answered: an answer to none sets no wheel.
    int listsInFlight = 0;
    std::vector<std::unique_ptr<GiftObject>> giftList;
    std::unique_ptr<GiftObject> spinedItem;
};
