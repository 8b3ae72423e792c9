#pragma once
// The lucky box: after every farm load the client asks whether a box is offered on the farm on screen
// (the own or a visited one). An offered box stands on a random free tile; a free box opens at a
// tap, a paid one after its ruby popup; the reward screen shows what it gave, which goes into the
// player's own storage. A refused opening restores the offer and gives back the rubies it took.
#include <memory>

#include "Game/LuckyBox/ItemLuckyBox.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RequestsInFlight.h"

class GUIItemLuckyBox;
class GUIReceiveLuckyBox;
class LuckyBoxModel;
class ReceiveLuckyBox;

class LuckyBoxObject : public SingletonBase, public ListenerNetworkClient {
  public:
    static LuckyBoxObject* share();
    void destroy() override;
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* payload, int length) override;

    void initGui();
    void initObject() {}
    // Asks about the farm that has just loaded.
    void doGetDataLuckyBox(bool isFriendFarm);

    // A tap on the ready box.
    void doOpenBoxLucky();
    // The ruby popup's open button.
    void doOpenBoxByRubi();
    void doCancelLuckyBox(bool isFriendFarm);
    void doReceiveLuckyBox(bool isFriendFarm);
    void doCloseBox();

    bool canReceiveGift() const { return canReceive; }
    bool isBoxOffered() const { return boxOffered; }
    int getRubiToOpen() const { return item.rubyPrice; }
    const ItemLuckyBox& getItem() const { return item; }
    // The map's box; none before the world made it.
    LuckyBoxModel* getBoxModel() const;
    GUIReceiveLuckyBox* getReceiveGui() const { return receiveGui.get(); }
    GUIItemLuckyBox* getItemGui() const { return itemGui.get(); }
    // The offers and openings asked for and not answered yet.
    RequestsInFlight requests;

  private:
    LuckyBoxObject() = default;
    ~LuckyBoxObject() override;
    void init();
    void processGetDataBox(const ReceiveLuckyBox& reply);
    void proccessReceiveBox();
    void processReceiveRefused();

    ItemLuckyBox item;
    bool canReceive = false;
    std::unique_ptr<GUIReceiveLuckyBox> receiveGui;
    std::unique_ptr<GUIItemLuckyBox> itemGui;
    bool boxOffered = false;
    // The rubies the opening in flight took, given back when it is refused.
    int rubyTaken = 0;

    static LuckyBoxObject* instance;
};
