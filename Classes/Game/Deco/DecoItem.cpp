/*
 * Builds and drives one placed decoration. init chooses an animation or a still sprite and fixes
 * posProduct, the anchor of the waiting products. Once addEffectBuff has attached an effect state,
 * updateTime adds an icon for each product that state makes. doSelected asks the server for a
 * collection and locks touches until addRewardEff, or the manager after a refusal, unlocks them.
 * numProductShown counts the icon children and so gives the tag of the newest one. clean drops the
 * icons, the borrowed state and the creatures.
 */
#include "Game/Deco/DecoItem.h"

#include "Animation/FlashAnimationMgr.h"
#include "Effect/EffectMgr.h"
#include "Game.h"
#include "Game/Context/ContextMgr.h"
#include "Game/Deco/ButterflyDeco.h"
#include "Game/Deco/DecoEffect.h"
#include "Game/Deco/DecoEffectObject.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/Deco/PigDeco.h"
#include "Game/Deco/net/SendCollectProductDeco.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/MapObject.h"
#include "Game/Product.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Network/GameClock.h"
#include "Network/SendPacket.h"
#include "Network/packet/CommandId.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/Inventory.h"
#include "Utility/Utility.h"

namespace {

constexpr int kProductIconKind = 1000;
constexpr int kButterflies = 5;
constexpr const char* kRandomReward = "random";
// The item whose room the storage is asked for before a "random" product is collected.
constexpr const char* kRandomRoomItem = "seafood_fish_fillet";
constexpr const char* kRotatedCarpet = "deco_tham_hong_1";
constexpr const char* kRotatedCarpetPicture = "game/deco/deco_tham_hong_2.png";

MapLayer* mapLayer() {
    GameWorld* world = GameWorld::current();
    return world ? world->getMapLayer() : nullptr;
}

}  // namespace

bool DecoItem::init(int type, std::string id) {
    posProduct = eng::Point(0, 0);
    decoEffObj = nullptr;
    numProductShown = 0;
    Model::init(type, id);
    const DecoData* data = DecoMgr::shared()->getDecoRecord(typeId);
    if (!data) return false;
    useAnimation = data->useAnimation;
    setPrimerObj(data->isFloor);
    setArea(eng::Size(static_cast<float>(data->width), static_cast<float>(data->height)));
    if (useAnimation) {
        QELAnimation* node = DecoMgr::shared()->createAnimationFromType(typeId);
        if (!node) return false;
        node->setListenerLoaded(this);
        node->setAnimationListener(this);
        node->play("1", -1, -1, -1);
        addChild(node);
        setAnimation(node);
        // The animation is set down before readBones, which adds the node's position to the bone's
        // centre. addEventCompleteLoadAni reads the bones again; a bone not found in one pass
        // leaves posProduct as it was.
        standPicture();
        readBones(node);
        return true;
    }
    sprite = DecoMgr::shared()->createSpriteFromTypeId(typeId);
    if (!sprite) return false;
    addChild(sprite);
    // The picture must stand in place before its position is read below. With a height of 80 and
    // an anchor y of 0 the products wait 40 above that position; with an anchor y of 0.5 they wait
    // right on it.
    standPicture();
    // The products wait over the middle of the picture.
    if (const ZSprite* picture = sprite->getImage())
        posProduct = picture->getPosition() +
                     eng::Point(0, (0.5f - picture->getAnchorPoint().y) * sprite->getHeight());
    // This is a substring test, so an id such as deco_dragon_ball_2 gets the ball as well.
    if (typeId.find("deco_dragon_ball") != std::string::npos && animationMgr) {
        if (QELAnimation* ball = animationMgr->createAnimationA("deco_dragon_ball", false)) {
            addChild(ball, 1);
            animationMgr->playA(ball, "1", -1);
        }
    }
    return true;
}

void DecoItem::readBones(QELAnimation* node) {
    if (!node) return;
    if (qel::Bone* bone = node->getBone("bone_product")) {
        posProduct = node->getPosition() + bone->getCenterPointData();
        bone->setVisible(false);
    }
    if (qel::Bone* ball = node->getBone("bone_ball")) ball->setVisible(false);
}

void DecoItem::addEventCompleteLoadAni(QELAnimation* node) {
    readBones(node);
}

