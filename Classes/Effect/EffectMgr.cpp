/*
 * Starts the game's visual effects and looks after those that outlive the call. Reward flights and
 * mine drops are built at once but wait in queues until updateTime() starts them; they then stay
 * in inFlight_ until landed() takes them out, and the destructor abandons whatever is left.
 * Circles and water touches come from pools in which a hidden animation is a free one, and
 * onAnimationListen() hides them again when they report back. Texts, bursts and used items are
 * handed to the scene and not tracked here.
 */
#include "Effect/EffectMgr.h"

#include <algorithm>
#include <utility>

#include "Animation/FlashAnimationMgr.h"
#include "CSound.h"
#include "Effect/EffDropSupFlyMineMap.h"
#include "Effect/EffHarvestFly.h"
#include "Effect/EffTextFly.h"
#include "Effect/EffTextRun.h"
#include "Effect/EffUseItem.h"
#include "Effect/EffUseItemList.h"
#include "Effect/EffectDropMineMap.h"
#include "Effect/EffectStoreItem.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/Honey/EffAniSmokeMgr.h"
#include "Game/Hud/GUIMain.h"
#include "Game/MapLayer.h"
#include "Game/Model.h"
#include "Gui/GUIMgr.h"
#include "LayerMgr.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/ConfigBuild.h"
#include "Utility/ScreenUtils.h"
#include "Utility/Utility.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/sprite/ParticleSystem.h"
#include "engine/sprite/PlistValue.h"

EffectMgr* effMgr = nullptr;
// The screen point of the model that last gave a harvest, overwritten by each addEffHarvest() call
// for a model.
eng::Point posScreen;

namespace {

// Gives null without a layer manager, so callers test the result before adding to it.
eng::Node* layerOf(int index) {
    return layerMgr ? layerMgr->getLayerByIndex(index) : nullptr;
}

MapLayer* mapLayer() {
    return game && game->world ? game->world->getMapLayer() : nullptr;
}

// Shares its signature with makeGuiAnimation(), so that acquire() can take either one as its
// maker.
QELAnimation* makeMapAnimation(const char* name) {
    return animationMgr ? animationMgr->createAnimationA(name, true) : nullptr;
}

QELAnimation* makeGuiAnimation(const char* name) {
    return animationMgr ? animationMgr->createGuiAnimation(name, true) : nullptr;
}

}  // namespace

namespace {

// Ends each flight not yet arrived and drops the reference the list held.
template <class Flight>
void endAll(std::vector<Flight*>& flights) {
    // The list is emptied before the walk, so anything abandon() sets off, such as a call to
    // landed(), cannot change the vector being walked.
    std::vector<Flight*> taken;
    taken.swap(flights);
    for (Flight* flight : taken) {
        flight->abandon();
        flight->release();
    }
}

}  // namespace

// Flights queued or in the air at the end of the session (the scene may have gone first) never
// arrive: the manager ends them. Arrived drop pieces wait in the release list.
EffectMgr::~EffectMgr() {
    delete smokeMgr_;
    endAll(inFlight_);
    endAll(flyQueue_);
    endAll(dropQueue_);
    endAll(pieceQueue_);
    for (EffDropSupFlyMineMap* piece : releaseList_)
        if (piece) piece->release();
}

void EffectMgr::playEffSmokeHoney(eng::Node* node, const eng::Point& point) {
    if (!smokeMgr_) smokeMgr_ = new EffAniSmokeMgr();
    smokeMgr_->playEffSmoke(node, point);
}

// Visibility is the sole mark of a free entry. Hiding a pooled animation for another reason would
// offer it for reuse.
QELAnimation* EffectMgr::firstHidden(const std::vector<QELAnimation*>& pool) {
    for (QELAnimation* node : pool) {
        if (!node->isVisible()) return node;
    }
    return nullptr;
}

// Reuses a hidden animation or makes one more, so a pool grows to the largest number shown at the
// same time: a third tap while two ripples still play adds a third. A reused animation keeps its
// old parent, because the parent argument matters just for a new one.
QELAnimation* EffectMgr::acquire(std::vector<QELAnimation*>& pool, QELAnimation* (*make)(const char*),
                                 const char* name, eng::Node* parent) {
    QELAnimation* node = firstHidden(pool);
    if (!node) {
        node = make(name);
        if (!node) return nullptr;
        if (parent) parent->addChild(node);
        // The listener is what later hides the animation and so frees it; it is set once and stays
        // through every reuse.
        node->setAnimationListener(this);
        pool.push_back(node);
    }
    // Marks the entry as taken, so the next search passes over it.
    node->setVisible(true);
    return node;
}

