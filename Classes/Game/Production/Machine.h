#pragma once
// A production machine on the farm: it turns recipe inputs from the storage into products, one at a
// time from the head of its queue on the game clock, and keeps the finished products on itself until a
// tap collects them into the warehouse. Before that it is a building site: a foundation for the
// building time, then a finished foundation that a tap opens through the server. Upgrade levels cut
// the production time; a single machine works 1.5 times slower and stays bound to its last product
// for a day.
//
// Every change is applied locally first and then sent; only the two building answers are read.
#include <map>
#include <string>
#include <vector>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/Model.h"
#include "Game/Product.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"
#include "engine/base/RefPtr.h"

class Machine : public Model,
                public AnimationListener,
                public EventMissItemListener,
                public ListenerCompleteLoadedAni {
  public:
    using ItemMap = std::map<std::string, int>;

    // No product is queued while this many finished ones wait on the machine.
    static constexpr int kMaxCompleted = 200;
    // Seconds after its last enqueue at which a single machine is free to take any product.
    static constexpr long long kSingleMachineDay = 86400;

    Machine() = default;
    ~Machine() override;

    // --- Model ---
    bool init(int type, std::string machineId) override;
    void updateTime(float dt) override;
    void onPlaceOnMap() override;
    bool isTouched(eng::Touch* touch) override;
    void onModelTouch(eng::Touch* touch) override;
    void doSelected(eng::Touch* touch) override;
    void onCreatWhenBuy() override;
    void clean() override;

    // --- AnimationListener: events of the finished foundation ---
    void onAnimationEvent(int type, const char* movement) override;
    // --- EventMissItemListener: the dialog bought the inputs, or the last crop may be used ---
    void onDoMissItemListener(std::map<std::string, int> items) override;
    void onDoLassItemListener(std::map<std::string, int> items) override;
    // --- ListenerCompleteLoadedAni ---
    void addEventCompleteLoadAni(QELAnimation* node) override;

    // --- Loading (the farm load) ---
    // Game-clock second at which building began; 0 once built. Sets the build state and the look.
    void setBuiltSince(long long start);
    long long getBuiltSince() const { return builtSince; }
    void setQueueStartTime(long long start) { queueStartTime = start; }
    long long getQueueStartTime() const { return queueStartTime; }
    void setQueueCapacity(int places) { queueCapacity = places; }
    int getQueueCapacity() const { return queueCapacity; }
    // The most queue places the tables allow: the initial size, or the most the queue window expands to.
    int getMaxQueueCapacity() const;
    // Kept within 0 .. the top level.
    void setUpgradeLevel(int level);
    int getUpgradeLevel() const { return upgradeLevel; }
    // The machine retains the icon (pass one from Product::create) and releases it when it drops it.
    void addProductQueue(Product* product);
    void addProductComplete(Product* product);
    void setLastProduct(const std::string& productId) { lastProduct = productId; }
    const std::string& getLastProduct() const { return lastProduct; }
    void setLastInQueueTime(long long time) { lastInQueueTime = time; }
    long long getLastInQueueTime() const { return lastInQueueTime; }
    // After loading: the finished products go on the machine and the working or idle movement plays.
    void initCompletedProduct();

    // --- Queue ---
    // Queued product i, or null.
    Product* getProduct(int i) const;
    int getNumProductInQueue() const { return static_cast<int>(productQueue.size()); }
    bool hasProductInQueue() const { return !productQueue.empty(); }
    bool hasProductComplete() const { return !completedProducts.empty(); }
    int getNumItemComplete() const { return static_cast<int>(completedProducts.size()); }
    int getCompletedCount() const { return completedCount; }
    std::vector<Product*> getCompletedProducts() const { return eng::rawPointers(completedProducts); }
    bool checkMaxEnque() const { return static_cast<int>(productQueue.size()) >= queueCapacity; }
    bool isSingleMachine() const { return singleMachine; }
    void doExpandSlot() { ++queueCapacity; }

    // --- Production ---
    // A product of this machine that the shown farm's level has unlocked.
    bool checkProductOfMachine(const std::string& productId) const;
    // Takes the recipe from the storage and queues the product; false when refused or when a dialog
    // opened instead. bought marks inputs bought with ruby; checkLast asks before the last crop goes.
    bool enqueueProduct(const std::string& productId, int bought, bool checkLast);
    // Seconds one product takes at the current level.
    int getTimeProduct(const std::string& productId) const;
    // Seconds left for the head (0 or less when due); -1 for an empty queue.
    long long getTimeRemain() const;
    // Collects the oldest finished product (a tap); false with nothing to collect or no room.
    bool harvestProduct();
    // The same collection without any message or movement (after each enqueue).
    void harvestProductWhenPutItem();
    int getRubiQuickProduct() const;
    // Makes the head due at once; its id, or "" for an empty queue.
    std::string doQuickDoneProduct();
    void addEffDoUsingRequire(const ItemMap& recipe);

    // --- Single machines ---
    bool isFreeEnqueue() const { return lastProduct.empty(); }
    void setFreeEnqueue() { lastProduct.clear(); }
    long long getTimeRefresh() const;

    // --- Upgrade ---
    // One level up; the head's remaining time shrinks with its duration.
    void doUpgrade();
    int getPercentReductTime() const { return getPercentTimeBonus(upgradeLevel); }
    int getPercentTimeBonus(int level) const;
    int getPercentBonusAtLevel(int level) const;
    std::string getTypeBonusAtLevel(int level) const;
    std::string getNameRequireInConfig(int level) const;
    std::string getNameRewardInConfig(int level) const;
    std::string getTypeRequireAtLevel(int level) const;
    int getNumberRequireAtLevel(int level) const;
    std::string getProductRequire() const;
    int getProductRequireNumber() const;
    int getConfigGemUpdate(int level) const;

    // --- Automation ---
    // The inputs still missing (empty when queued or when it cannot be helped).
    ItemMap enqueueProductAuto(const std::string& productId);
    // Items of that product gained by collecting everything; -1 once one product does not fit.
    int harvestAuto(const std::string& productId);
    int countProductCanHarvest(const std::string& productId) const;

    // --- Building ---
    // Building began and its time is over (strictly).
    bool isBuildFinish() const;
    bool isDoneBuild() const { return builtSince == 0; }
    int getBuildState() const { return buildState; }
    bool isSelectable() const { return selectable; }
    bool isBuildRequestFree() const { return buildRequestFree; }
    // Whether the machine's building request in flight is of that command (5006 or 1010).
    bool waitsForBuildAnswer(int command) const { return !buildRequestFree && buildRequest == command; }
    QELAnimation* getFoundationAnimation() const { return foundationAnimation; }
    const eng::Point& getProductAnchor() const { return productAnchor; }
    const std::string& getPendingProduct() const { return pendingProduct; }
    // Shows the look of the current build state.
    void setContentByBuildTime();
    // The ruby end of the building time (request 1010); false while a building request is pending.
    bool doBuilt();
    // Asks the server to finish the building (request 5006) unless a request is pending.
    void sendMsgDoneBuld();
    void processSpeedUpBuilding();
    void processDoneBuild();
    // The rubies the progress window charged for the ruby end, given back if the server refuses it.
    void setBuildPaid(int rubies) { buildPaid = rubies; }
    // Refused answers free the request lock; a refused ruby end also gives its rubies back and puts the
    // building time where it was.
    void processSpeedUpBuildingRefused();
    void processDoneBuildRefused();
    void refreshOpen();
    // Size of the square foundation for an area: 2, 3 or 4.
    static int foundationSize(const eng::Size& area);

    // --- Finished products on the machine ---
    // Places a finished product as the n-th (from 1) of the pile.
    void setPosProduct(Product* product, int n);
    void sortProductResetPos();

  private:
    // Outcome of collecting the oldest finished product.
    enum class Collect { Nothing, NoRoom, Done };
    Collect collectOldest(bool tellFull, std::string* productId = nullptr, int* items = nullptr);
    // Takes the recipe, appends the product and tells the server.
    void pushProduct(const std::string& productId, const ItemMap& recipe, int bought);
    // Moves the due head to the finished products.
    void completeHead(long long duration);
    bool atTopLevel() const;
    void playMovement(const char* movement);
    void playIdleOrWorking();
    // Production time of a product before the level bonus, 0 without a row.
    int baseTimeProduct(const std::string& productId) const;
    // The time bonus of a level, kept below 100 percent so that durations stay positive.
    int boundedTimeBonus(int level) const;
    // The machine's row cell of a level column, or "" when the entry is missing.
    std::string levelEntry(const char* column, int level) const;
    void takeProductAnchor(QELAnimation* node);
    void detachFoundation();
    void detachAnimation();
    void dropProducts(std::vector<eng::RefPtr<Product>>& products);
    void refreshQueueWindow();
    eng::Point screenPoint() const;

    long long builtSince = 0;
    int buildState = 1;
    bool selectable = true;
    eng::Point productAnchor;
    std::string pendingProduct;
    QELAnimation* foundationAnimation = nullptr;
    float openTimer = 0;
    bool buildRequestFree = true;
    int buildRequest = 0;  // the command of the building request in flight
    int buildPaid = 0;
    long long builtSinceBeforeRuby = 0;
    int upgradeLevel = 0;
    long long queueStartTime = 0;
    int queueCapacity = 0;
    bool singleMachine = false;
    std::string lastProduct;
    long long lastInQueueTime = 0;
    std::vector<eng::RefPtr<Product>> productQueue;
    std::vector<eng::RefPtr<Product>> completedProducts;
    int completedCount = 0;
};
