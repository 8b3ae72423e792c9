#pragma once
// The weekly feeding event: one manager for the process. It owns the event week's state, sends every
// command of the event, takes the event's replies from the dispatcher, ticks the week clock once a
// second (slot changes, the broken combo, the week's end), switches the goat on the farm between its
// normal and heavy look, and tells the event screens to redraw. It draws nothing itself.
//
// Only where the extra features are open (the home market): elsewhere the state is never asked for
// and every event reply is declined.
//
// A reply is applied only when its error byte is 0. What a screen took locally before it sent a
// request (the food of a feeding, the ruby of a food change, a combo recovery or a shuffle, the packs a
// claim marks received, a prize choice) is recorded with the request and given back, once, when the
// server refuses it; a reply with no request of ours waiting for it changes nothing.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Game/EventVereDaz/VereDazManagerObject.h"
#include "Game/Hud/EventMissItemListener.h"
#include "Game/Hud/ListenerGiftReceive.h"
#include "Network/ListenerNetworkClient.h"
#include "SingletonBase.h"
#include "Utility/RequestsInFlight.h"

class GameClientListener;
class ReceiveChangeVereDazFood;
class ReceiveChoosePackSpinVereDaz;
class ReceiveClaimReward;
class ReceiveClaimSpinReward;
class ReceiveEventVereDaz;
class ReceiveFeedVereDaz;
class ReceiveGetSpinVereDaz;
class ReceiveRankingList;
class ReceiveRecoverCombo;
class ReceiveRequestRewardInfo;
class ReceiveSufferSpinVereDaz;

// What a request took from the player locally: items (id to count) and ruby, given back on a refusal.
struct VereDazCharge {
    std::map<std::string, int> items;
    int ruby = 0;
    void giveBack() const;
};