void DecoItem::onAnimationEvent(int, const char*) {
    // Neither argument is looked at: any event puts movement "1" back, which is how the "select"
    // movement from doSelected gives way again.
    if (animation) animation->play("1", -1, -1, -1);
}

void DecoItem::rotate(bool) {
    // The parameter is ignored and each call toggles. An area of 2 by 3 becomes 3 by 2, and a
    // second call restores it.
    rotated = !rotated;
    if (animation) {
        animation->setFlipY(rotated);
    } else if (sprite && typeId == kRotatedCarpet) {
        // This kind swaps its picture instead of being mirrored; turning back takes the first
        // picture's path from the sprite row.
        const ConfigMapSprite* own = config ? config->getConfigSprite(typeId) : nullptr;
        if (rotated) {
            sprite->replaceImage(kRotatedCarpetPicture);
        } else if (own) {
            sprite->replaceImage(own->path.c_str());
        }
    } else if (sprite) {
        sprite->setFlipX(rotated);
    }
    const eng::Size a = getArea();
    setArea(eng::Size(static_cast<float>(static_cast<int>(a.height)),
                      static_cast<float>(static_cast<int>(a.width))));
    // The area has to be swapped before this call, because the sprite is placed by it.
    standPicture();
}

void DecoItem::standPicture() {
    if (animation) {
        standOnTiles(animation);
    } else if (sprite) {
        sprite->standOn(getArea());
    }
}

void DecoItem::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    if (animation && animation->hasMovement("select")) {
        animation->play("select", -1, 60, 0);
        return;
    }
    if (effMgr) effMgr->playEffectSelect(this);
    if (!decoEffObj || !decoEffObj->canHarvest()) return;
    std::string item = decoEffObj->getIdItemEff();
    if (item == kRandomReward) item = kRandomRoomItem;
    if (!dataMgr || !dataMgr->getInventory()->canAddItem(item, 1)) {
        if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
        MapLayer* map = mapLayer();
        if (effMgr && map)
            effMgr->addEffText(map->locationToScreen(getPosition()),
                               CCLocalizedString("Text_full_ware_house"), 0);
        return;
    }
    if (!isTouchable()) return;
    // Touch stays off until addRewardEff or DecoMgr::processRewardRefused turns it on. This keeps
    // a second tap from sending another request, and processGetRewardDeco reads the off state as
    // the sign that an answer is awaited.
    setTouchable(false);
    // Nothing is taken yet: the icon, the inventory and the waiting count change in addRewardEff
    // when the answer arrives.
    SendCollectProductDeco request;
    request.putData(getAutoId());
    sendRequest(request);
    DecoMgr::shared()->collects.sent(cmd::kCollectProductDeco);
}

void DecoItem::updateTime(float dt) {
    Model::updateTime(dt);
    // The getIsInited test holds production back until countProductInit has credited the past
    // periods; makeProduct would otherwise move startTime to now and lose them. One call makes at
    // most one product.
    if (decoEffObj && decoEffObj->getIsInited() && decoEffObj->makeProduct()) addProduct();
}

// --- Products ---

void DecoItem::removeAllProducts() {
    // With three icons shown this removes tags 914, 913 and 912 and ends with the count at 0.
    for (; numProductShown > 0; --numProductShown) removeChildByTag(kProductTagBase + numProductShown);
}

bool DecoItem::addEffectBuff(DecoEffectObject* state) {
    // The old icons go first because addProduct derives each tag from numProductShown, which has
    // to start from 0 again.
    removeAllProducts();
    // Only a borrowed pointer is kept. The state belongs to the manager's list, and the manager
    // passes null here when it takes an entry out of that list.
    decoEffObj = state;
    if (state) {
        for (int i = 0; i < state->getNumProduct(); ++i) addProduct();
    }
    return true;
}

