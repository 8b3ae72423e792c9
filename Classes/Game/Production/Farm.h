#pragma once
// A field (type code 2): bare ground, or a crop growing on a contract in four stages, then ripe and
// wiggling now and then until it is harvested. The type id is the crop id, "empty_field" when nothing
// grows. Sowing and harvesting apply at once and join the pending batched requests of the session.
//
// States: 0 bought and still carried from the shop, 1 empty or growing, 2 ripe, 4 harvest movement
// playing (the contract is already gone).
#include <map>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/NPCAction.h"
#include "Libs/QELAnimation/AnimationListener.h"

class Farm : public NPCAction, public AnimationListener, public EventMissItemListener {
  public:
    static constexpr const char* kEmptyField = "empty_field";
    // The dog-care discount in force for every field, in percent (50 while the dog care runs, else 0).
    static int discountTimeConst;

    Farm();

    bool init(int type, std::string cropId) override;
    void updateTime(float dt) override;
    void control() override { Model::control(); }
    void setColor(const eng::Color3B& color) override;
    bool canRotate() override { return true; }
    void rotate(bool flag) override;
    void clean() override;
    void harvest() override;
    void setContract(std::unique_ptr<Contract> value) override;
    void onAnimationEvent(int type, const char* movementName) override;
    void onAnimationListen(QELAnimation* node) override;
    void onDoMissItemListener(std::map<std::string, int> items) override;

    // Sows a seed from the silo on an empty field; true when sown. `bought` marks a seed just bought
    // with ruby; `allowDialog` lets a missing seed open the miss-item dialog.
    bool sowSeed(std::string seedId, char bought, bool allowDialog);
    // The harvest without the storage-full popup: the products added, 0 when nothing was harvested.
    int harvestAuto();
    bool hasSeed() const { return getTypeId() != kEmptyField; }
    // Shows the crop for the state and stage, mirrored when the field is.
    void setImageFarm();
    // Applies the dog-care discount in force to the contract and the sparkle.
    void refreshDispathDiscount();

    int getGrowthStage() const { return growthStage; }
    QELAnimation* getSparkle() const { return sparkle; }

  private:
    void setImageFarmInit();
    bool addAnimation();
    void removeCropNode();
    void updateImageByTime();
    void playFree();
    void checkSparkle();
    // The harvest steps shared by the tool and the auto play; the count added, or -1 when refused.
    int doHarvest(bool showFull);
    void doneHarvest();
    void drawEffectInterval();
    void play(const std::string& movement);

    int growthStage = 1;
    eng::Point drawingOrigin;  // where the ground picture's anchor, the crop and the sparkle stand
    float idleTimer = 0;
    bool idleReady = true;
    float effectInterval = 1;
    QELAnimation* sparkle = nullptr;
    float sparkleTimer = 0;
};