void EffectMgr::onAnimationListen(QELAnimation* node) {
    if (!node || !node->getArmature()) return;
    const std::string name = node->getArmature()->name;
    // These names must match the ones passed to acquire(). A pooled animation with a name not
    // listed here would stay visible, never be reused, and make its pool grow with every play.
    if (name == "eff_particle_circle" || name == "eff_touch_water" || name == "eff_fish_touch_water") {
        node->setVisible(false);
    }
}

void EffectMgr::addEffText(const eng::Point& point, const std::string& text, int layer) {
    EffTextFly().creatEff(point, text, layer);
}

void EffectMgr::addEffTextFeedVereDaz(const eng::Point& point, const std::string& text, int unused) {
    EffTextFly().creatEffFeedVereDaz(point, text, unused);
}

void EffectMgr::addEffTextMissVereDaz(const eng::Point& point, const std::string& text, int unused) {
    EffTextFly().creatEffMissVereDaz(point, text, unused);
}

// Builds the flight now and leaves its start to the next updateTime(). The queue takes over the
// reference from new. The icon goes to layer 1 whatever the last argument says.
void EffectMgr::addEffHarvest(const eng::Point& point, const std::string& itemId, int count, float delay,
                              EffectListener* listener, int) {
    auto* fly = new EffHarvestFly();
    // Delay and listener are set before the flight is built and queued, so they are in place
    // whenever it starts.
    fly->delay = delay;
    fly->listener = listener;
    fly->creatEff(point, itemId, count, 1);
    flyQueue_.push_back(fly);
}

void EffectMgr::addEffHarvest(Model* model, const std::string& itemId, int count, float delay,
                              EffectListener* listener, int unused) {
    MapLayer* map = mapLayer();
    if (!model || !map) return;
    // The flight is placed in screen coordinates, while the model's position belongs to the map.
    posScreen = map->locationToScreen(model->getPosition());
    addEffHarvest(posScreen, itemId, count, delay, listener, unused);
}

void EffectMgr::addEffHarvestVereDaz(const eng::Point& point, const std::string& itemId, int count,
                                     float delay, EffectListener* listener, int) {
    auto* fly = new EffHarvestFly();
    fly->delay = delay;
    fly->listener = listener;
    fly->creatEffVereDaz(point, itemId, count, 1);
    flyQueue_.push_back(fly);
}

void EffectMgr::addEffHarvestVereDaz2(const eng::Point& point, const std::string& itemId, int count,
                                      float delay, EffectListener* listener, int) {
    auto* fly = new EffHarvestFly();
    fly->delay = delay;
    fly->listener = listener;
    fly->creatEffVereDaz2(point, itemId, count, 1);
    flyQueue_.push_back(fly);
}

void EffectMgr::addEffDropMineMap(const eng::Point& point, const std::string& itemId, int count, float delay,
                                  EffectListener* listener, int) {
    // Gold and exp come as a shower of pieces followed by the drop itself; other items fall as a
    // single drop.
    if (itemId == "gold" || itemId == "exp") {
        addEffDropMineMapGoldExp(point, itemId, count, delay, listener);
        return;
    }
    auto* drop = new EffectDropMineMap();
    drop->delay = delay;
    drop->listener = listener;
    drop->creatEff(point, itemId, count, 1);
    dropQueue_.push_back(drop);
}

void EffectMgr::addEffDropMineMapGoldExp(const eng::Point& point, const std::string& itemId, int count,
                                         float delay, EffectListener* listener) {
    auto* drop = new EffectDropMineMap();
    // The pieces start 0.15 seconds apart, at 0 to 1.05 seconds after the delay, and the main drop
    // follows at 1.2, one step behind the last piece. Changing the number of pieces means changing
    // the 8 here and in the loop together.
    drop->delay = 8 * 0.15f + delay;
    drop->listener = listener;
    drop->creatEff(point, itemId, count, 1);
    dropQueue_.push_back(drop);
    for (int i = 0; i < 8; ++i) {
        auto* piece = new EffDropSupFlyMineMap();
        piece->delay = i * 0.15f + delay;
        piece->listener = listener;
        // Set before creatEff(), so the index is already known while the piece is being built.
        piece->pieceIndex = i;
        piece->creatEff(point, itemId, count, 1);
        pieceQueue_.push_back(piece);
    }
}

