/*
 * Builds the announcement popup and pays out its pickaxes as it closes. setNumProduct stores the
 * count that hide reads later, so it has to run before the popup closes. The closing hide in
 * initGUI pays nothing because the count still starts at zero.
 */
#include "Game/MineBox/GuiEndMineMapAnnounce.h"

#include <string>

#include "Effect/EffectMgr.h"
#include "Game/MineBox/GuiMineMain.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "LayerMgr.h"
#include "Utility/DataMgr.h"
#include "Utility/Utility.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/director/Director.h"

void GuiEndMineMapAnnounce::initGUI() {
    const eng::Size v = eng::Director::getInstance()->getVisibleSize();
    setPos(v.width / 2, v.height / 2);
    background = addImage("bg_common_popup.png", IMG_FRAME, 0, 0);
    background->setVisible(false);
    const float H = background->getHeight();
    // Without utility the plain name is used, so both text pictures are still requested.
    const auto local = [](const char* name) { return utility ? utility->getFileContentByLocal(name) : name; };
    addImage(local("mineMap/text1.png"), 0, 0.32f * H);
    addImage(local("mineMap/text2.png"), 0, 0.14f * H);
    Image* glow = addImage("mineMap/hinhxoay.png", 0, -0.13f * H);
    glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0f, 90)));
    pickaxe = addImage("product/tool_pickaxe.png", 0, -0.13f * H);
    countLabel = LabelBM::create("00", FONT_SMALL, -1, eng::TextHAlignment::Center);
    if (countLabel) {
        // Measured in the pickaxe's own space: for a picture of 100 by 100 the count sits at (40,
        // -40), to the lower right.
        countLabel->setPosition(eng::Point(0.4f * pickaxe->getWidth(), -0.4f * pickaxe->getHeight()));
        pickaxe->addChild(countLabel);
    }
    hide();
}

void GuiEndMineMapAnnounce::setNumProduct(int n) {
    count = n;
    if (countLabel) countLabel->setText(std::to_string(n).c_str());
}

void GuiEndMineMapAnnounce::onButtonRelease(int id, eng::Touch*) {
    if (id == 1) hide();
}

void GuiEndMineMapAnnounce::hide() {
    // Where the pickaxe shows, taken before hiding folds the screen to its centre.
    eng::Point start;
    if (pickaxe && pickaxe->getParent())
        start = pickaxe->getParent()->convertToWorldSpace(pickaxe->getPosition());
    BaseGUI::hide();
    if (count != 0) {
        // The effect starts in the space of layer 1, so the world point is converted; without that
        // layer the world point is passed as it is.
        if (Layer* effects = layerMgr ? layerMgr->getLayerByIndex(1) : nullptr)
            start = effects->convertToNodeSpace(start);
        if (dataMgr) dataMgr->addItemInventory("tool_pickaxe", count, true);
        // The credit above does not depend on the flight: without effMgr the animation is lost,
        // not the pickaxes.
        if (effMgr) effMgr->addEffHarvest(start, "tool_pickaxe", count, 0.2f, nullptr, 0);
        if (guiMgr && guiMgr->mineMain) guiMgr->mineMain->refresh();
    }
    // Zeroed so that a second hide credits nothing.
    count = 0;
}
