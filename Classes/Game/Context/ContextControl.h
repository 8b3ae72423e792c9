#pragma once
// The tool window: the one or two tools that act on the tapped or held object (harvest a ripe field,
// pick fruit, cut or revive a dead tree, chop a forest item, cut a dead bush flower, mine, rotate or
// store). Dragging a tool applies it under the finger; rotate, store and mining act only where the
// finger lifts. Harvest and fruit picking send their batched requests when the finger lifts.
#include <vector>

#include "Game/Context/ContextBase.h"

class Farm;
class BushFlowerModel;
class Forest;
class FruitTree;
class Mine;

class ContextControl : public ContextBase {
  public:
    void initWithFarmHarvest(Farm* field);
    void initWithFruitTreeHarvest(FruitTree* tree);
    void initWithFruitTreeCut(FruitTree* tree);
    void initWithForest(Forest* forest);
    void initWithBushFlower(BushFlowerModel* flower);
    void initWithMine(Mine* mine);
    void initRotateWithModel(Model* model);
    void initWithDecorations(Model* model);

    void doDragItem(eng::Touch* touch, itemContext item) override;
    void doReleaseItem(eng::Touch* touch, itemContext item) override;

  private:
    // Shows the tools in one tab beside the object.
    void showTools(const std::vector<itemContext>& tools, Model* model);
};
