/*
 * Flies an item's picture from a point on the map to the HUD element that counts it. A creatEff
 * method fixes the kind and builds a hidden sprite; startEff() fades it in, callBack1() passes it
 * to creatEffFly(), and the callback stored in finish_ ends in arrive(), which updates the HUD,
 * removes the sprite and calls finished(). kind_ steers all of this, so it must be set before the
 * flight starts. abandon() breaks the chain off early.
 */
#include "Effect/EffHarvestFly.h"

#include <string>

#include "CSound.h"
#include "Effect/EffectListener.h"
#include "Effect/EffectMgr.h"
#include "Game/Deco/DecoMgr.h"
#include "Game/EventVereDaz/GUIFeedVereDaz.h"
#include "Game/Hud/GUIExpInfo.h"
#include "Game/Hud/GUIGoldInfo.h"
#include "Game/Hud/GUIMain.h"
#include "Gui/CScaleSprite.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "ResMgr/ResMgr.h"
#include "Utility/Config.h"
#include "Utility/DataMgr.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"
#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/node/ColorCapable.h"

namespace {

// Null while there is no layer manager, so callers test the result before adding a node to it.
eng::Node* layerOf(int index) {
    return layerMgr ? layerMgr->getLayerByIndex(index) : nullptr;
}

GUIExpInfo* expInfo() {
    return guiMgr ? guiMgr->expInfo : nullptr;
}
GUIGoldInfo* goldInfo() {
    return guiMgr ? guiMgr->goldInfo : nullptr;
}

}  // namespace

EffHarvestFly::~EffHarvestFly() = default;

// Does two jobs: each return first assigns kind_ and then, after the comma, yields the picture's
// path. Callers therefore run it before anything that reads kind_. The first match wins, so the
// fixed ids come before the lookups in config.
std::string EffHarvestFly::getNameIcon() {
    const std::string& id = itemId_;
    if (id == "gold") return kind_ = kGold, "guiInfo/iconGold.png";
    if (id == "goldBonus") return kind_ = kGold, "guiInfo/gold_BN.png";
    if (id == "exp") return kind_ = kExp, "guiInfo/iconExp.png";
    if (id == "expBonus") return kind_ = kExp, "guiInfo/star1_BN.png";
    if (id == "ruby") return kind_ = kRuby, "payment_gem/icon_gem.png";
    if (id == "point") return kind_ = kFriendlyPoint, "helpGift/smile.png";
    if (id == "key") return kind_ = kKey, "cuteAnimal/small_key.png";
    if (config && config->isTicket(id)) return kind_ = kTicket, "product/" + id + ".png";
    if (config && config->isAnimalTicket(id)) return kind_ = kAnimalTicket, "product/" + id + ".png";
    if (config && config->isFeedVereDazItem(id))
        return kind_ = kFeedLeft, "product/" + config->getFeedVereDazItem(id) + ".png";
    if (usesStationKind() && id == "tool_pickaxe") return kind_ = kStation, "product/tool_pickaxe.png";
    if (DecoMgr::shared()->isDeco(id)) return kind_ = kDeco, DecoMgr::shared()->getNameImageIcon(id);
    // Stores 3 and 7 mean the silo. Any other number, and the 0 used without config, means the
    // warehouse.
    const int store = config ? config->getIdStoreByType(id) : 0;
    kind_ = store == 3 || store == 7 ? kSilo : kWare;
    return "product/" + id + ".png";
}

