#pragma once
// The stand-in game server's Christmas reindeer event (22001-22007): one feeding window, the reindeer's
// fullness, the window's candidate foods and the food the server picks for it, the player's score and
// candy, three gift bags priced 100, 200 and 300 candy and a ranking. The server decides: a feeding
// without a picked food, outside the feeding window or of a full reindeer, and a bag the candy does not
// cover, are refused (error kRefused) and change nothing; any command can be made to refuse.
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

struct ChristmasRankingRow {
    std::string name;
    int score = 0;
    std::string avatar;
    int userId = 0;
};

class ChristmasScenario {
  public:
    static constexpr int kRefused = 1;
    using Gifts = std::vector<std::pair<std::string, int>>;

    ChristmasScenario();
    // Registers the event's commands; the scenario must outlive the server. A window not set runs from a
    // minute before the server's clock for an hour.
    void install(GameServerStandin& server);

    void setWindow(long long selectStart, long long feedStart, long long windowEnd);
    void setFullness(int progress, int threshold);
    // The candidates, the foods the picks answer in turn (the first pick takes the first) and the candy
    // one unit earns.
    void setFoods(const std::vector<std::string>& foods, const std::vector<std::string>& picks,
                  int candyValue);
    void setScore(int score, int candy);
    void setBag(int bag, const Gifts& gifts);
    void setRanking(const std::vector<ChristmasRankingRow>& rows);
    // Makes the command answer with the error code; 0 lets it answer normally again.
    void refuse(int command, int code = kRefused);

    int score() const;
    int candy() const;
    int progress() const;
    int unitsFed() const;
    std::string picked() const;

    // Reply bodies as the server writes them.
    static Bytes staticsBody(int progress, int threshold, long long selectStart, long long feedStart,
                             long long windowEnd);
    static Bytes foodListBody(const std::vector<std::string>& foods, bool mustSelect,
                              const std::string& picked, int candyValue);
    static Bytes giftsBody(const Gifts& gifts);
    static Bytes rankingBody(const std::vector<ChristmasRankingRow>& rows);

  private:
    void handle(FrameServer& s, const Request& r, long long now);

    mutable std::mutex mutex;
    long long selectStart = 0;
    long long feedStart = 0;
    long long windowEnd = 0;
    int progressValue = 0;
    int threshold = 100;
    std::vector<std::string> foods;
    std::vector<std::string> picks;
    size_t nextPick = 0;
    std::string pickedFood;
    int candyValue = 10;
    int scoreValue = 0;
    int candyHeld = 0;
    int fed = 0;
    std::map<int, Gifts> bags;
    std::vector<ChristmasRankingRow> ranking;
    std::map<int, int> refusals;
};

}  // namespace standin
