#pragma once
// Shop purchases placed on the map before the server answers them (9001 for objects, 3003 for animals,
// 16004 for pets): what each took and the object it placed, kept by command until the answer. The
// server answers each command in the order its requests went out. A success only hands the object
// its server id; a refusal, also one sent as its header alone, gives the price back and takes the
// object off the map.
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "Utility/RefundBook.h"
#include "engine/base/RefPtr.h"

class GameWorld;
class Model;

class PlacedPurchases {
  public:
    // The next request of the command placed `object` and took `taken`; a decoration that came from
    // the store took that one instead. `boughtWithRuby`: the miss-item dialog bought the shortfall on
    // this side only (MissPurchase::underWay), so a refusal gives its ruby back, takes back what it
    // bought and also asks the server's balances.
    // `exp`: the experience the purchase earns, credited with the server's yes. `counted`: the
    // achievements' progress it counted when it was sent (achievement type, amount), taken back on a
    // refusal.
    using Counted = std::vector<std::pair<int, int>>;
    void hold(int command, Model* object, const RefundBook::Items& taken, bool decorationFromStore,
              bool boughtWithRuby, int exp = 0, const Counted& counted = {});
    bool isHolding(int command) const;
    // The answer of the command came. On a refusal the oldest purchase waiting for it is undone in
    // `world` and true is returned; a success credits its experience; an answer with nothing waiting
    // changes nothing.
    bool settle(GameWorld& world, int command, int error);
    // The farm on screen changed: its objects are gone, and the own farm's next load brings the
    // balances as the server keeps them.
    void clear();

  private:
    struct Placed {
        eng::RefPtr<Model> object;
        bool decorationFromStore = false;
        bool boughtWithRuby = false;
        int exp = 0;
        Counted counted;
    };
    static void takeOff(GameWorld& world, const Placed& placed);

    RefundBook refunds;
    std::map<int, std::deque<Placed>> placed;
};
