#pragma once
// The one place that knows which context window belongs to which map object and what each dragged
// context item does. A tap on an own object opens the window of its type and state; a drag of a window's
// item over the map applies the item's action code to the objects under the finger. It holds no state:
// which window is open is the windows' own visibility, and the object a window belongs to is the
// world's focused or held model and the target object id stored in the items.
#include <string>

#include "Game/Context/itemContext.h"

namespace eng {
class Touch;
struct Point;
}  // namespace eng

class Farm;
class Forest;
class FruitTree;
class Machine;
class Model;
class NPCAction;

class ContextMgr {
  public:
    void init() {}

    // --- Opening ---
    void initWithModel(Model* model);
    void showContextRotate(Model* model);
    void initWithDecorations(Model* model);
    void setPosContextControl(float x, float y);
    void visibleContextProgress(NPCAction* model);
    void initWithFarm(Farm* field);
    void initWithMachine(Machine* machine);
    void initWithFruitTree(FruitTree* tree);
    void initWithForest(Forest* forest);

    // --- Dragged items ---
    void processDoAction(eng::Touch* touch, itemContext item);
    void processFeed(const eng::Point& at, const eng::Point& tile, const std::string& food);
    void processHarvestFruit(const eng::Point& at, const eng::Point& tile);
    void processCallPet(eng::Touch* touch);
    void processFeedPet(eng::Touch* touch);
    void doRotate();
    void doStore();
    void processCollectNectar(const eng::Point& at);
    void processMining(eng::Touch* touch, const itemContext& item);
    void processHarvest(const eng::Point& at, Model* model);
    void processCut(FruitTree* tree);
    void processSeed(Farm* field, const itemContext& item);
    void processRevive(FruitTree* tree);
    void processCutBushFlower(Model* flower);

    // --- Every window ---
    void hideAll();
    void onUpdate();

  private:
    // The progress window with its ruby speed-up, for an object that grows or is being built.
    static void showProgress(Model* model);
};
