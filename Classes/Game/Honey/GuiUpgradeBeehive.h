#pragma once
// The beehive tree's upgrade popup: the tree's level as stars, one slot per level of the level table
// with that level's beehives, the nectar collected toward the next level on a bar, and the upgrade
// button, free when the nectar is there or with its ruby price.
#include <vector>

#include "Gui/BaseGUI.h"

class BeehiveTreeObject;
class Image;
class Progressbar;
struct Info_Level_Beeehive_Tree_Config;

class GuiUpgradeBeehive : public BaseGUI {
  public:
    enum ButtonId { BTN_CLOSE = 1, BTN_UPGRADE_RUBY = 2, BTN_UPGRADE = 3, BTN_SLOT = 100 };
    static constexpr int kStars = 3;

    ~GuiUpgradeBeehive() override = default;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void showGui(BeehiveTreeObject* tree);
    void updateData(const Info_Level_Beeehive_Tree_Config* entry);
    void updateProgess(const Info_Level_Beeehive_Tree_Config* entry);
    void updateTextGem(const Info_Level_Beeehive_Tree_Config* entry);
    void updateTextNectar(const Info_Level_Beeehive_Tree_Config* entry);
    void visibleContentFull(bool full);
    void doUpgadeBeehive();

    BeehiveTreeObject* getTree() const { return tree; }
    LabelBM* getIntroLabel() const { return introLabel; }
    LabelBM* getNectarLabel() const { return nectarLabel; }
    LabelBM* getPriceLabel() const { return priceLabel; }
    Progressbar* getBar() const { return bar; }
    BaseButton* getUpgradeButton() const { return upgradeButton; }
    BaseButton* getRubyButton() const { return rubyButton; }
    BaseButton* getSlot(int i) const;
    bool isStarLit(int i) const;

  private:
    BaseButton* createBtnContainer(int id, const Info_Level_Beeehive_Tree_Config& entry);
    void layOutStars(float x, float y);
    void enableSlot(size_t i, bool enabled);

    BeehiveTreeObject* tree = nullptr;
    float width = 0;
    float height = 0;
    LabelBM* introLabel = nullptr;
    Progressbar* bar = nullptr;
    LabelBM* nectarLabel = nullptr;
    LabelBM* priceLabel = nullptr;
    BaseButton* upgradeButton = nullptr;
    BaseButton* rubyButton = nullptr;
    Image* stars[kStars] = {};
    bool litStars[kStars] = {};
    std::vector<BaseButton*> slots;
    std::vector<std::vector<Image*>> slotPictures;
};
