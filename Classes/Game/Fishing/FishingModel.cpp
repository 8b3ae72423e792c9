/*
 * Draws one berth as a submarine while its boat is idle and as a net while a trip runs, with a
 * picture of the catch laid on the net. refresh builds the view directly from the boat's record,
 * while the play methods start movements whose events in onAnimationEvent hand over to the next
 * node. Those events are interpreted by which node is visible, so visibility is working state here
 * and must be set with care. A null net, submarine or catchPicture means that the node does not
 * exist at present.
 */
#include "Game/Fishing/FishingModel.h"

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Game.h"
#include "Game/Fishing/FishBoatObject.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingObject.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"

namespace {
constexpr const char* kNetBone = "bone_pos";
constexpr const char* kSubmarineSound = "func_submarine";

void play(QELAnimation* node, const char* movement) {
    if (node && animationMgr) animationMgr->playA(node, movement, -1);
}

QELAnimation* makeAnimation(const char* name) {
    return animationMgr ? animationMgr->createAnimationA(name, true) : nullptr;
}

void sound() {
    if (CSound* s = CSound::shared()) s->playEffectById(kSubmarineSound, false);
}
}  // namespace

FishingModel::FishingModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    // The berths lie in the water beyond the farm's ground: they take no tile, so the world keeps them
    // although their places are outside the map window.
    onMap = false;
    berth = ZSprite::create("game/dock_boat_fishing.png");
    if (berth) {
        berth->setAnchorPoint(eng::Point(0.5f, 0.5f));
        addChild(berth);
    }
}

FishingModel::~FishingModel() {
    // The nodes outlive this listener only when something else holds them.
    if (submarine) submarine->setAnimationListener(nullptr);
    if (net) {
        net->setAnimationListener(nullptr);
        net->setListenerLoaded(nullptr);
    }
}

void FishingModel::setIndex(int value) {
    index = value;
}

int FishingModel::getIndex() {
    return index;
}

// The index must be set first; one without a configured berth lands on tile (0, 0).
void FishingModel::setPosFromIndexConfig() {
    const eng::Point tile = FishingConfig::share()->getPosModelConfig(index);
    setPosLogic(tile);
    setPostionFromLogicPos(tile);
}

const char* FishingModel::netName(const std::string& tool) {
    if (FishingConfig::isTrapLobster(tool)) return "lobster_net";
    if (FishingConfig::isNetVip(tool)) return "fishing_net_vip";
    // Any other tool, an unknown one included, gets the plain net.
    return "fishing_net";
}

bool FishingModel::shown(QELAnimation* node) {
    return node && node->isVisible();
}

// The bone only marks where addProduct lays the picture of the catch, so it is kept out of sight.
void FishingModel::hideNetBone() {
    if (net) net->setBoneVisible(kNetBone, false);
}

void FishingModel::removeNet() {
    if (!net) return;
    // The listeners are detached before the node goes, and the pointer is cleared afterwards
    // because the other methods take a null net to mean none.
    net->setAnimationListener(nullptr);
    net->setListenerLoaded(nullptr);
    net->removeFromParent();
    net = nullptr;
}

void FishingModel::makeNet(const std::string& tool) {
    // The net is rebuilt each time because its animation depends on the tool. The submarine looks
    // the same for every trip, so makeSubmarine creates it once and keeps it.
    removeNet();
    net = makeAnimation(netName(tool));
    if (!net) return;
    addChild(net);
    net->setListenerLoaded(this);
    net->setAnimationListener(this);
}

void FishingModel::makeSubmarine() {
    if (submarine) return;
    submarine = makeAnimation("submarine");
    if (!submarine) return;
    addChild(submarine);
    submarine->setScale(0.6f);
    submarine->setAnimationListener(this);
}

void FishingModel::refresh() {
    FishBoatObject* boat = FishingObject::share()->getBoatFishObject(index);
    // The bare berth shows only where there is no boat record.
    if (berth) berth->setVisible(!boat);
    if (net) net->setVisible(false);
    if (submarine) submarine->setVisible(false);
    if (boat) {
        switch (boat->getState()) {
            case 2:
            case 3:
                // The new net replaces the one hidden above. State 2 plays "idle" and state 3, a
                // trip whose time is over, plays "fishing".
                makeNet(boat->getTool());
                play(net, boat->getState() == 2 ? "idle" : "fishing");
                break;
            case 1:
                makeSubmarine();
                if (submarine) submarine->setVisible(true);
                play(submarine, "idle");
                break;
            default:
                if (berth) berth->setVisible(true);
                break;
        }
    }
    hideNetBone();
}