// Besides returning the target, this stores the matching landing callback in finish_, so it has to
// run before the flight's action is built. A missing HUD part yields a default point instead of
// stopping the flight, so the landing still happens.
eng::Point EffHarvestFly::getDesPosByType(int kind) {
    GUIExpInfo* exp = expInfo();
    GUIGoldInfo* gold = goldInfo();
    GUIMain* main = guiMgr ? guiMgr->mainHud : nullptr;
    GUIFeedVereDaz* feed = guiMgr ? guiMgr->feedVereDaz : nullptr;
    switch (kind) {
        case kExp:
            finish_ = &EffHarvestFly::callBackFinishHarvestExp;
            // On a visited farm experience flies to the shop button.
            if (dataMgr && dataMgr->isMyFarm()) return exp ? exp->getPosExp() : eng::Point();
            return main ? main->getPositionOfButtonShop() : eng::Point();
        case kGold:
            finish_ = &EffHarvestFly::callBackFinishHarvestGold;
            return gold ? gold->getPosIconGold() : eng::Point();
        case kSilo:
            finish_ = &EffHarvestFly::callBackFinishHarvestSilo;
            return exp ? exp->getPosIconStorage() : eng::Point();
        case kRuby:
            finish_ = &EffHarvestFly::callBackFinishHarvestGem;
            return gold ? gold->getPosIconGem() : eng::Point();
        case kTicket:
            finish_ = &EffHarvestFly::callBackFinishHarvestTicket;
            return gold ? gold->getPosIconTicket() : eng::Point();
        case kDeco:
            finish_ = &EffHarvestFly::callBackFinishHarvestStoreShop;
            return main ? main->getPositionOfButtonShop() : eng::Point();
        case kFriendlyPoint: {
            finish_ = &EffHarvestFly::callBackFinishHarvestFriendlyPoint;
            const eng::Point a = gold ? gold->getPosIconGold() : eng::Point();
            const eng::Point b = exp ? exp->getPosExp() : eng::Point();
            // Halfway between the gold icon and the experience display: (100, 200) and (300, 400)
            // give (200, 300).
            return (a + b) * 0.5f;
        }
        case kAnimalTicket:
            finish_ = &EffHarvestFly::callBackFinishHarvestAnimalTicket;
            return gold ? gold->getPosIconKey() : eng::Point();
        case kKey:
            finish_ = &EffHarvestFly::callBackFinishHarvestKey;
            return gold ? gold->getPosIconKey() : eng::Point();
        case kFeedLeft:
            finish_ = &EffHarvestFly::callBackFinishHarvestVereDaz;
            return feed ? feed->getPosDeLeft() : eng::Point();
        case kFeedRight:
            finish_ = &EffHarvestFly::callBackFinishHarvestKey;
            return feed ? feed->getPosDeRight() : eng::Point();
        case kStation:
            finish_ = &EffHarvestFly::callBackFinishHarvestStation;
            return exp ? exp->getPosIconStorage() : eng::Point();
        default:
            // Unknown items go to the warehouse, so every flight has somewhere to land.
            finish_ = &EffHarvestFly::callBackFinishHarvestWare;
            return exp ? exp->getPosIconStorage() : eng::Point();
    }
}

void EffHarvestFly::visibleStorage(int kind) {
    GUIExpInfo* exp = expInfo();
    if (!exp) return;
    if (kind == kWare) exp->visibleWare();
    if (kind == kStation) exp->visibleTrainStation();
    if (kind == kSilo) exp->visibleSilo();
}

void EffHarvestFly::buildSprite(const std::string& icon, const eng::Point& point, int layer, float scale,
                                bool label) {
    CScaleSprite* picture = ResMgr::getSprite(icon.c_str());
    eng::Node* node = picture;
    if (!node) {
        eng::log("EffHarvestFly: no picture %s; %s flies unseen", icon.c_str(), itemId_.c_str());
        // An empty node stands in for a missing picture, so the flight, the HUD update and the
        // listener's call still take place; only the label is left out.
        node = eng::Node::create();
    }
    if (scale != 1.0f) node->setScale(scale);
    if (eng::Node* parent = layerOf(layer)) parent->addChild(node);
    node->setPosition(point);
    // Hidden and fully transparent until startEff() shows the node and the fade raises its
    // opacity. The cast is needed because a plain node may have no opacity to set.
    node->setVisible(false);
    if (auto* colour = dynamic_cast<eng::ColorCapable*>(node)) colour->setOpacity(0);
    sprite_ = node;
    // sprite_ and held_ name the same node; abandon() and arrive() clear both together.
    held_ = node;
    if (!label || !picture) return;
    LabelBM* text = LabelBM::create(("+" + Utility::convertIntLongToString(count_)).c_str(),
                                    FONT_OUTLINE_SMALL, -1, eng::TextHAlignment::Center);
    if (!text) return;
    picture->addChild(text);
    // The label is a child of the picture and moves with it. For a picture 100 wide and 80 high it
    // sits at (120, 40), just past the right edge at half height.
    text->setPos(picture->getContentSize().width * 1.2f, picture->getContentSize().height / 2);
}

