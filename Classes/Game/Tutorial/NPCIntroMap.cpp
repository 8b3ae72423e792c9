#include "Game/Tutorial/NPCIntroMap.h"

#include <algorithm>

#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/ZSprite.h"
#include "LayerMgr.h"
#include "Utility/LabelBM.h"
#include "engine/director/Director.h"
#include "engine/node/Scene.h"

namespace {

// The layer of the main screen's panels, and their z-order on it: the bubble drawn after them at
// their own z-order lies over them and under every screen that opens on top.
constexpr int kMainScreenLayer = 2;
constexpr int kMainScreenZ = -1;

// Holds the bubble on the main screen layer and places it, as each frame is drawn, beside the
// character wherever the map has carried it.
class TipBubbleHolder : public eng::Node {
  public:
    explicit TipBubbleHolder(NPCIntroMap* owner) : owner(owner) {}

    void forget() { owner = nullptr; }
    void setBubbleSize(const eng::Size& size) { bubbleSize = size; }

    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) override {
        setVisible(ownerShown());
        if (!isVisible()) return;
        const eng::Point at = owner->convertToWorldSpace(eng::Point(0, 0));
        const eng::Point centre =
            NPCIntroMap::bubbleCentre(at, bubbleSize, eng::Director::getInstance()->getVisibleSize());
        setPosition(getParent() ? getParent()->convertToNodeSpace(centre) : centre);
        eng::Node::visit(renderer, parentToWorld);
    }

  private:
    // The character on the drawn scene and not hidden. One off the screen still shows its bubble, at
    // the frame's edge on its side: the hint tells what to do wherever the map was moved to.
    bool ownerShown() const {
        if (!owner) return false;
        const eng::Node* node = owner;
        for (; node->getParent(); node = node->getParent())
            if (!node->isVisible()) return false;
        return node == eng::Director::getInstance()->getRunningScene();
    }

    NPCIntroMap* owner;
    eng::Size bubbleSize;
};

}  // namespace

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
    tipLabel = LabelBM::create("text tip", FONT_SMALL, size.width * 0.92f, eng::TextHAlignment::Center);
    if (tipLabel) {
        tipLabel->setAnchorPoint(eng::Point(0.5f, 1.0f));
        tipLabel->setScale(0.7f);
        tipLabel->setPos(size.width / 2, size.height * 0.9f);
        bubble->addChild(tipLabel);
    }
    // The hint must be read whatever the map puts under it: on the map, the main screen's panels
    // (the balances, a sale's countdown) would be drawn over it.
    Layer* layer = layerMgr ? layerMgr->getLayerByIndex(kMainScreenLayer) : nullptr;
    if (!layer) {
        bubble->setPosition(size.width / 2, size.height);
        addChild(bubble);
        return;
    }
    auto* holder = new TipBubbleHolder(this);
    holder->setBubbleSize(size);
    holder->setVisible(false);
    holder->addChild(bubble);
    layer->addChild(holder, kMainScreenZ);
    bubbleHolder = holder;
}

NPCIntroMap::~NPCIntroMap() {
    if (!bubbleHolder) return;
    static_cast<TipBubbleHolder*>(bubbleHolder)->forget();
    bubbleHolder->removeFromParent();
    bubbleHolder->release();
}

eng::Point NPCIntroMap::bubbleCentre(const eng::Point& at, const eng::Size& bubble, const eng::Size& frame) {
    // Above and right of the character, as if it spoke it; pushed back inside the frame near an edge.
    eng::Point centre = at + eng::Point(bubble.width / 2, bubble.height);
    auto keep = [](float v, float half, float length) {
        if (length <= 2 * half) return length / 2;
        return std::clamp(v, half, length - half);
    };
    centre.x = keep(centre.x, bubble.width / 2, frame.width);
    centre.y = keep(centre.y, bubble.height / 2, frame.height);
    return centre;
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
    // Over the buildings in front of its tile, under the tutorial's arrow.
    setZOrder(GUITutorial::kArrowZ - 1);
    setVisible(true);
}

void NPCIntroMap::showTip(const std::string& text) {
    if (tipLabel) tipLabel->setText(text.c_str());
}