void FishingModel::playStartFishing() {
    if (submarine) {
        play(submarine, "start");
        sound();
    }
    if (!net)
        if (FishBoatObject* boat = FishingObject::share()->getBoatFishObject(index)) {
            makeNet(boat->getTool());
            play(net, "idle");
            // The net is prepared but stays hidden while the submarine plays "start"; the event of
            // that movement reveals it. A net visible already would be taken for the sender of the
            // event.
            if (net) net->setVisible(false);
        }
    hideNetBone();
}

void FishingModel::playAniHarvest() {
    if (!net) return;
    play(net, "fishing");
    hideNetBone();
}

void FishingModel::addProduct(const std::string&) {
    FishBoatObject* boat = FishingObject::share()->getBoatFishObject(index);
    if (!boat) return;
    // The picture follows the boat's tool and not the argument, so this has to run before the boat
    // is reset.
    const bool lobster = FishingConfig::isTrapLobster(boat->getTool());
    if (catchPicture) catchPicture->removeFromParent();
    catchPicture = makeAnimation(lobster ? "lobster" : "fish");
    if (!catchPicture) return;
    play(catchPicture, "idle1");
    addChild(catchPicture);
    catchPicture->setScale(lobster ? 1.0f : 0.4f);
    // Without a net the picture stays at the berth's centre.
    if (qel::Bone* bone = net ? net->getBone(kNetBone) : nullptr)
        catchPicture->setPosition(bone->getCenterPointData());
    hideNetBone();
}

void FishingModel::playStartHarvest() {
    // The picture of the catch goes first, as it is a separate child and would stay behind when
    // the net is removed.
    clean();
    play(net, "end");
    makeSubmarine();
    // The submarine must exist for the net's "end" event to bring it up, yet stay hidden until
    // then: if it were visible, the event would be taken as its own and the net would remain.
    if (submarine) submarine->setVisible(false);
    play(submarine, "idle");
    hideNetBone();
}

void FishingModel::playStartSubMarine() {
    if (!submarine) return;
    play(submarine, "end");
    sound();
}

// The event does not say which node sent it, so the visible one is assumed. On sailing out, the
// submarine's "start" hides it and shows the net playing "start", whose own event leads to "idle".
// On sailing in, the net's "end" removes it and shows the submarine playing "end", which then
// leads to "idle".
void FishingModel::onAnimationEvent(int, const char* movementName) {
    const std::string movement = movementName ? movementName : "";
    if (movement == "start") {
        if (shown(net)) {
            play(net, "idle");
        } else if (shown(submarine)) {
            submarine->setVisible(false);
            if (net) {
                net->setVisible(true);
                play(net, "start");
            }
        }
    } else if (movement == "end") {
        if (shown(submarine)) {
            play(submarine, "idle");
        } else if (shown(net)) {
            removeNet();
            if (submarine) {
                submarine->setVisible(true);
                play(submarine, "end");
                sound();
            }
        }
    }
}

void FishingModel::addEventCompleteLoadAni(QELAnimation* node) {
    if (node) node->setBoneVisible(kNetBone, false);
}

void FishingModel::clean() {
    if (!catchPicture) return;
    catchPicture->removeFromParent();
    // Clearing the pointer keeps addProduct from removing the same picture again.
    catchPicture = nullptr;
}

void FishingModel::doSelected(eng::Touch*) {
    FishingObject::share()->doTochFishingModel(this);
}

bool FishingModel::isTouched(eng::Touch* touch) {
    if (!isVisible()) return false;
    if (Model::isTouched(touch)) return true;
    // While the submarine is visible it alone decides, and the net is not asked.
    if (shown(submarine)) return isTouchOn(submarine, touch);
    if (shown(net)) return isTouchOn(net, touch);
    return false;
}
