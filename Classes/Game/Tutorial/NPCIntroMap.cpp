#include "Game/Tutorial/NPCIntroMap.h"

#include <algorithm>

#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/ZSprite.h"
#include "LayerMgr.h"
#include "Utility/LabelBM.h"
#include "engine/director/Director.h"
#include "engine/label/LabelBMFont.h"
#include "engine/node/ColorCapable.h"
#include "engine/node/Scene.h"
#include "engine/sprite/Sprite.h"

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
    // The tutorial's hint, in node dumps.
    std::string describe() const override { return "pointer=tutorial"; }

    void visit(eng::Renderer* renderer, const eng::AffineTransform& parentToWorld) override {
        setVisible(ownerShown());
        if (!isVisible()) return;
        const eng::Point at = owner->convertToWorldSpace(eng::Point(0, 0));
        std::vector<eng::Rect> panels, windows;
        drawnParts(panels, windows);
        const eng::Point centre = NPCIntroMap::bubbleCentre(
            at, bubbleSize, eng::Director::getInstance()->getVisibleSize(), windows, panels);
        setPosition(getParent() ? getParent()->convertToNodeSpace(centre) : centre);
        eng::Node::visit(renderer, parentToWorld);
    }

  private:
    // What the bubble must leave uncovered: what the main screen's panels draw (the balances, the
    // level), which it never covers, and what the windows beside them draw (an object's window with its
    // title, a popup of the layer) and the tutorial's arrow, which it leaves clear where it can.
    void drawnParts(std::vector<eng::Rect>& panels, std::vector<eng::Rect>& windows) const {
        if (getParent())
            for (const eng::Node* sibling : getParent()->getChildren())
                if (sibling != this)
                    addDrawn(sibling, sibling->getZOrder() <= kMainScreenZ ? panels : windows);
        const Image* arrow = guiMgr && guiMgr->tutorial ? guiMgr->tutorial->getArrow() : nullptr;
        if (arrow && arrow->getParent()) {
            bool shown = true;
            for (const eng::Node* up = arrow; up && shown; up = up->getParent()) shown = up->isVisible();
            if (shown) addDrawn(arrow, windows);
        }
    }
    static void addDrawn(const eng::Node* node, std::vector<eng::Rect>& parts) {
        if (!node->isVisible()) return;
        const auto* colour = dynamic_cast<const eng::ColorCapable*>(node);
        const bool drawn =
            (dynamic_cast<const eng::Sprite*>(node) || dynamic_cast<const eng::LabelBMFont*>(node)) &&
            colour && colour->getOpacity() > 0;
        if (drawn && node->getParent()) {
            const eng::Rect box = node->getParent()->getNodeToWorldTransform().apply(node->getBoundingBox());
            if (box.size.width >= 1 && box.size.height >= 1) parts.push_back(box);
        }
        for (const eng::Node* child : node->getChildren()) addDrawn(child, parts);
    }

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

eng::Point NPCIntroMap::bubbleCentre(const eng::Point& at, const eng::Size& bubble, const eng::Size& frame,
                                     const std::vector<eng::Rect>& covered,
                                     const std::vector<eng::Rect>& kept) {
    // Above and right of the character, as if it spoke it; pushed back inside the frame near an edge.
    auto inFrame = [&](eng::Point centre) {
        auto keep = [](float v, float half, float length) {
            if (length <= 2 * half) return length / 2;
            return std::clamp(v, half, length - half);
        };
        centre.x = keep(centre.x, bubble.width / 2, frame.width);
        centre.y = keep(centre.y, bubble.height / 2, frame.height);
        return centre;
    };
    const eng::Point preferred = at + eng::Point(bubble.width / 2, bubble.height);
    // Where that covers something the player must see, the nearest place around it, in half bubbles,
    // that covers nothing; where there is none, the nearest that covers none of the kept parts; where
    // there is none either, the preferred place. The search starts from the place kept on the frame:
    // for a character carried off the frame every place around the one off it would be pushed back
    // into the same corner, over whatever stands there.
    const eng::Point start = inFrame(preferred);
    auto clearOf = [&](const eng::Point& centre, const std::vector<eng::Rect>& parts) {
        const eng::Rect box(centre.x - bubble.width / 2, centre.y - bubble.height / 2, bubble.width,
                            bubble.height);
        return std::none_of(parts.begin(), parts.end(), [&](const eng::Rect& part) {
            const float across =
                std::min(box.getMaxX(), part.getMaxX()) - std::max(box.getMinX(), part.getMinX());
            const float up =
                std::min(box.getMaxY(), part.getMaxY()) - std::max(box.getMinY(), part.getMinY());
            return across > 1 && up > 1;
        });
    };
    auto clear = [&](const eng::Point& centre) { return clearOf(centre, covered) && clearOf(centre, kept); };
    if (clear(start)) return start;
    // As far as the whole frame, nearest first; at one distance, the left and the lower first.
    const int reachX = bubble.width > 0 ? static_cast<int>(2 * frame.width / bubble.width) + 1 : 0;
    const int reachY = bubble.height > 0 ? static_cast<int>(2 * frame.height / bubble.height) + 1 : 0;
    std::vector<eng::Point> around;
    for (int dx = -reachX; dx <= reachX; ++dx)
        for (int dy = -reachY; dy <= reachY; ++dy)
            around.push_back(eng::Point(dx * bubble.width / 2, dy * bubble.height / 2));
    std::stable_sort(around.begin(), around.end(), [](const eng::Point& a, const eng::Point& b) {
        return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
    });
    for (const eng::Point& step : around) {
        const eng::Point centre = inFrame(start + step);
        if (clear(centre)) return centre;
    }
    if (kept.empty()) return start;
    for (const eng::Point& step : around) {
        const eng::Point centre = inFrame(start + step);
        if (clearOf(centre, kept)) return centre;
    }
    return start;
}

std::string NPCIntroMap::describe() const {
    return Model::describe() + " pointer=tutorial";
}

void NPCIntroMap::doSelected(eng::Touch*) {
    if (tutorialMgr) tutorialMgr->showIntro();
}

void NPCIntroMap::setPosNearModel(Model* model) {
    if (!model) return;
    // Beside the middle of the model's footprint, on which its picture stands.
    const eng::Size area = model->getArea();
    setPosNearTile(model->getPosLogic() + eng::Point(area.width / 2, area.height / 2));
}

void NPCIntroMap::setPosNearTile(const eng::Point& tile) {
    if (MapLayer* map = game && game->world ? game->world->getMapLayer() : nullptr)
        setPosition(map->logicToLocation(tile + eng::Point(1, -1)));
    updateVertexZ();
    // Over the buildings in front of its tile, under the tutorial's arrow.
    setZOrder(GUITutorial::kArrowZ - 1);
    setVisible(true);
}

void NPCIntroMap::setPosBeside(const eng::Rect& picture) {
    // The character's own picture reaches this far left of its point.
    const float reachLeft = image ? -image->getBoundingBox().getMinX() : 0;
    constexpr float kGap = 8;
    setPosition(eng::Point(picture.getMaxX() + reachLeft + kGap, picture.getMinY()));
    updateVertexZ();
    setZOrder(GUITutorial::kArrowZ - 1);
    setVisible(true);
}

void NPCIntroMap::showTip(const std::string& text) {
    if (tipLabel) tipLabel->setText(text.c_str());
}
