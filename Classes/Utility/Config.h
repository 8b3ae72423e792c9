#pragma once
// The game's balance data: every game data table, loaded once at start-up and read-only afterwards,
// with the economy queries the features ask of it (times, harvests, prices, ruby prices, unlocks,
// capacities, upgrade requirements).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Utility/AnimalConfig.h"
#include "Utility/ConfigMapSprite.h"
#include "Utility/ConfigTable.h"
#include "Utility/FruitTreeConfig.h"
#include "Utility/HabitatConfig.h"
#include "Utility/ItemPaymentConfig.h"
#include "Utility/ItemUpLevel.h"
#include "Utility/ItemWithLevel.h"
#include "Utility/ModelKind.h"

namespace acsvparser {
class ACSVParser;
}

// The highest player level: the number of data rows of the level table less one.
extern int MAX_LEVEL;

class Config {
  public:
    // The lobster pool's figures, which the fishing settings hold.
    struct LobsterPoolFigures {
        int time = 0;
        int price = 0;
    };
    // What the tables ask of the farm on screen and of the features that keep settings of their
    // own. The session wires these once at start-up (Game::wireLowerLayers) so that the tables name
    // no feature; an unset hook answers as a farm without that feature would.
    struct FeatureHooks {
        // Reads the settings a feature keeps itself, last of readAllConfig (the honey settings).
        std::function<void()> readFeatureTables;
        // Runs before the tables go: objects that keep rows of them drop those rows (the forest).
        std::function<void()> forgetTables;
        // How many objects, and how many pets, of a kind and id the farm on screen holds.
        std::function<int(ModelKind, const std::string&)> countOnFarm;
        std::function<int(ModelKind, const std::string&)> petsOnFarm;
        // The gold price of an object whose settings a feature keeps (decorations, the bee tree, its
        // flowers and its bees).
        std::function<int(ModelKind, const std::string&)> featurePrice;
        // None when the fishing settings hold no lobster pool.
        std::function<std::optional<LobsterPoolFigures>()> lobsterPool;
        // Ruby to end a feature's wait now (fishing, the lobster pool, the guild house).
        std::function<int(ModelKind, long remaining)> rubyForTime;
        // Whether the tutorial makes finishing this item free.
        std::function<bool(const std::string&)> freeInTutorial;
        // The analytics event of a missing item bought with ruby: its id and its ruby price.
        std::function<void(const std::string& id, int ruby)> missingItemBought;
    };
    static FeatureHooks features;

    Config();
    ~Config();
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    // Loading (called once, in this fixed order).
    void readAllConfig();
    // A reader with header row 0 and type row 1 parsed from the file; none when the file does not
    // parse. The caller owns it.
    std::unique_ptr<acsvparser::ACSVParser> readFileCSV(const std::string& name) const;
    // A table of a CSV file; empty (with an error logged) when the file does not parse.
    std::unique_ptr<ConfigTable> readConfigBase(const std::string& name) const;
    std::unique_ptr<ConfigTable> readConfigBaseJson(const std::string& name) const;
    std::unique_ptr<ConfigTable> readMineMapTutConfig() const;
    std::unique_ptr<ConfigTable> readConfigTut() const;
    void loadIconImageFromConfig(const std::string& name);
    void loadConfigSpriteMap();
    void loadAnimalConfig();
    void loadHabitatConfig();
    void loadFruitTreeConfig();
    void readConfigPayment();
    void loadCommonItemConfig();
    void loadMaxPriceConfig(const ConfigTable& table);
    void loadLevelConfigItem(const ConfigTable& table);
    void loadCommonAnimalProduct(const std::string& keyColumn, const std::string& valueColumn,
                                 std::map<std::string, int>& target);
    void loadLevelProducts();

    // Tables, for the catalogue objects that walk them. An absent table reads as empty.
    const ConfigTable& getLevelTable() const { return table(levelTable); }
    const ConfigTable& getStorageTable() const { return table(storageTable); }
    const ConfigTable& getUpgradeSiloTable() const { return table(upgradeSiloTable); }
    const ConfigTable& getUpgradeWareTable() const { return table(upgradeWareTable); }
    const ConfigTable& getAnimationTable() const { return table(animationTable); }
    const ConfigTable& getMineTable() const { return table(mineTable); }
    const ConfigTable& getTicketTable() const { return table(ticketTable); }
    const ConfigTable& getAnimalTicketTable() const { return table(animalTicketTable); }
    const ConfigTable& getAchievementTable() const { return table(achievementTable); }
    const ConfigTable& getPetHouseTable() const { return table(petHouseTable); }
    const ConfigTable& getPetTable() const { return table(petTable); }
    const ConfigTable& getStatusPetMovingTable() const { return table(statusPetMovingTable); }
    const ConfigTable& getDockBoatTable() const { return table(dockBoatTable); }
    const ConfigTable& getTrainTable() const { return table(trainTable); }
    const ConfigTable& getAnimalTable() const { return table(animalTable); }
    const ConfigTable& getCoopTable() const { return table(coopTable); }
    const ConfigTable& getFieldTable() const { return table(fieldTable); }
    const ConfigTable& getFruitTreeTable() const { return table(fruitTreeTable); }
    const ConfigTable& getMachineTable() const { return table(machineTable); }
    const ConfigTable& getEventAnimalTable() const { return table(eventAnimalTable); }
    const ConfigTable& getProductTable() const { return table(productTable); }
    const ConfigTable& getCropTable() const { return table(cropTable); }
    const ConfigTable& getToolTable() const { return table(toolTable); }
    const ConfigTable& getSeafoodTable() const { return table(seafoodTable); }