bool DecoItem::addProduct() {
    if (!decoEffObj) return false;
    auto* icon = new Product();
    if (!icon->init(kProductIconKind, decoEffObj->getIdItemEff())) {
        delete icon;
        return false;
    }
    // The creator's reference is given up here; from addChild on, the parent's reference keeps the
    // icon alive.
    icon->autorelease();
    ++numProductShown;
    addChild(icon, 0, kProductTagBase + numProductShown);
    // The first icon stands in front with order 2, while later ones are added behind it at order
    // 0.
    if (numProductShown == 1) {
        icon->setIconFirst();
        icon->setZOrder(2);
    }
    // The icons scatter up to half their width left of the anchor; an icon under one unit wide stays on it.
    const int w = static_cast<int>(icon->getWidth());
    const int r = w >= 1 && utility ? utility->randomBetween(-w, w) : 0;
    icon->setPos(posProduct.x + static_cast<float>(r) / 2, posProduct.y);
    icon->addEff();
    return true;
}

// Takes away the icon only. The state's own count goes down in harvestProduct, which addRewardEff
// calls separately.
bool DecoItem::removeProduct() {
    if (!decoEffObj || numProductShown < 1) return false;
    eng::Node* newest = getChildByTag(kProductTagBase + numProductShown);
    if (!newest) return false;
    --numProductShown;
    newest->removeFromParent();
    // After icon 3 goes, icon 2 with tag 913 is the newest and comes to the front. When none is
    // left the lookup uses tag 911, which addProduct gives to no icon.
    if (auto* next = dynamic_cast<Product*>(getChildByTag(kProductTagBase + numProductShown))) {
        next->setIconFirst();
        next->setZOrder(2);
    }
    return true;
}

void DecoItem::addRewardEff(const std::string& itemId) {
    // The collect effect needs the icon's position, so it plays before the icon is removed.
    if (eng::Node* newest = getChildByTag(kProductTagBase + numProductShown)) {
        if (effMgr) effMgr->playCollectEffect(getPosition() + newest->getPosition());
        removeProduct();
    }
    MapLayer* map = mapLayer();
    if (map && effMgr) {
        const eng::Size a = getArea();
        // A 2 by 4 decoration standing at tile (10, 10) has its centre at (11, 12).
        const eng::Point centre = getPosLogic() + eng::Point(a.width / 2, a.height / 2);
        effMgr->addEffHarvest(map->logicToScreen(centre), itemId, 1, 0.2f, nullptr, 0);
    }
    if (dataMgr) dataMgr->addItemInventory(itemId, 1, true);
    if (decoEffObj) decoEffObj->harvestProduct();
    // This ends the lock set in doSelected, whether or not an icon was found to remove.
    setTouchable(true);
}

void DecoItem::refreshStartTime(long long start) {
    if (start <= 0) start = GameClock::now();
    if (!decoEffObj) return;
    decoEffObj->setStartTime(start);
    // If time has passed since the given start, this sets the waiting count anew rather than
    // adding to it, so the icons are rebuilt from the state afterwards.
    decoEffObj->countProductInit();
    const DecoEffect* effect = decoEffObj->getDecoEffect();
    if (effect && effect->isDecoEffProdcut()) addEffectBuff(decoEffObj);
}

// --- Creatures and extra animations ---

void DecoItem::addNpcEff() {
    addPig();
    addButterfly();
    if (typeId == "deco_hang_chuot_chui" && animation && animationMgr)
        animationMgr->playA(animation, "idle", -1);
    addAniNeed();
}

void DecoItem::addPig() {
    if (typeId != "deco_hang_lon_rung") return;
    auto* pig = new PigDeco();
    pig->init("pig_ani_deco");
    addChild(pig);
    // Listed so that clean can remove it; otherwise a decoration placed again would gain another
    // pig.
    listCreature.push_back(pig);
    pig->setDecoOwner(this);
    pig->playPigIdle();
    pig->updateVertexZ();
    // From here on the animation's events reach the pig and no longer onAnimationEvent.
    if (animation) animation->setAnimationListener(pig);
}

void DecoItem::addButterfly() {
    if (typeId != "deco_hoa_buom") return;
    for (int i = 0; i < kButterflies; ++i) createButterfly();
}

void DecoItem::createButterfly() {
    auto* butterfly = new ButterflyDeco();
    butterfly->init("butterfly");
    addChild(butterfly, 10);
    listCreature.push_back(butterfly);
    butterfly->setDecoOwner(this);
    butterfly->playMovingFree();
    butterfly->updateVertexZ();
}

void DecoItem::addAniNeed() {
    if (DecoMgr::shared()->hasAniNeedAdded(typeId)) addEffAni(DecoMgr::shared()->getNameAniAdded(typeId));
}

