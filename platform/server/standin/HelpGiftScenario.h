#pragma once
// The stand-in game server's help-gift wheel, which the second money pig opens: the wheel's gifts
// (20001) and a spin (20002), which takes the player's friendly points and lands on the gifts in turn,
// giving the one it lands on.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/standin/GameServerStandin.h"

namespace standin {

class HelpGiftScenario {
  public:
    // The friendly points a spin takes, as the wheel asks them.
    static constexpr int kSpinPoints = 25;
    // The wheel's ten slots, in slot order.
    std::vector<std::pair<std::string, int>> gifts = {
        {"gold", 200}, {"crop_wheat", 5}, {"tool_plank", 1}, {"ruby", 2},   {"good_egg", 3},
        {"exp", 30},   {"crop_corn", 5},  {"tool_screw", 1}, {"gold", 500}, {"good_milk", 2}};

    // Registers 20001 and 20002 on the server; the scenario must outlive it.
    void install(GameServerStandin& server);
    int spins() const;

  private:
    mutable std::mutex mutex;
    int spun = 0;
};

}  // namespace standin
