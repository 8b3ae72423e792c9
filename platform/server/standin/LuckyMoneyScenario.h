#pragma once
// The stand-in game server's lucky-money event (22008-22011): the player's stock of event items and
// envelopes, the envelope recipes and ruby prices of the event table, and the draws, whose five entries
// (the prize first) come in turn from a list the test sets. The server decides: an exchange whose
// materials the stock does not hold, a draw of an envelope not held and a purchase of an unpriced item
// or beyond the ruby balance are refused (error kRefused) and change nothing.
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

class LuckyMoneyScenario {
  public:
    static constexpr int kRefused = 1;
    using Items = std::vector<std::pair<std::string, int>>;

    LuckyMoneyScenario();
    void install(GameServerStandin& server);

    void setStock(const std::map<std::string, int>& items);
    void setRuby(int ruby);
    // The draw results, each the prize and what the other envelopes held, served in turn.
    void setDraws(const std::vector<Items>& draws);
    void refuse(int command, int code = kRefused);

    int stock(const std::string& item) const;
    int ruby() const;
    int draws() const;

    static Bytes itemsBody(const Items& items);
    static Bytes itemBody(const std::string& item, int count);

  private:
    void handle(FrameServer& s, const Request& r);

    mutable std::mutex mutex;
    std::map<std::string, int> held;
    std::map<std::string, std::map<std::string, int>> recipes;
    std::map<std::string, int> prices;
    int rubyBalance = 100;
    std::vector<Items> drawResults;
    size_t nextDraw = 0;
    int drawn = 0;
    std::map<int, int> refusals;
};

}  // namespace standin