void EffectMgr::addEffUseItem(const eng::Point& point, const std::string& itemId, int count, float delay,
                              int layer) {
    EffUseItem().creatEff(point, itemId, count, delay, layer);
}

void EffectMgr::addEffUseItem(const eng::Point& point, const std::map<std::string, int>& items,
                              EffectListener* listener, int layer) {
    // Held here while it starts; from then on its running icon holds it.
    eng::RefPtr<EffUseItemList>::adopt(new EffUseItemList())->createEff(point, items, listener, layer);
}

void EffectMgr::playCollectEffect(const eng::Point& mapPoint) {
    playEffParticleCircleInGame(mapPoint);
}

// Makes a particle burst that leaves its parent by itself when done, so callers add it and forget
// it. Gives null when no system could be created from the plist.
eng::ParticleSystem* EffectMgr::createBurst(const char* plist) {
    eng::ParticleSystem* burst = eng::ParticleSystem::create(ScreenUtils::fileFull(plist));
    if (!burst) return nullptr;
    burst->setAutoRemoveOnFinish(true);
    burst->setBlendAdditive(false);
    return burst;
}

void EffectMgr::addEffBuildFinish(const eng::Point& mapPoint) {
    MapLayer* map = mapLayer();
    if (!map) return;
    for (const char* plist :
         {"particles/build_finish.plist", "particles/build_finish2.plist", "particles/build_finish3.plist"}) {
        eng::ParticleSystem* burst = createBurst(plist);
        // One failed burst is skipped and the others still play.
        if (!burst) continue;
        burst->setPosition(mapPoint);
        map->addChild(burst, 100000);
    }
}

void EffectMgr::playBonusOrderEffect(const eng::Point& point) {
    playEffParticleCircleInGui(point, 3);
}

void EffectMgr::playEffTicketShow(const eng::Point& point, int layer) {
    playEffParticleCircleInGui(point, layer);
}

void EffectMgr::playEffParticleCircleInGui(const eng::Point& point, int layer) {
    eng::Node* parent = layerOf(layer);
    // This finds the same entry that acquire() will pick below, since nothing in between changes
    // visibility. The move is needed because acquire() leaves a reused animation under its old
    // parent, which may be another layer than the one asked for now.
    QELAnimation* reused = firstHidden(guiCirclePool_);
    if (reused && parent && reused->getParent() != parent) {
        // The old parent may hold the last reference, so one is kept across the move until the new
        // parent has its own. Passing false leaves the animation's running state alone.
        reused->retain();
        reused->removeFromParentAndCleanup(false);
        parent->addChild(reused);
        reused->release();
    }
    QELAnimation* node = acquire(guiCirclePool_, makeGuiAnimation, "eff_particle_circle", parent);
    if (!node) return;
    node->play("1", -1, -1, -1);
    node->setAnchorPoint(eng::Point(-0.5f, 0.5f));
    node->setPosition(point);
}

void EffectMgr::playEffParticleCircleInGame(const eng::Point& mapPoint) {
    // Must be asked before acquire(), which makes the entry visible and so hides whether it was
    // new. The anchor then needs setting just once per animation.
    const bool fresh = firstHidden(mapCirclePool_) == nullptr;
    QELAnimation* node = acquire(mapCirclePool_, makeGuiAnimation, "eff_particle_circle", mapLayer());
    if (!node) return;
    if (fresh) node->setAnchorPoint(eng::Point(1, 0.5f));
    node->play("1", -1, -1, -1);
    node->setPosition(mapPoint);
}

