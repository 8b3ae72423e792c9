#pragma once
// The scene node of one cell of the mine map. It draws its cell record by kind (wall, soil with its
// cracks, open floor, monster, chest), marks cells an awake monster guards, fades the cloud over its
// cell, gives press feedback, plays the hit and burst animations of a tool, feeds a monster and opens a
// chest through the gift popup. Its origin is the cell's top-left corner: the cell spans 0..cellWidth
// to the right and 0..-cellHeight downward. It never owns its record.
#include <map>
#include <string>

#include "Game/Hud/EventMissItemListener.h"
#include "Game/Hud/ListenerGiftReceive.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/base/Color.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Node.h"

namespace eng {
class Sprite;
class Touch;
}  // namespace eng

class Image;
class MineGridItem;

class GridContainer : public eng::Node,
                      private ListenerGiftReceive,
                      private AnimationListener,
                      private EventMissItemListener {
  public:
    static GridContainer* create();
    GridContainer();
    ~GridContainer() override;

    // The touch and drawing interface the farm's map objects offer too.
    virtual eng::Node* getImageModel() const { return imageModel; }
    virtual void setImageModel(eng::Node* node) { imageModel = node; }
    virtual void setType(int value) { typeField = value; }
    virtual void doSelected(eng::Touch* touch);
    virtual bool isTouched(eng::Touch* touch);
    virtual void onModelSelected(eng::Touch* touch);
    virtual void onModelTouch(eng::Touch* touch);
    virtual void onModelCancelTouch(eng::Touch* touch);
    virtual void onMovingModel(eng::Touch*) {}
    virtual void onMoveChangeTile(const eng::Point&, const eng::Point&) {}
    virtual void setColor(const eng::Color3B&) {}
    virtual void unSelected() {}
    virtual void setColorModel(const eng::Color3B& colour);
    virtual bool isMoving() { return false; }
    // Whether the cell's box meets the mine layer's view area.
    virtual bool isInViewArea();

    // --- Queries ---
    eng::Point getPosLogic() const;
    int getPosLogicX() const { return posLogicX; }
    int getPosLogicY() const { return posLogicY; }
    // The record's kind; 0 without one.
    int getType() const;
    std::string getTypeId() const;
    bool isHide() const;
    bool isHalfLight() const;
    bool isProtected() const;
    bool canTouch() const;
    bool canEat() const;
    bool canActack() const;

    // --- Actions ---
    void setPosLogic(int x, int y);
    void setGridItem(MineGridItem* record) { gridItem = record; }
    MineGridItem* getGridItem() const { return gridItem; }
    void setNeedUpdateImage(bool value) { needUpdateImage = value; }
    void updateActive();
    void updateImage();
    void beHitByTool(int tool);
    void refresh();
    void feed();
    void doEat(int count);
    void doWait();
    void addEffUseItem(const std::string& itemId, int count);
    void touchMonster();
    void resetOnAction();
    void addEffect();
    void removeEffect();
    // Takes the hit or burst animation off the map before its end (the player leaves the mine).
    void removeHitAnimation();

    // --- Parts, for the screens and the tests ---
    QELAnimation* getMonsterAni() const { return monsterAni; }
    QELAnimation* getSkullAni() const { return skullAni; }
    eng::Sprite* getEffectSprite() const { return effectSprite; }

  private:
    void onReceive() override;
    void onClose() override;
    void onAnimationEvent(int type, const char* movement) override;
    void onDoMissItemListener(std::map<std::string, int> missing) override;
    void openChest(int bubbles);
    void setHitAnimation(QELAnimation* animation, const eng::Point& at, const char* movement);
    void eatFood(int count, int takenFromStorage, int bought);
    eng::Point restPoint() const;
    eng::Point pressPoint() const;

    eng::Node* imageModel = nullptr;
    int typeField = 0;
    QELAnimation* monsterAni = nullptr;
    QELAnimation* smokeAni = nullptr;
    bool readyToEat = true;
    int posLogicX = 0;
    int posLogicY = 0;
    float cellHeight = 0;
    float cellWidth = 0;
    bool onAction = false;
    eng::Node* contentNode = nullptr;
    eng::Sprite* protectSprite = nullptr;
    QELAnimation* skullAni = nullptr;
    eng::Sprite* effectSprite = nullptr;
    MineGridItem* gridItem = nullptr;
    Image* cellImage = nullptr;
    bool needUpdateImage = true;
    // Retained: the animation's own end takes it off layer 1, and a rebuild may let go of it first.
    eng::RefPtr<QELAnimation> hitAni;
    int coverOpacity = -1;
};
