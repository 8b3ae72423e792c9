/*
 * Turns a tapped or held map object into a short list of tool items and carries their drags and
 * releases on to the context manager. The init methods check their object, build items through the
 * small helpers at the top and hand them to showTools, which fills the window, places it and makes
 * it visible. From then on the item's action code decides whether the tool acts under the moving
 * finger as well as where the finger lifts.
 */
#include "Game/Context/ContextControl.h"

#include <string>

#include "Game.h"
#include "Game/Context/ContextAction.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Deco/Mine.h"
#include "Game/Honey/BushFlowerModel.h"
#include "Game/Honey/BushFlower_Config.h"
#include "Game/Honey/HoneyConfig.h"
#include "Game/Production/Farm.h"
#include "Game/Production/Forest.h"
#include "Game/Production/FruitTree.h"
#include "Gui/GUIMgr.h"
#include "Utility/Config.h"
#include "Utility/FruitTreeConfig.h"

namespace {

itemContext tool(const std::string& id, const std::string& icon, int action, int target = 0) {
    itemContext item;
    item.id = id;
    item.icon = icon;
    item.action = action;
    item.target = target;
    return item;
}

itemContext iconTool(const std::string& id, int action, int target) {
    return tool(id, config ? config->getIconTool(id) : std::string(), action, target);
}

itemContext actionItem(const std::string& id, int action) {
    return tool(id, "context/" + id + ".png", action);
}

void processDoAction(eng::Touch* touch, const itemContext& item) {
    if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->processDoAction(touch, item);
}

}  // namespace

void ContextControl::showTools(const std::vector<itemContext>& tools, Model* model) {
    // An empty list returns before anything is touched, so the window keeps whatever state it had.
    // initWithMine relies on this when the config lists no mining tool.
    if (tools.empty()) return;
    showWithItemList(tools, static_cast<int>(tools.size()));
    setPosByModel(model);
    setVisible(true);
}

void ContextControl::initWithFarmHarvest(Farm* field) {
    if (!field) return;
    // The icon is looked up with Farm::kEmptyField, not with the field's own type, so the lookup
    // is the same whatever the crop; the item id is what carries the type.
    const std::string icon = config ? config->getIconHarvest(2, Farm::kEmptyField) : std::string();
    showTools({tool("harvest_" + field->getTypeId(), icon, action::kHarvest)}, field);
}

void ContextControl::initWithFruitTreeHarvest(FruitTree* tree) {
    if (!tree) return;
    showTools({iconTool(tree->getTypeId(), action::kPickFruit, 0)}, tree);
}

void ContextControl::initWithFruitTreeCut(FruitTree* tree) {
    // A null tree or a missing config also gives a null row, so the one test below covers these as
    // well as a failed lookup.
    const FruitTreeConfig* row = tree && config ? config->getConfigFruitTree(tree->getTypeId()) : nullptr;
    if (!row) return;
    std::vector<itemContext> tools{iconTool(row->cutType, action::kCutDeadTree, tree->getAutoId())};
    // A tree that can be revived gets two tools, cutting first; otherwise cutting stands alone.
    if (tree->canRevive()) tools.push_back(iconTool(row->reviveType, action::kReviveTree, tree->getAutoId()));
    showTools(tools, tree);
}

void ContextControl::initWithForest(Forest* forest) {
    if (!forest) return;
    showTools({iconTool(forest->getForestConfig().tool, action::kChopForest, forest->getAutoId())}, forest);
}

void ContextControl::initWithBushFlower(BushFlowerModel* flower) {
    const BushFlower_Config* honey = HoneyConfig::shared()->getBushFlowerConfig();
    if (!flower || !honey) return;
    showTools({iconTool(honey->toolCut, action::kCutBushFlower, flower->getAutoId())}, flower);
}

void ContextControl::initWithMine(Mine* mine) {
    if (!mine || !config) return;
    std::vector<itemContext> tools;
    for (const std::string& id : config->getListToolToMining())
        tools.push_back(tool(id, "product/" + id + ".png", action::kMining));
    showTools(tools, mine);
}

void ContextControl::initRotateWithModel(Model* model) {
    if (!model) return;
    showTools({actionItem("imageRotateContext", action::kRotate)}, model);
}

void ContextControl::initWithDecorations(Model* model) {
    if (!model) return;
    std::vector<itemContext> tools;
    if (model->canRotate()) tools.push_back(actionItem("imageRotateContext", action::kRotate));
    tools.push_back(actionItem("imageStoreContext", action::kStoreDeco));
    showTools(tools, model);
}

void ContextControl::doDragItem(eng::Touch* touch, itemContext item) {
    switch (item.action) {
        case action::kRotate:
        case action::kStore:
        case action::kStoreDeco:
        case action::kMining:
            // These act only where the finger lifts.
            return;
        default:
            break;
    }
    processDoAction(touch, item);
    // The harvest tool closes with the finger, like a dragged seed.
    if (item.action == action::kHarvest) visibleOneItem(item.id);
}

void ContextControl::doReleaseItem(eng::Touch* touch, itemContext item) {
    processDoAction(touch, item);
    // The send follows processDoAction, so what the lifting finger adds can still join the batch.
    // Other actions pass through here without a send.
    if ((item.action == action::kHarvest || item.action == action::kPickFruit) && game)
        game->doSendMsgAction();
}