    // Levels and records.
    int getExpByLevel(int level) const;
    int getLevelByNumExp(long exp) const;
    const AnimalConfig* getConfigAnimal(const std::string& id) const;
    const HabitatConfig* getConfigHabitat(const std::string& name) const;
    const FruitTreeConfig* getConfigFruitTree(const std::string& id) const;
    const ConfigMapSprite* getConfigSprite(const std::string& name) const;
    std::string getIconTool(const std::string& id) const;

    // Production, harvest, price and storage.
    int getTimeContractItem(int kind, const std::string& id) const;
    int getNumProductHarvest(int kind, const std::string& id) const;
    int getExpHarvest(const std::string& id, int kind) const;
    std::string getTypeProductHarvest(int kind, const std::string& id) const;
    std::vector<std::string> getProductAtLevel(const std::string& machine, int level) const;
    bool useAnimalTicket(const std::string& machine) const;
    int getPriceItem(int modelType, const std::string& id) const;
    std::string getNameImgByType(const std::string& id) const;
    int getMaxItemByLevel(const std::string& id) const;
    std::string getTyeFoodByIdPet(const std::string& animal) const;
    std::string getTypeAnimalByCoop(const std::string& coop) const;
    std::string getTypeFoodByIdCoop(const std::string& coop) const;
    int getCapacityByCoop(const std::string& coop) const;
    bool getSingleMachine(const std::string& machine) const;
    std::string getSoundIdByMachine(const std::string& machine) const;
    // Width and height in tiles.
    eng::Size getTileSizeByFruitTree(const std::string& tree) const;
    int getCapacitySilo(int level) const;
    int getCapacityWare(int level) const;
    std::map<std::string, int> getRequireUpgradeSilo(int level) const;
    std::map<std::string, int> getRequireUpgradeWare(int level) const;
    std::vector<std::string> getCropByLevel(int level) const;
    std::string getNameItemByTypeId(int kind, const std::string& id) const;

    // Level-up rewards and unlocks.
    std::map<std::string, int> getItemBonusUpLevel(int level) const;
    std::vector<ItemUpLevel> getItemUnlockByLevel(int from, int to) const;
    std::vector<ItemUpLevel> getItemAddByLevel(int from, int to) const;
    void pushItemUnlockLevelToList(int from, int to, const ConfigTable& table,
                                   std::vector<ItemUpLevel>& list) const;
    void pusItemAddLevelToList(int from, int to, const ConfigTable& table,
                               std::vector<ItemUpLevel>& list) const;
    std::vector<ItemWithLevel> getAllCropList() const;
    int getLevelUnlockOfItem(const std::string& id) const;
    bool isUnlocked(const std::string& id) const;
    int getLevelUnlockCrop(const std::string& id) const;
    int getLevelUnlockFruiTree(const std::string& id) const;
    int getlevelUnlockProduct(const std::string& id) const;
    int getlevelUnlockTool(const std::string& id) const;
    int getLevelUlockCoop(const std::string& id) const;
    int getLevelItem(const std::string& id) const;

    // Ruby prices, for the own player's holdings at the moment of the call.
    int calculateGemFromGold(int gold) const;
    int calculateGemFromGem(int ruby) const;
    int calculateGemFromTicket(const std::string& ticket, int count) const;
    int calculateGemFromItem(const std::string& id, int count) const;
    int calculateGemToBuyItem(const std::string& id, int count) const;
    int calculateGemFromMapItem(const std::map<std::string, int>& items, bool log) const;
    int calculateGemToBuyMapItem(const std::map<std::string, int>& items, bool log) const;
    int calculateGemFromTimeOfModel(int modelType, const std::string& id, long remaining) const;
    int calculateGemFromTimeOfProduct(const std::string& product, long remaining) const;
    int calcultateGemExpandSlotMachine(const std::string& machine, int slots) const;
    int getOriginalGold(int level) const;

    // Payment packs.
    std::vector<ItemPaymentConfig> getPaymentConfig() const { return paymentPacks; }
    ItemPaymentConfig getItemConfigPayment(int position) const;
    // The SMS pack sold at that price; none when no pack has it, so that no other pack's short number
    // is ever charged for it.
    std::optional<ItemPaymentConfig> getItemPaymentConfigSeaByPrice(int price) const;