class VereDazManager : public SingletonBase,
                       public ListenerNetworkClient,
                       public EventMissItemListener,
                       public ListenerGiftReceive {
  public:
    using Charge = VereDazCharge;

    static VereDazManager* share();
    void destroy() override;

    // Every second from the session: the week's end, slot changes and the screens' timers.
    void updateBySecond();
    const ListenedCommands& listenedCommands() const override;
    bool onListenerNetwork(int command, const char* data, int length) override;

    // Requests. The screens take food and ruby before they call these and pass what they took.
    void sendGetInfoEvent();
    // A new connection: what the old one owed never comes, and the farm load that follows brings the
    // storage and the ruby back from the server. Nothing to do before the event's manager is made.
    static void forgetRequests();
    void sendFeedVeredaz(bool boughtWithRuby, const Charge& taken = Charge());
    void sendRequestChangeVereDazFood(int rubyTaken = 0);
    void sendRecoverCombo(int rubyTaken = 0);
    void sendGetRankingList();
    void sendRequestRewardInfo();
    void sendRequestClaimReward();
    void sendGetSpinVereDazInfo();
    // item -1 takes the pack's choice back; `previous` is the choice the screen replaced.
    void sendChoosePackSpinVereDaz(int pack, int item, int previous = -1);
    void sendSufferSpinVereDaz(int rubyTaken = 0);
    void sendClaimmSpinVereDaz();

    // Replies, applied on error 0.
    void receiveGetInfoEvent(ReceiveEventVereDaz* reply);
    void receiveFeedVereDaz(ReceiveFeedVereDaz* reply);
    void receiveChangeVereDazFood(ReceiveChangeVereDazFood* reply);
    void receiveRecoverCombo(ReceiveRecoverCombo* reply);
    void receiveGetRankingList(ReceiveRankingList* reply);
    void receiveRequestRewardInfo(ReceiveRequestRewardInfo* reply);
    void receiveClaimReward(ReceiveClaimReward* reply);
    void receiveSpinVereDazInfo(ReceiveGetSpinVereDaz* reply);
    void receiveChoosePackSpinVereDaz(ReceiveChoosePackSpinVereDaz* reply);
    void receiveSufferSpinVereDaz(ReceiveSufferSpinVereDaz* reply);
    void receiveClaimSpinVereDaz(ReceiveClaimSpinReward* reply = nullptr);
    // An answer its reader could not read settles the oldest request of its command.
    void settleUnreadable(int command);

    // One feeding applied to the state (the feeding screen's eat step).
    void processFeed();
    void calStateType();
    void transformToClary(bool heavy);
    // The goat's tap, before the feeding screen opens.
    void initGui();
    // The end of the eating animation.
    static void displayIdle();

    // The new-week reset of a claimed ranking reward.
    void processReceiveReward();
    void sortVereDazRanking();
    void calReward();
    bool checkHasGift() const;
    int numGiftCanReceive() const;
    int numGiftReceive() const;
    bool checkHasChoosed() const;
    int calRewardList();

    // The gift popup of the ranking reward.
    void onReceive() override;
    void onClose() override;
    void onDoMissItemListener(std::map<std::string, int>) override {}
    void onDoLassItemListener(std::map<std::string, int>) override {}

    bool hasInfoDone() const { return state.infoDone; }
    bool hasEvent() const { return state.event; }
    int getTypeLb() const { return state.getTypeLb(); }
    int getTimeLb() const { return state.getTimeLb(); }
    int getTimneToFeed() const { return state.getTimeToNextBegin(); }
    int getTimeEndWeek() const { return state.getTimeEndWeek(); }
    bool canFeed() const { return state.event && state.canFeed(); }
    bool isClary() const { return state.isClary(); }
    int getWeight() const { return state.weight; }
    int getFoodWeight() const { return state.foodWeight; }
    const std::string& getFood() const { return state.food.id; }
    int getFoodNum() const { return state.food.num; }
    bool meetRequiredFeed() const;
    int getCombo() const { return state.combo; }
    int getOldCombo() const { return state.oldCombo; }
    int getIncreasePercent() const { return state.percentOf(state.combo); }
    int getOldIncreasePercent() const { return state.percentOf(state.oldCombo); }
    bool getCanRecoverCombo() const;
    bool getCanChangeFood() const { return state.canChangeFood; }
    int getChangeFoodRuby() const { return 2; }
    std::vector<std::string> getListItemToSelect() const { return {"product_bread", "Product_axe"}; }
    bool hasSelectedItem() const { return !state.curItemSelected.empty(); }
    const std::string& getCurItemSelected() const { return state.curItemSelected; }
    bool hasReward() const { return !state.rewardReceived; }
    bool hasGift() const { return state.hasGift; }
    // The own row; only while hasGift().
    const RankingItem* getMyRanking() const;
    std::vector<RankingItem>& getListRanking() { return state.listRanking; }
    std::vector<RewardInfoItem>& getPackList() { return state.packList; }
    std::vector<int>& getChoosedArray() { return state.choosedArray; }
    const std::vector<int>& getWeightPoints() const { return state.weightPoints; }
    std::vector<bool>& getHasReceivedReward() { return state.hasReceivedReward; }
    const std::vector<int>& getMyGiftIndex() const { return state.myGiftIndex; }
    const std::vector<ProductObject>& getMyGift() const { return state.myGift; }
    const std::vector<RewardInfoItem>& getListRewardInfo() const { return state.listRewardInfo; }
    // A pack is open when its weight point is at most the weight; a pack without one stays locked.
    bool isPackOpen(int pack) const;
    bool isPackReceived(int pack) const;
    int getPackChoice(int pack) const;

    VereDazManagerObject& getState() { return state; }

    // Ruby price of one shuffle of the reward packs.
    int shufflePrice = 5;
    // Level from which the ranking cup stands on the farm and the goat opens the event.
    int eventLevel = 12;
    // The recover offer as the feeding screen last showed it.
    bool lastCanRecoverCombo = false;
    // The claim popup has offered the waiting ranking reward since the last event state.
    bool claimOffered = false;

  private:
    struct Choice {
        int pack = 0;
        int previous = -1;
    };

    VereDazManager();
    ~VereDazManager() override;
    // Registers with the session's dispatcher when it is not registered with that one yet.
    void listen();

    static VereDazManager* _instance;

    VereDazManagerObject state;
    GameClientListener* listeningTo = nullptr;
    std::deque<Charge> pendingFeeds;
    std::deque<Charge> pendingFoodChanges;
    std::deque<Charge> pendingRecovers;
    std::deque<Charge> pendingShuffles;
    std::deque<Choice> pendingChoices;
    int pendingClaims = 0;
    int pendingPackClaims = 0;
    RequestsInFlight dataRequests;
};
