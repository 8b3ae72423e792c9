#pragma once
// The stand-in game server's ruby-payment gift boxes: the player's total of paid ruby and the boxes
// taken (1029), and the claim of a box (1030), granted once when the total reaches its threshold and
// refused otherwise.
#include <map>
#include <mutex>
#include <set>

#include "server/standin/GameServerStandin.h"

namespace standin {

class PayRubiScenario {
  public:
    // Error code of a claim that is refused (box unknown, taken, or above the paid total).
    static constexpr int kClaimRefused = 1;

    // The thresholds by box number (1 is the first box), as the packaged table has them.
    std::map<int, int> thresholds = {{1, 100}, {2, 300}, {3, 600}, {4, 1000}, {5, 2000}};

    void setTotalPaid(int ruby);
    // Rubies the player bought count towards the boxes.
    void addPaid(int ruby);
    void setTaken(const std::set<int>& boxNumbers);
    std::set<int> taken() const;

    // Registers 1029 and 1030 on the server; the scenario must outlive it.
    void install(GameServerStandin& server);

  private:
    mutable std::mutex mutex;
    int totalPaid = 0;
    std::set<int> boxesTaken;
};

}  // namespace standin