    // Items and production.
    int getIdStoreByType(const std::string& id) const;
    bool isItemInSilo(const std::string& id) const;
    bool isItemCrop(const std::string& id) const;
    bool isAnimalTicket(const std::string& id) const;
    bool isTicket(const std::string& id) const;
    bool isKey(const std::string& id) const;
    bool isFeedVereDazItem(const std::string& id) const;
    std::string getFeedVereDazItem(const std::string& id) const;
    bool isLobsterMachine(const std::string& id) const;
    int getTimeWaitMakeItem(const std::string& id) const;
    std::map<std::string, int> getRequireItemProductMachine(const std::string& product) const;
    int getSizeInitQueueMachine(const std::string& machine) const;
    int getBuildTimeMachine(const std::string& machine) const;
    std::vector<ItemWithLevel> getProductContextMachine(const std::string& machine, int level) const;
    std::vector<ItemWithLevel> getProductContextAnimal(const std::string& animal) const;
    std::string getTypeMachineByProduct(const std::string& product) const;
    std::string getIconHarvest(int modelType, const std::string& id) const;
    std::map<std::string, std::string> getAnimationConfig() const;
    std::string getAnimalByGood(const std::string& good) const;
    std::string getTypeFoodByGoods(const std::string& good) const;
    std::string getTypeCoopByAnimal(const std::string& animal) const;
    std::string getGoodCoop(const std::string& coop) const;
    std::vector<std::string> getAllCoopList() const;
    int getPriceMachine(const std::string& machine, int n) const;
    int getPriceAnimal(int modelType, const std::string& animal) const;
    // The animal's price when `owned` of its kind are already on the farm.
    int getPriceAnimalWithOwned(const std::string& animal, int owned) const;
    int getMaxPrice(const std::string& id) const;
    std::vector<std::string> getListToolToMining() const;
    int getExpHarvestMineWithType(const std::string& kind) const;
    // Machines of the home-market features, left out of the level lists.
    static bool isMachineItemFeaturesOpen(const std::string& id);

  private:
    static const ConfigTable& table(const std::unique_ptr<ConfigTable>& t);
    const ConfigTable& tableByItemType(int itemType) const;
    const ConfigRow* rubyPriceRow(const std::string& id) const;
    int priceItems(const std::map<std::string, int>& items, bool log,
                   int (Config::*price)(const std::string&, int) const) const;
    std::map<std::string, int> requireUpgrade(const char* storageRow, const ConfigTable& upgrades, int count,
                                              int level) const;
    void readConfigLevel();
    void loadToolConfig();

    std::vector<long> expToNextLevel;
    std::map<std::string, std::unique_ptr<AnimalConfig>> animalConfigs;
    std::map<std::string, std::unique_ptr<HabitatConfig>> habitatConfigs;
    std::map<std::string, std::unique_ptr<ConfigMapSprite>> spriteConfigs;
    std::unique_ptr<ConfigTable> levelTable;
    std::unique_ptr<ConfigTable> storageTable;
    std::unique_ptr<ConfigTable> upgradeSiloTable;
    std::unique_ptr<ConfigTable> upgradeWareTable;
    std::map<std::string, std::string> iconToolNames;
    std::unique_ptr<ConfigTable> animationTable;
    std::map<std::string, int> itemTypes;
    std::vector<ItemPaymentConfig> paymentPacks;
    std::vector<ItemPaymentConfig> smsPacks;
    std::map<std::string, int> maxPriceByItem;
    std::map<std::string, int> unlockLevelByItem;
    int upgradeWareCount = 0;
    int upgradeSiloCount = 0;
    std::unique_ptr<ConfigTable> mineTable;
    std::unique_ptr<ConfigTable> ticketTable;
    std::unique_ptr<ConfigTable> animalTicketTable;
    std::unique_ptr<ConfigTable> achievementTable;
    std::unique_ptr<ConfigTable> petHouseTable;
    std::unique_ptr<ConfigTable> petTable;
    std::unique_ptr<ConfigTable> statusPetMovingTable;
    std::unique_ptr<ConfigTable> dockBoatTable;
    std::unique_ptr<ConfigTable> trainTable;
    std::unique_ptr<ConfigTable> animalTable;
    std::unique_ptr<ConfigTable> coopTable;
    std::unique_ptr<ConfigTable> fieldTable;
    std::unique_ptr<ConfigTable> fruitTreeTable;
    std::unique_ptr<ConfigTable> machineTable;
    std::unique_ptr<ConfigTable> eventAnimalTable;
    std::unique_ptr<ConfigTable> productTable;
    std::unique_ptr<ConfigTable> cropTable;
    std::map<std::string, std::unique_ptr<FruitTreeConfig>> fruitTreeConfigs;
    std::unique_ptr<ConfigTable> toolTable;
    std::unique_ptr<ConfigTable> seafoodTable;
};

// The single store, made by the game session at start-up.
extern Config* config;