eng::ParticleSystem* EffectMgr::addEffRain() {
    eng::Node* ground = layerOf(0);
    if (!ground) return nullptr;
    auto real = [](double v) { return eng::PlistValue::real(v); };
    // Starts from the engine's rain settings and replaces the values below before the system is
    // created from them.
    eng::PlistValue::Dict rain = eng::ParticleSystem::rainSettings("particles/raindrop.png", 400);
    rain["startParticleSize"] = real(10);
    rain["startParticleSizeVariance"] = real(5);
    rain["finishParticleSize"] = real(5);
    rain["finishParticleSizeVariance"] = real(0);
    rain["speed"] = real(200);
    rain["speedVariance"] = real(100);
    rain["gravityx"] = real(-20);
    rain["gravityy"] = real(-70);
    rain["particleLifespan"] = real(20);
    rain["particleLifespanVariance"] = real(2);
    rain["emissionRate"] = real(100);
    // A negative duration is this particle format's usual sign for endless emission, so the rain
    // lasts until the caller takes the returned system away.
    rain["duration"] = real(-1);
    eng::ParticleSystem* drops =
        eng::ParticleSystem::createWithDictionary(eng::PlistValue::dict(std::move(rain)));
    if (!drops) return nullptr;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // The emitter sits at the middle of the screen's top edge.
    drops->setPosition(eng::Point(visible.width / 2, visible.height));
    ground->addChild(drops, 100000);
    return drops;
}

void EffectMgr::playEffTxtComingSoon(Model* model) {
    MapLayer* map = mapLayer();
    if (!model || !map) return;
    // Placed one tile back on both axes: a model at tile (5, 7) gets its text at (4, 6), which is
    // then converted to screen coordinates for layer 0.
    const eng::Point tile = model->getPosLogic() - eng::Point(1, 1);
    addEffText(map->logicToScreen(tile), CCLocalizedString("text_tuan_loc_coming_soon", ""), 0);
}

// The result depends on the language build alone and does not tell whether a text was really
// shown.
bool EffectMgr::platEffComingSoonSea(Model* model) {
    if (ConfigBuild::LANGUAGE_VERSION == 0) return false;
    playEffTxtComingSoon(model);
    return true;
}

void EffectMgr::playEffWaterTouch(const eng::Point& mapPoint) {
    // Up to 9 gives a plain ripple and anything above a fish, whose animation depends on parity:
    // 14 plays "1" and 15 plays "2". Without utility the value is 0, hence a ripple.
    const int r = utility ? utility->randomBetween(0, 20) : 0;
    QELAnimation* node = nullptr;
    if (r <= 9) {
        node = acquire(ripplePool_, makeMapAnimation, "eff_touch_water", mapLayer());
        if (node) node->play("1", -1, -1, -1);
    } else {
        // Looked up before acquire() takes the entry; the half scale is set on a new fish and kept
        // through reuse.
        const bool fresh = firstHidden(fishPool_) == nullptr;
        node = acquire(fishPool_, makeMapAnimation, "eff_fish_touch_water", mapLayer());
        if (node && fresh) node->setScale(0.5f);
        if (node) node->play(r % 2 == 0 ? "1" : "2", -1, -1, -1);
    }
    if (node) node->setPosition(mapPoint);
}

// Shows the node on layer 3 at the point and sends it to the shop button, or to the default point
// when there is no HUD. When the movement is over, finishEffectStore() detaches the node.
void EffectMgr::playEffectStoreItem(const eng::Point& point, eng::Node* node) {
    eng::Node* top = layerOf(3);
    if (!node || !top) return;
    top->addChild(node);
    node->setPosition(point);
    const eng::Point shop =
        guiMgr && guiMgr->mainHud ? guiMgr->mainHud->getPositionOfButtonShop() : eng::Point();
    EffectStoreItem::play(node, point, shop,
                          eng::CallFunc::create(this, &EffectMgr::finishEffectStore, nullptr));
}

void EffectMgr::playEffectStoreItem(Model* model, eng::Node* node) {
    MapLayer* map = mapLayer();
    if (!model || !map) return;
    const eng::Size area = model->getArea();
    // Half the model's area, converted from tiles to map units, leads from its position to its
    // middle: an area of 4 by 2 gives the tile offset (2, 1).
    const eng::Point centre = map->TileToPoint(eng::Point(area.width / 2, area.height / 2));
    const eng::Point at = model->getPosition() + centre;
    if (eng::ParticleSystem* burst = createBurst("particles/collect.plist")) {
        burst->setPosition(at);
        map->addChild(burst, 100000);
    }
    // The burst belongs to the map, but the flying node goes on a screen layer, hence the
    // conversion.
    playEffectStoreItem(map->locationToScreen(at), node);
}

