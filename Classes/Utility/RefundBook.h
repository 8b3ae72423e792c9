#pragma once
// What an action took from the player (gold, rubies, items) before its request went out, kept by
// command until the reply settles it: a refused reply gives everything back. Replies of one command
// come in the order their requests went out, so each command keeps a queue.
#include <deque>
#include <map>
#include <string>

class RefundBook {
  public:
    using Items = std::map<std::string, int>;

    // The error byte of a reply's payload (controller id, command id, error, body); a payload cut inside
    // its header is refused (CPacket::kCutHeaderError), as its packet reads it.
    static int errorOf(const char* payload, int length);

    // The next request of the command took these.
    void hold(int command, const Items& taken);
    void hold(int command, const std::string& item, int count) { hold(command, Items{{item, count}}); }
    // The same for a request that the missing-item dialog's purchase under way paid in part
    // (MissPurchase::underWay; none outside it): a refusal gives back what it took less what was
    // bought, with the purchase's ruby, and takes back what was bought beyond what it took.
    void holdBought(int command, const Items& taken);
    void holdBought(int command, const std::string& item, int count) {
        holdBought(command, Items{{item, count}});
    }
    // The reply of the command came: on an error everything its request took goes back. True when
    // the reply was a refusal.
    bool settle(int command, int error);
    // Forgets what is held without giving it back (the session is torn down).
    void clear() { held.clear(); }
    bool isHolding(int command) const;

  private:
    std::map<int, std::deque<Items>> held;
};