void EffHarvestFly::creatEff(const eng::Point& point, const std::string& itemId, int count, int layer) {
    itemId_ = itemId;
    const std::string icon = getNameIcon();
    visibleStorage(kind_);
    // Set before buildSprite(), which prints count_ in the label.
    count_ = count;
    buildSprite(icon, point, layer, kind_ == kFriendlyPoint ? 1.35f : 1.0f, true);
}

// Bypasses getNameIcon(): the item id names the picture directly and the kind is fixed, so config
// is not asked.
void EffHarvestFly::creatEffVereDaz(const eng::Point& point, const std::string& itemId, int count,
                                    int layer) {
    itemId_ = itemId;
    kind_ = kFeedLeft;
    count_ = count;
    buildSprite("product/" + itemId + ".png", point, layer, 1.0f, true);
}

void EffHarvestFly::creatEffVereDaz2(const eng::Point& point, const std::string& itemId, int count,
                                     int layer) {
    creatEffVereDaz(point, itemId, count, layer);
    // Overrides the kind set by the call above. That is early enough, because the target is not
    // looked up until creatEffFly() runs.
    kind_ = kFeedRight;
    auto* picture = dynamic_cast<CScaleSprite*>(sprite_);
    const int half = picture ? static_cast<int>(picture->getWidth() / 2) : 0;
    if (sprite_ && utility) sprite_->setPositionX(point.x + utility->randomBetween(-half, half));
}

void EffHarvestFly::startEff() {
    if (sprite_) sprite_->setVisible(true);
    creatEffFaceIn();
}

// Stopping the actions first means no landing callback follows, so neither the listener nor
// finished() is called. The object itself is not released here; that stays with the caller.
void EffHarvestFly::abandon() {
    if (held_) {
        held_->stopAllActions();
        held_->removeFromParent();
        held_.reset();
    }
    sprite_ = nullptr;
    listener = nullptr;
}

void EffHarvestFly::creatEffFaceIn() {
    if (!sprite_) return;
    // Passes this along as the data argument, since creatEffFly() does nothing when it is null.
    sprite_->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                             eng::FadeTo::create(faceInTime(), 255),
                                             eng::CallFunc::create(this, &EffHarvestFly::callBack1, this)));
}

void EffHarvestFly::callBack1(eng::Node* node, void* data) {
    if (node) creatEffFly(node, data);
}

eng::Point EffHarvestFly::moveToTopLayer(eng::Node* node) {
    const eng::Point at = node->getPosition();
    // The parent may hold the last reference, so the node is retained across the move and
    // autorelease() balances that later. Removing it without cleanup keeps its actions, one of
    // which is running right now.
    node->retain();
    node->removeFromParentAndCleanup(false);
    if (eng::Node* top = layerOf(3)) top->addChild(node);
    node->setPosition(at);
    node->autorelease();
    return at;
}

void EffHarvestFly::creatEffFly(eng::Node* node, void* data) {
    if (!node || !data) return;
    const eng::Point S = moveToTopLayer(node);
    // Must come before the sequence below, which reads finish_ when it is built.
    const eng::Point D = getDesPosByType(kind_);
    // The control point lies three quarters of the way across but only a quarter of the way up:
    // from (0, 0) to (400, 200) it is (300, 50). The path thus runs mostly sideways first and then
    // bends towards the target.
    const eng::Point C(S.x + (D.x - S.x) * 3 / 4, S.y + (D.y - S.y) / 4);
    node->runAction(
        eng::Sequence::create(eng::Ease::sineIn(eng::BezierTo::create(1.15f, eng::BezierConfig{S, C, D})),
                              eng::CallFunc::create(this, finish_, this)));
}

