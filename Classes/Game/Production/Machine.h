#pragma once
// A production machine with its queue. The feature adds its own behaviour; until then it has the base
// behaviour.
#include <string>
#include <vector>

#include "Game/Model.h"

class Product;

class Machine : public Model {
  public:
    ~Machine() override;

    void processSpeedUpBuilding();
    void processDoneBuild();

    // Game-clock second at which building began; 0 once built.
    void setBuiltSince(long long start);
    long long getBuiltSince() const { return builtSince; }
    void setQueueStartTime(long long start) { queueStartTime = start; }
    long long getQueueStartTime() const { return queueStartTime; }
    void setQueueCapacity(int places) { queueCapacity = places; }
    int getQueueCapacity() const { return queueCapacity; }
    void setUpgradeLevel(int level) { upgradeLevel = level; }
    int getUpgradeLevel() const { return upgradeLevel; }
    // The machine takes ownership of the product icons.
    void addProductQueue(Product* product);
    void addProductComplete(Product* product);
    void setLastProduct(const std::string& productId) { lastProduct = productId; }
    const std::string& getLastProduct() const { return lastProduct; }
    void setLastInQueueTime(long long time) { lastInQueueTime = time; }
    long long getLastInQueueTime() const { return lastInQueueTime; }
    // After loading: shows the finished products and starts the working or idle movement.
    void initCompletedProduct();

  protected:
    long long builtSince = 0;
    int buildState = 1;
    int upgradeLevel = 0;
    long long queueStartTime = 0;
    int queueCapacity = 0;
    std::string lastProduct;
    long long lastInQueueTime = 0;
    std::vector<Product*> productQueue;
    std::vector<Product*> completedProducts;
    int completedCount = 0;
};
