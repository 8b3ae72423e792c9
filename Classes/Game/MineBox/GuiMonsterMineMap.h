#pragma once
// The screen through which a monster of the mine is fed: the monster's picture, a speech bubble with a
// line of talk, the food it asks for with the player's stock against the need, and the feed and later
// buttons. The feeding itself is the cell's.
#include <map>
#include <string>

#include "Gui/BaseGUI.h"

class GridContainer;

class GuiMonsterMineMap : public BaseGUI {
  public:
    enum ButtonId { BTN_FEED = 1, BTN_LATER = 3, BTN_FOOD = 100 };
    enum LabelId { LABEL_TALK = 10, LABEL_STOCK = 30, LABEL_NEED = 100 };
    enum ImageId { IMG_BUBBLE = 1, IMG_MONSTER_FIRST = 21 };

    ~GuiMonsterMineMap() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void showWithMonster(GridContainer* cell);
    void updateContent();
    void doFeed();
    void doLater();
    void addImgMonster();
    void addContentOrder();
    void invisibleAllNpc();

    GridContainer* getGrid() const { return grid; }
    Image* getMonsterImage(int kind) const;
    const std::string& getTalkKey() const { return talkKey; }
    const std::string& getFoodFrame() const { return foodFrame; }

  private:
    GridContainer* grid = nullptr;
    LabelBM* talkLabel = nullptr;
    std::map<std::string, Image*> monsterImages;
    Image* bubble = nullptr;
    BaseButton* laterButton = nullptr;
    BaseButton* feedButton = nullptr;
    std::string talkKey;
    std::string foodFrame;
};
