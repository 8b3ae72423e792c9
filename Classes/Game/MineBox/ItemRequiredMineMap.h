#pragma once
// One cell of the next-map screen's list: the food an awake monster of the current map still wants,
// with the monster's head, the food's icon and the player's stock over the need.
#include <string>

#include "Gui/BaseButton.h"

struct GiftObj;

class ItemRequiredMineMap : public BaseButton {
  public:
    ItemRequiredMineMap(int id, Image* cellImage);
    ~ItemRequiredMineMap() override;

    void initItem();
    void refresh(const GiftObj& gift);
    void updateMonsterType(int kind);
    void addItem(const std::string& itemId, int need);
    void clean() {}
    float getWidth() const { return cellWidth; }
    float getHeight() const { return cellHeight; }

    Image* getIcon() const { return icon; }
    LabelBM* getCountLabel() const { return countLabel; }
    const std::string& getIconFrame() const { return iconFrame; }

  private:
    void show(const std::string& itemId, int have, int need);

    float cellWidth = 0;
    float cellHeight = 0;
    Image* head = nullptr;
    LabelBM* countLabel = nullptr;
    Image* icon = nullptr;
    std::string iconFrame;
};
