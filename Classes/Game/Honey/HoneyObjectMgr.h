#pragma once
// The one controller of bees and honey: the shown farm's beehive trees and bush flowers, rebuilt from
// the server's two data replies; which idle bee flies to which flower; and the player's honey actions,
// each applied at once, sent, and completed by its reply.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "Game/Honey/BeehiveTreeObject.h"
#include "Game/Honey/BushFlowerObject.h"
#include "Game/Honey/net/ResponseDataBushFlower.h"
#include "Game/Hud/EventMissItemListener.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RefundBook.h"
#include "Utility/RequestsInFlight.h"

namespace eng {
struct Point;
}

class BeeModel;
class BushFlowerModel;
class Model;
class ResponseDataBeehiveTree;
class ResponseDataBushFlower;
class ResponsePlaceBee;
class ResponseUpgradeBeehive;

class HoneyObjectMgr : public SingletonBase, public ListenerNetworkClient, public EventMissItemListener {
  public:
    static HoneyObjectMgr* shared();
    void destroy() override;
    ~HoneyObjectMgr() override;

    const ListenedCommands& listenedCommands() const override;

    bool onListenerNetwork(int command, const char* payload, int length) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int>) override {}
    void cancelDoMissItemListener(std::map<std::string, int>) override {}

    // The honey data of the player's own farm (answered by the tree and flower replies).
    void doGetDataInfoHoney();
    void sendPutBee(int treeAutoId, int beehiveIndex, int boughtWithRuby);
    void sendUpgradeBeehiveTree(int boughtWithRuby);
    void sendCollectHoney(int treeAutoId, int beehiveIndex);
    void sendCutBushFlower(int flowerAutoId, int boughtWithRuby);

    void doCollectHoney(int beehiveIndex, BeehiveTreeObject* tree);
    // Offers the honey-bag drag to every beehive tree at the screen point.
    void doCollectHoneyModel(const eng::Point& at);
    // With the nectar when it is there, else with ruby.
    void doUpgradeBeehiveTree(BeehiveTreeObject* tree);
    // The ruby spent; 0 when nothing was done.
    int doQuickFullNectarBeehive(int beehiveIndex, BeehiveTreeObject* tree);
    // Cuts a dead bush flower with the configured tool.
    void cutBussFlower(Model* flower);
    // Sends idle bees to the bush flowers.
    void doUpdateBeeWorking();
    // A bee has brought one nectar home.
    void doAddNectarInBehive(int beehiveIndex, int treeAutoId);
    // A placed object got its server id (a new beehive tree gets its first beehive, a new bush flower
    // reschedules the bees).
    void processPlaceObj(Model* model);
    void addBushFlower(BushFlowerObject* flower);
    void addBeehiveTreeObj(BeehiveTreeObject* tree);
    void removeBushFlowerObj(BushFlowerObject* flower);
    void clearBeehiveTreeData();
    void clearBushFlowerData();
    bool canAddBeeModel(BeeModel* bee);
    bool addBeeModel(BeeModel* bee);
    // Ticked once per game-clock second; honey timing is driven by replies and flights.
    void updateTime(float dt);

    BeehiveTreeObject* getBeehiveTree(int autoId) const;
    // The bush-flower record with that object id, or none.
    BushFlowerObject* getBushFlower(int autoId) const;
    int getCurNumBeehive(int treeAutoId) const;
    // The bees over all beehive trees.
    int getNumTotalBees() const;
    // How many bees the beehive trees can hold in all.
    int getNumBeesCanBuy() const;
    // Level (from 1) of the first beehive tree on the farm; 0 when there is none.
    int getLevelBeehiveTree() const;
    bool hadAnyBushFlower() const { return !flowers.empty(); }
    bool hadAnyBushFlowerLive() const;
    // Among flowers with nectar, the one with most (lowest auto id on a tie); none when all are empty.
    BushFlowerObject* getBushFlowerToBeeFly() const;
    const std::map<int, std::unique_ptr<BeehiveTreeObject>>& getTrees() const { return trees; }
    const std::map<int, std::unique_ptr<BushFlowerObject>>& getFlowers() const { return flowers; }

    void processGetBehiveTree(const ResponseDataBeehiveTree& reply);
    void processGetBushFlower(const ResponseDataBushFlower& reply);
    void processPutBee(const ResponsePlaceBee& reply);
    // The collect or the ruby fill of that beehive was taken: what the request asked is applied.
    void processCollectHoney(int treeAutoId, int beehiveIndex);
    // The honey data was asked for (the own farm's, or a visited one's): its two answers are awaited.
    void noteDataAsked();
    bool awaitsData(int command) const { return dataRequests.inFlight(command); }
    void processUpgradeBeehive(const ResponseUpgradeBeehive& reply);
    void processQuickFullNectar(int treeAutoId, int beehiveIndex);
    // What the shop took for a bee whose placement (20004) was just sent; where the missing-item
    // dialog paid part of it, a refusal also gives the dialog's ruby back and takes back what it bought.
    void holdBeePrice(const RefundBook::Items& taken);

  private:
    HoneyObjectMgr() = default;
    void init();
    void completeCut(BushFlowerModel* model, int boughtWithRuby);
    // Takes the gems off when the player has them; false (the payment screen opens) otherwise.
    bool payRuby(int price);
    void dropRefusedBee();
    // The honey bag of the tree's open window follows its beehives.
    void refreshTreeContext(BeehiveTreeObject* tree);

    static HoneyObjectMgr* instance;
    std::map<int, std::unique_ptr<BeehiveTreeObject>> trees;
    std::map<int, std::unique_ptr<BushFlowerObject>> flowers;
    // A flower of the farm, its model placed on the map and linked to its record.
    BushFlowerObject* placeBushFlower(const Bush_Flower_Data& entry);
    // The collect (20005) or the cut (20007) was refused: the beehive or the flower is back as the
    // server still has it.
    void undoRefusedCollect();
    void undoRefusedCut();

    // A beehive emptied for a collect whose reply has not come: its tree, index and nectar before.
    struct Collect {
        int treeAutoId = 0;
        int index = 0;
        int nectar = 0;
    };
    BushFlowerModel* pendingCut = nullptr;
    RefundBook refunds;
    std::deque<Collect> collects;
    // A ruby fill whose reply has not come: the beehive asked and its nectar then.
    std::deque<Collect> quickFills;
    // The data asked for (20003, or a visited farm's) whose tree and flower answers have not come.
    RequestsInFlight dataRequests;
    std::deque<Bush_Flower_Data> cuts;
};
