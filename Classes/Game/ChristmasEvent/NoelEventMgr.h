#pragma once
// The Christmas reindeer event. In each server-set window the server picks a food for the reindeer
// (shown as a reel stopping on it) and the player feeds it unit by unit; each feeding earns candy, which
// raises the score and fills the reindeer's fullness bar. Candy buys one of three gift bags, and the
// players are ranked by score. After the event candy can still be spent while the exchange period lasts.
// Whatever a request takes locally (food, ruby, candy) is given back when the server refuses it.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/ChristmasEvent/RankingObject.h"
#include "Game/Hud/EventMissItemListener.h"
#include "SingletonBase.h"
#include "Utility/RawPointers.h"
#include "Utility/RequestsInFlight.h"

class ReceiveNoelEventStatic;
class ReceiveNoelFeedItemResult;
class ReceiveNoelListItem;
class ReceiveNoelRanking;
class ReceiveNoelSelectBonus;

class NoelEventMgr : public EventMissItemListener, public SingletonBase {
  public:
    static NoelEventMgr* shared();
    // Whether the manager exists, without making it.
    static bool exists() { return instance != nullptr; }
    void destroy() override;
    // Applies a reply of the event's table (ChristmasReplies.h): the whole received payload.
    void onReply(int command, const char* payload, int length);

    void checkEventValid(bool running, int exchangeSeconds);
    void openEventGui();
    void updateTime(float dt);

    // Requests.
    void requestGetStatic();
    void requestGetInfo();
    void requestGetListItem();
    void requestSelectItem(char repick);
    void requestFeedItem(char boughtWithRuby, int count);
    void requestSelectBonus(int bag);
    void requestGetRanking();

    // Replies.
    void processNoelEventStatic(const ReceiveNoelEventStatic& reply);
    void processMyNoelEventInfo(int score, int candy);
    void processGetListItem(const ReceiveNoelListItem& reply);
    void processSelectItemFood(const std::string& food, int candyValue);
    void processFeedItemResult(const ReceiveNoelFeedItemResult& reply);
    void processSelectBonus(const ReceiveNoelSelectBonus& reply);
    void processRankingList(const ReceiveNoelRanking& reply);
    void visibleGui();

    // Player actions.
    void doSelectFood();
    void doReselectFood();
    bool doFeedItem(int count);
    bool canFeedItem();
    bool canExchangeCandy(int price) const { return curCandy >= price; }
    void doExchangeCandy(int bag);
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;

    // Queries.
    bool isFull() const { return progress >= threshold; }
    float getEventProcess() const { return threshold != 0 ? static_cast<float>(progress) / threshold : 0.0f; }
    bool isHungry() const { return isDuringTimeFeed() && !isFull(); }
    bool hasSelectedItem() const { return !selectedFood.empty(); }
    bool isDuringTimeSelectFood() const;
    bool isDuringTimeFeed() const;
    bool isDuringEventNoel() const { return running; }
    bool isDuringExchangeCandy() const { return exchangeSeconds > 0; }
    int getTimeExchangCandy() const { return exchangeSeconds; }
    int getMyScore() const { return score; }
    int getMyCurCandy() const { return curCandy; }
    int getGemRespin() const { return 1; }
    static int getCandyRequreExchange(int bag);
    std::vector<RankingObject*> getListRanking() const { return rawPointers(ranking); }
    std::vector<std::string> getListItemToSelect() const { return foods; }
    void clearListRanking();
    void sortRankingList();

    bool isMustSelect() const { return mustSelect; }
    const std::string& getSelectedFood() const { return selectedFood; }
    int getCandyValue() const { return candyValue; }
    int getProgress() const { return progress; }
    int getSelectStart() const { return selectStart; }
    int getFeedStart() const { return feedStart; }
    int getWindowEnd() const { return windowEnd; }

  private:
    NoelEventMgr() = default;
    ~NoelEventMgr() override;
    // Sends 22005 and takes the units off at once; a refusal gives them back.
    void sendFeed(char boughtWithRuby, int count);
    // A refused (or unreadable) answer to a feeding, a food pick or a gift bag: what it took comes back.
    void feedRefused(const std::map<std::string, int>& refund);
    void pickRefused(int ruby);
    void exchangeRefused(int price);
    void refreshScreensScore();

    std::vector<std::unique_ptr<RankingObject>> ranking;
    std::vector<std::string> foods;
    int progress = 0;
    int threshold = 0;
    int score = 0;
    int curCandy = 0;
    int pendingReplies = 0;
    bool openPending = false;
    bool running = false;
    int exchangeSeconds = 0;
    float secondAccumulator = 0;
    std::string selectedFood;
    int lastFeedCount = 0;
    bool mustSelect = false;
    int selectStart = 0;
    int feedStart = 0;
    int windowEnd = 0;
    int candyValue = 0;
    // What each request in flight took locally, in sending order (the server answers in order): of a
    // feeding, what its refusal gives back.
    std::deque<std::map<std::string, int>> feedsInFlight;
    std::deque<int> exchangesInFlight;
    std::deque<int> picksInFlight;
    RequestsInFlight dataRequests;

    static NoelEventMgr* instance;
};
