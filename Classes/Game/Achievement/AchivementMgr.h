#pragma once
// The player's 25 achievements, each with three tiers of growing goals. The server sends the tiers
// and progress at every own-farm load; in between the features count locally. Types 9 to 11 count
// the events inside a sliding time window. The temple on the farm carries a mark while a reached tier
// waits to be claimed in the achievements window.
#include <deque>
#include <utility>
#include <vector>

#include "Game/Achievement/ItemAchivement.h"
#include "SingletonBase.h"

class ReceiveAchivementData;
class ReceiveAchivementDetail;
class ReceiveGetRewardAchivement;

class AchivementMgr : public SingletonBase {
  public:
    static constexpr int kFieldWindowType = 9;
    static constexpr int kBoardOrderWindowType = 10;
    static constexpr int kAnimalWindowType = 11;
    static constexpr int kTiers = 3;

    static AchivementMgr* getInstance();
    // Deletes the instance (a fresh one comes with the next getInstance).
    static void destroyInstance();
    void destroy() override;

    void initAchivementData(ReceiveAchivementData* reply);
    // Goals and texts of every record from the achievement table, then the window is refreshed.
    void initAchivementDataAfterCmd();
    // The record of the type takes the goal and texts of that tier.
    void initAchivementAtIndex(int type, int tier);
    // Plain counting with time -1; types 9 to 11 take the game-clock time of the event instead.
    void updateAchivement(int type, int amount, long long time);
    // Takes back what updateAchivement counted for a request the server refused.
    void withdrawAchivement(int type, int amount, long long time);
    void updateDetail(ReceiveAchivementDetail* reply);
    // A claim is applied at once; one the server refuses gives its rubies back and the server's data
    // is asked for again.
    void noteClaim(int type, int rubies);
    void doReceiveReward(ReceiveGetRewardAchivement* reply);
    // The oldest claim was answered by a reply that could not be read: it stands as made.
    void keepOldestClaim() {
        if (!pendingClaims.empty()) pendingClaims.pop_front();
    }
    // Forgets the claims whose answers will never come (the session was cleaned or the connection
    // dropped); nothing when there is no instance.
    static void forgetPendingClaims() {
        if (instance) instance->pendingClaims.clear();
    }
    // Asks for the window times of a type (9025).
    void sendGetDetail(int type);
    void cleanAchivement(int type);
    // The temple's mark from the whole list, and from one type's progress.
    void checkNotify();
    void checkNotify(int type);
    // Tier ascending, then type ascending.
    void sortListItem();
    bool isNeedSort() const { return needSort; }
    void setNeedSort(bool value) { needSort = value; }
    // The position of the type's record, -1 when there is none.
    int getIndexByType(int type) const;
    std::vector<ItemAchivement> getListAchivement() const { return listAchivement; }
    std::vector<ItemAchivement>& list() { return listAchivement; }
    void notifyAchivement() {}

    // The type behind the temple's mark and whether the mark is on.
    int getTypeNotify() const { return typeNotify; }
    bool isMarkOn() const { return markOn; }
    // The progress of a type; 0 when it has no record.
    int getProgress(int type) const;
    ItemAchivement* getRecord(int type);
    const std::deque<long long>* windowOf(int type) const;
    // The window of a timed type at a tier, in seconds.
    static int windowSeconds(int type, int tier);

  private:
    AchivementMgr() = default;
    std::deque<long long>* queueOf(int type);
    void setMark(bool on, int type);

    bool needSort = false;
    std::vector<ItemAchivement> listAchivement;
    std::deque<long long> queueHarvestField;
    std::deque<long long> queueTransform;
    std::deque<long long> queueHarvestAnimal;
    int typeNotify = 0;
    bool markOn = false;
    // Claims sent and not answered yet: type and rubies paid, oldest first.
    std::deque<std::pair<int, int>> pendingClaims;

    static AchivementMgr* instance;
};
