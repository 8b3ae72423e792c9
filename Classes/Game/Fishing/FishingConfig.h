#pragma once
// The fishing settings of "config/fishingConfig.json" and the tool table of "config/toolFishConfig.csv".
#include <map>
#include <string>
#include <vector>

#include "Game/Fishing/LobsterPoolConfig.h"
#include "SingletonBase.h"
#include "Utility/Utility.h"
#include "engine/base/Point.h"

// One upgrade of the lobster pool: the level it reaches and its gold price.
struct LobsterLevelConfig {
    int level = 0;
    int price = 0;
    int time = 0;
};

class FishingConfig : public SingletonBase {
  public:
    static FishingConfig* share();
    void destroy() override;
    void init();

    int getTimeUnlockFishing() const { return unlockTime; }
    int getGoldUnlockFishing() const { return unlockPrice; }
    int getLevelUnlock() const { return levelRequire; }
    // The ruby base of the dock's and of the lobster machine's build, whatever remains.
    int getRubiQuickFinishFishing(long remaining) const;
    int getRubiQuickLobtser(long remaining) const;
    const std::map<std::string, int>& getBonusUnlock() const { return bonusOnUnlock; }
    // The items a boat of that berth costs ("gold" is one); empty when it costs nothing.
    std::map<std::string, int> getItemExpandBoat(int index) const;
    int getGoldRequireExpandBoat(int index) const;
    const LobsterPoolConfig* getLobsterPoolConfig() const { return hasPool ? &pool : nullptr; }
    // The upgrade that reaches `level`, or none.
    const LobsterLevelConfig* getRequireUpgradeLobster(int level) const;
    int getmaxLevelLobster() const { return static_cast<int>(lobsterLevels.size()) + 1; }
    // A tool's trip seconds, ruby base of ending a trip at once, and experience of its catch; 0 unknown.
    int getTimeFishing(const std::string& tool) const;
    int getRubiQuickSailIn(const std::string& tool) const;
    int getExpCollectFishing(const std::string& tool) const;
    // The tool ids, ascending.
    std::vector<std::string> getListToolFish() const;
    // The fixed berth of a boat; (0, 0) outside berths 1 to 8.
    eng::Point getPosModelConfig(int index) const;

    static bool isFoodLobster(const std::string& item) { return item == "seafood_lobster"; }
    static bool isFoodFish(const std::string& item) { return item == "seafood_fish_fillet"; }
    static bool isNetVip(const std::string& tool) { return tool == "toolfish_mystery_net"; }
    static bool isTrapLobster(const std::string& tool) { return tool == "toolfish_lobster_trap"; }
    static bool isToolNetFish(const std::string& tool);

  private:
    FishingConfig() = default;
    int toolValue(const std::string& tool, const char* column) const;

    static FishingConfig* instance;
    int unlockTime = 0;
    int unlockPrice = 0;
    int unlockRubyPrice = 0;
    int levelRequire = 0;
    std::map<std::string, int> bonusOnUnlock;
    std::map<std::string, std::map<std::string, int>> expand;
    std::map<int, LobsterLevelConfig> lobsterLevels;
    LobsterPoolConfig pool;
    bool hasPool = false;
    Utility::TableMap tools;
    std::map<int, eng::Point> berths;
};