// Common end of all flights. iconEffect matters only for gold and exp; the other kinds ignore it.
// The order at the end counts: the node goes first, then the manager and the listener are told,
// and finished() comes last.
void EffHarvestFly::arrive(eng::Node* node, const char* sound, bool iconEffect) {
    if (!node) return;
    // The node is taken off the scene inside its own action: keep it alive to the end of the frame.
    node->retain();
    if (sound) CSound::shared()->playEffectById(sound, false);
    node->setVisible(false);
    GUIExpInfo* exp = expInfo();
    GUIGoldInfo* gold = goldInfo();
    switch (kind_) {
        case kExp:
            if (exp && iconEffect) exp->playEffIconExpHarvest();
            break;
        case kGold:
            if (gold && iconEffect) gold->playEffIconGold();
            break;
        case kSilo:
            if (exp) exp->updateTextSilo(count_);
            break;
        case kWare:
            if (exp) exp->updateTextWare(count_);
            break;
        case kRuby:
            if (gold) gold->playEffIconGem();
            break;
        case kTicket:
            if (gold) gold->playEffIconTicket();
            break;
        case kAnimalTicket:
            if (gold) gold->playEffIconAnimalTicket();
            break;
        case kFeedLeft:
            if (guiMgr && guiMgr->feedVereDaz) guiMgr->feedVereDaz->refresh();
            break;
        // Kinds without a case here, such as keys, decorations and friendly points, have no HUD
        // update and only play their sound.
        default:
            break;
    }
    node->stopAllActions();
    node->removeAllChildren();
    node->removeFromParent();
    node->autorelease();
    // Cleared before anyone outside is told, so an abandon() called from there finds no node to
    // remove a second time.
    sprite_ = nullptr;
    held_.reset();
    if (effMgr) effMgr->landed(this);
    if (EffectListener* told = listener) {
        // Detached before the call, so the listener is told once even if its handler reaches this
        // object again.
        listener = nullptr;
        told->onListenerEvent();
    }
    // Nothing may follow this call, since the object may be gone when it returns.
    finished(kind_);
}

// Gives up one reference to this object. Subclasses override it to hand the object on instead, as
// EffDropSupFlyMineMap does for the effect manager.
void EffHarvestFly::finished(int) {
    release();
}

void EffHarvestFly::callBackFinishHarvestWare(eng::Node* node, void*) {
    arrive(node, nullptr, true);
}

void EffHarvestFly::callBackFinishHarvestSilo(eng::Node* node, void*) {
    arrive(node, nullptr, true);
}

void EffHarvestFly::callBackFinishHarvestStation(eng::Node* node, void*) {
    arrive(node, nullptr, true);
}

// bubblesIcon() lets a subclass suppress the icon's reaction; the small extra pieces of a drop do
// so, and the icon is not set off again by each of them.
void EffHarvestFly::callBackFinishHarvestGold(eng::Node* node, void*) {
    arrive(node, "func_gold", bubblesIcon(kGold));
}

void EffHarvestFly::callBackFinishHarvestExp(eng::Node* node, void*) {
    arrive(node, "func_exp", bubblesIcon(kExp));
}

void EffHarvestFly::callBackFinishHarvestKey(eng::Node* node, void*) {
    arrive(node, "func_exp", true);
}

void EffHarvestFly::callBackFinishHarvestVereDaz(eng::Node* node, void*) {
    arrive(node, "func_exp", true);
}

void EffHarvestFly::callBackFinishHarvestFriendlyPoint(eng::Node* node, void*) {
    arrive(node, "func_exp", true);
}

void EffHarvestFly::callBackFinishHarvestGem(eng::Node* node, void*) {
    arrive(node, "func_gold", true);
}

void EffHarvestFly::callBackFinishHarvestTicket(eng::Node* node, void*) {
    arrive(node, "func_gold", true);
}

void EffHarvestFly::callBackFinishHarvestAnimalTicket(eng::Node* node, void*) {
    arrive(node, "func_gold", true);
}

// With the kind kDeco, arrive() finds no case for the shop button, so the landing is marked by the
// sound alone.
void EffHarvestFly::callBackFinishHarvestStoreShop(eng::Node* node, void*) {
    arrive(node, "func_gold", true);
}