void DecoItem::addEffAni(const std::string& name) {
    // A pooled decoration placed again keeps the animation it was given: one is enough.
    if (addedAnimations.count(name) || !animationMgr) return;
    QELAnimation* node = animationMgr->createAnimationA(name, false);
    if (!node) return;
    node->play("1", -1, -1, -1);
    addChild(node);
    // The name is recorded only after the animation exists, so a failed creation can be tried
    // again at the next placing.
    addedAnimations.insert(name);
}

void DecoItem::addFirework() {
    if (firework || !animationMgr) return;  // kept by a pooled decoration placed again
    firework = animationMgr->createAnimationA("eff_firework", false);
    if (!firework) return;
    firework->play("run", -1, -1, -1);
    // Over a sprite 100 high the firework sits at y 150; without a sprite its y is left unchanged.
    if (sprite) firework->setPositionY(1.5f * sprite->getHeight());
    addChild(firework);
}

// --- Map object ---

void DecoItem::updateVertexZ() {
    MapLayer* map = mapLayer();
    if (!map) return;
    const eng::Size a = getArea();
    // The depth is taken at the middle of the area and lowered by width plus height, which is 5
    // for a 2 by 3 decoration.
    const float z = map->getZOrder(getPosition() + map->TileToPoint(eng::Point(a.width / 2, a.height / 2))) -
                    a.width - a.height;
    // Primer objects, the floor kinds, end up 90000 lower than other decorations on the same spot
    // and so stay behind them.
    setZOrder(static_cast<int>(z - (isPrimerObj() ? 990000.0f : 900000.0f)));
}

void DecoItem::setColorModel(const eng::Color3B& color) {
    if (sprite) {
        sprite->setColorModel(color);
    } else if (animation) {
        animation->setColor(color);
    }
}

void DecoItem::runTintAction() {
    if (sprite) {
        sprite->runTintAction();
    } else {
        Model::runTintAction();
    }
}

void DecoItem::stopTintAction() {
    if (sprite) {
        sprite->stopTintAction();
    } else {
        Model::stopTintAction();
    }
}

void DecoItem::onModelCancelTouch(eng::Touch* touch) {
    if (sprite) {
        sprite->setColorModel(eng::Color3B::white());
    } else {
        Model::onModelCancelTouch(touch);
    }
}

bool DecoItem::isInViewArea() {
    MapLayer* map = mapLayer();
    // A decoration that is not a child of the map cannot be tested against the map's view, so it
    // counts as visible.
    if (!map || getParent() != map) return true;
    if (animation) {
        eng::Point at = getPosition();
        return animation->checkInCameraViewInParent(&at, &map->getViewArea());
    }
    return isSpriteInView(this, sprite);
}

bool DecoItem::isSpriteInView(const Model* owner, const MapObject* sprite) {
    MapLayer* map = mapLayer();
    ZSprite* picture = sprite ? sprite->getImage() : nullptr;
    if (!map || owner->getParent() != map || !picture) return true;
    const eng::Rect& view = map->getViewArea();
    const eng::Size& size = picture->getContentSize();
    const eng::Point& anchor = picture->getAnchorPoint();
    // A picture 100 wide with anchor x 0.5, whose positions add up to 300, spans 250 to 350. One
    // that merely touches the edge of the view still counts as visible.
    const float left = owner->getPositionX() + sprite->getPositionX() - anchor.x * size.width;
    const float bottom = owner->getPositionY() + sprite->getPositionY() - anchor.y * size.height;
    return !(left + size.width < view.getMinX() || bottom + size.height < view.getMinY() ||
             left > view.getMaxX() || bottom > view.getMaxY());
}

eng::Size DecoItem::getSizeMapObject() {
    return sprite ? eng::Size(sprite->getWidth(), sprite->getHeight()) : eng::Size();
}

void DecoItem::clean() {
    Model::clean();
    removeAllProducts();
    decoEffObj = nullptr;
    // The pig listened to the decoration's animation: take the events back before it goes.
    if (animation && !listCreature.empty()) animation->setAnimationListener(this);
    for (Model* creature : listCreature) creature->removeFromParent();
    listCreature.clear();
}