void EffectMgr::playEffectSelect(Model* model) {
    GameWorld* world = GameWorld::current();
    if (!model || !world || !world->getMapLayer()) return;
    using eng::Ease;
    // The hop is built around the model's tile position and uses absolute targets, so it ends
    // exactly on the tile even if the model was off it when selected.
    const eng::Point p = world->getMapLayer()->logicToLocation(model->getPosLogic());
    const float u = ScreenUtils::share()->textureRatio() * 10;
    auto move = [](float duration, float x, float y) {
        return eng::MoveTo::create(duration, eng::Point(x, y));
    };
    // With u = 10 the model dips 5, jumps to 30 above, lands, hops to 10 and lands again, in 0.867
    // seconds after the short wait.
    model->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.1f), Ease::easeIn(move(0.135f, p.x, p.y - 0.5f * u), 1),
        Ease::easeOut(move(0.171f, p.x, p.y + 3 * u), 1), Ease::easeInOut(move(0.154f, p.x, p.y), 1),
        Ease::easeInOut(move(0.153f, p.x, p.y + u), 1), Ease::easeInOut(move(0.254f, p.x, p.y), 1)));
    auto scale = [](float x, float y) { return eng::ScaleTo::create(0.164f, x, y); };
    // Runs beside the hop as a second action with the same wait. Its four steps take 0.656
    // seconds, so the squash is over, back at scale 1, before the last landing.
    model->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), Ease::easeIn(scale(1.05f, 0.95f), 1),
                                           Ease::easeOut(scale(0.95f, 1.05f), 1),
                                           Ease::easeInOut(scale(1, 0.95f), 1),
                                           Ease::easeInOut(scale(1, 1), 1)));
}

void EffectMgr::finishEffectStore(eng::Node* node, void*) {
    // Detached without cleanup, so the node's own state is left as it is for whoever still holds
    // it.
    if (node) node->removeFromParentAndCleanup(false);
    CSound::shared()->playEffectById("func_click_button", false);
}

// There is one running text for the whole manager: a second call replaces the words in the
// existing band, and both callers get the same object. The point is ignored; the band goes to half
// the width and three quarters of the height.
EffTextRun* EffectMgr::createRectTextRun(const std::string& text, const eng::Point&) {
    if (textRun_) {
        textRun_->setText(text);
    } else {
        textRun_ = new EffTextRun();
        textRun_->initEff(text);
    }
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    textRun_->setPos(eng::Point(visible.width / 2, visible.height * 3 / 4));
    return textRun_;
}

// Not pooled: every call makes a new animation and sets no listener on it. The caller gets it
// back, without a parent if the layer does not exist.
QELAnimation* EffectMgr::playEffFirework(const eng::Point& point, int layer) {
    QELAnimation* node = makeMapAnimation("eff_firework");
    if (!node) return nullptr;
    node->play("run", -1, -1, 2);
    node->setPosition(point);
    if (eng::Node* parent = layerOf(layer)) parent->addChild(node);
    return node;
}

void EffectMgr::start(EffHarvestFly* flight) {
    // Listed before it starts, so a flight that reported landed() from within startEff() would
    // still be found and removed.
    inFlight_.push_back(flight);
    flight->startEff();
}

// Just forgets the flight and releases nothing. It has to run before the flight is destroyed, or
// the destructor would later call abandon() on a dangling pointer. A flight not in the list
// changes nothing.
void EffectMgr::landed(EffHarvestFly* flight) {
    inFlight_.erase(std::remove(inFlight_.begin(), inFlight_.end(), flight), inFlight_.end());
}

void EffectMgr::updateTime(float) {
    // Take the queues first: starting an effect may queue another.
    std::vector<EffHarvestFly*> flies;
    // Whatever is queued during these starts lands in the now empty member queue and waits for the
    // next update.
    flies.swap(flyQueue_);
    for (EffHarvestFly* fly : flies) start(fly);
    std::vector<EffectDropMineMap*> drops;
    drops.swap(dropQueue_);
    for (EffectDropMineMap* drop : drops) start(drop);
    std::vector<EffDropSupFlyMineMap*> pieces;
    pieces.swap(pieceQueue_);
    for (EffDropSupFlyMineMap* piece : pieces) start(piece);
    // Finished pieces are let go here and not at their arrival, so a piece is not destroyed in the
    // middle of its own callback. The swap lets more pieces be added during the releases without
    // disturbing the loop.
    std::vector<EffDropSupFlyMineMap*> released;
    released.swap(releaseList_);
    for (EffDropSupFlyMineMap* piece : released) {
        if (piece) piece->release();
    }
}
