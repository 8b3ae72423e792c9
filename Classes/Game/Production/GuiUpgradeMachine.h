#pragma once
// The machine upgrade popup: the machine's stars and level bonuses, the product the next level needs
// against the owned count, and one upgrade button that pays with the items, or with all owned units
// plus rubies for the shortfall. The miss-item dialog confirms; the upgrade is sent, applied at once
// (every smelter of the farm rises together) and a flight of stars ends on the new star.
#include <map>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Gui/BaseGUI.h"

class Image;
class LabelBM;
class Machine;
class Progressbar;
class UpgradeMachineBellowButton;

class GuiUpgradeMachine : public BaseGUI, public EventMissItemListener {
  public:
    static const int MAX_LEVEL = 6;
    static constexpr int kFlyingStars = 10;

    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void onDoMissItemListener(std::map<std::string, int> items) override;
    // The item confirmation: upgrade with the items alone.
    void onDoLassItemListener(std::map<std::string, int> items) override;
    // The ruby confirmation: pay the shortfall and upgrade.
    void onDoCorfirmItemListener(std::map<std::string, int> items) override;

    void refreshWithMachine(Machine* shown);
    void refresh();
    void onUpgrade();
    void sendUpgradeMachine(int autoId, bool useRuby);
    void processUpdateMachine();
    // The star flight to the new star; refreshAfterUpgrade ends it.
    void doUpgrade();
    void refreshAfterUpgrade();
    void addStarEffect();
    static std::string getTextFromType(const std::string& type, int percent);

    Machine* getMachine() const { return machine; }
    int getLevel() const { return level; }
    int getRubyPrice() const { return rubyPrice; }
    bool isBusy() const { return busy; }
    const std::string& getRequiredItem() const { return requiredItem; }
    int getRequiredCount() const { return requiredCount; }
    BaseButton* getItemButton() const { return itemButton; }
    BaseButton* getRubyButton() const { return rubyButton; }
    LabelBM* getTitleLabel() const { return titleLabel; }
    LabelBM* getPriceLabel() const { return priceLabel; }
    LabelBM* getCountLabel() const { return countLabel; }
    LabelBM* getMaxLevelLabel() const { return maxLevelLabel; }
    Progressbar* getProgressBar() const { return progressBar; }
    Image* getProductIcon() const { return productIcon; }
    Image* getEarnedStar(int i) const { return i >= 0 && i < MAX_LEVEL ? earnedStars[i] : nullptr; }
    UpgradeMachineBellowButton* getBonusSlot(int i) const {
        return i >= 0 && i < MAX_LEVEL ? bonusSlots[i] : nullptr;
    }
    Image* getFlyingStar(int i) const { return i >= 0 && i < kFlyingStars ? flyingStars[i] : nullptr; }

  private:
    // The owned count, the required count and the ruby price of the shortfall, read now.
    void readRequirement();
    bool isShort() const { return requiredCount > 0 && ownedCount < requiredCount; }
    void layOutStars(float x, float y);
    void removeFlyingStars();

    LabelBM* titleLabel = nullptr;
    LabelBM* priceLabel = nullptr;
    LabelBM* countLabel = nullptr;
    LabelBM* maxLevelLabel = nullptr;
    Image* productIcon = nullptr;
    Image* earnedStars[MAX_LEVEL] = {};
    Image* emptyStars[MAX_LEVEL] = {};
    BaseButton* rubyButton = nullptr;
    BaseButton* itemButton = nullptr;
    Progressbar* progressBar = nullptr;
    Image* machinePicture = nullptr;
    Machine* machine = nullptr;
    int level = 0;
    int rubyPrice = 0;
    bool busy = false;
    std::string requiredItem;
    int requiredCount = 0;
    int ownedCount = 0;
    UpgradeMachineBellowButton* bonusSlots[MAX_LEVEL] = {};
    Image* flyingStars[kFlyingStars] = {};
    float width = 0;
    float height = 0;
    // Width of the small gold icon, the size every required-product icon is scaled to.
    float smallIconWidth = 0;
};
