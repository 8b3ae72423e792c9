#include "Game/Tutorial/NPCIntroMap.h"

#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/ZSprite.h"
#include "Utility/LabelBM.h"

NPCIntroMap::NPCIntroMap(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    setArea(eng::Size(1, 1));
    setImageAnchor(eng::Point(0.63f, 0.27f));
    setImage("game/npc_in_map.png");
    // A character stands on its own point, not on a footprint of tiles.
    if (image) image->setPosition(0, 0);
    if (image) image->setScale(1.15f);
    bubble = ZSprite::create("game/imageTipNPC.png");
    if (!bubble) return;
    const eng::Size size = bubble->getContentSize();
    bubble->setPosition(size.width / 2, size.height);
    addChild(bubble);
    tipLabel = LabelBM::create("text tip", FONT_SMALL, size.width * 0.92f, eng::TextHAlignment::Center);
    if (!tipLabel) return;
    tipLabel->setAnchorPoint(eng::Point(0.5f, 1.0f));
    tipLabel->setScale(0.7f);
    tipLabel->setPos(size.width / 2, size.height * 0.9f);
    bubble->addChild(tipLabel);
}

void NPCIntroMap::doSelected(eng::Touch*) {
    if (tutorialMgr) tutorialMgr->showIntro();
}

void NPCIntroMap::setPosNearModel(Model* model) {
    if (!model) return;
    // Beside the middle of the model's footprint, on which its picture stands.
    const eng::Size area = model->getArea();
    const eng::Point tile = model->getPosLogic() + eng::Point(area.width / 2 + 1, area.height / 2 - 1);
    if (MapLayer* map = game && game->world ? game->world->getMapLayer() : nullptr)
        setPosition(map->logicToLocation(tile));
    updateVertexZ();
    // Its bubble is read over the buildings in front of its tile, under the tutorial's arrow.
    setZOrder(GUITutorial::kArrowZ - 1);
    setVisible(true);
}

void NPCIntroMap::showTip(const std::string& text) {
    if (tipLabel) tipLabel->setText(text.c_str());
}
