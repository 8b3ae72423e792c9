#pragma once
// The one factory of the game's short visual effects: reward flights, spent items, floating texts,
// splash and circle animations. Features call one operation; the effect runs and removes itself.
#include <map>
#include <string>
#include <vector>

#include "Libs/QELAnimation/AnimationListener.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace eng {
class Node;
class ParticleSystem;
}  // namespace eng

class EffAniSmokeMgr;
class EffDropSupFlyMineMap;
class EffHarvestFly;
class EffTextRun;
class EffectDropMineMap;
class EffectListener;
class Model;

// The last screen point of a reward flight started from a model; nothing reads it.
extern eng::Point posScreen;

class EffectMgr : public eng::Ref, public AnimationListener {
  public:
    EffectMgr() = default;
    ~EffectMgr() override;

    void addEffText(const eng::Point& point, const std::string& text, int layer);
    // A honey-smoke puff on the node at the point (in the node's coordinates).
    void playEffSmokeHoney(eng::Node* node, const eng::Point& point);
    void addEffTextFeedVereDaz(const eng::Point& point, const std::string& text, int unused);
    void addEffTextMissVereDaz(const eng::Point& point, const std::string& text, int unused);
    // From the model's place on the map, converted to the screen (the point is kept in posScreen).
    void addEffHarvest(Model* model, const std::string& itemId, int count, float delay,
                       EffectListener* listener, int unused);
    void addEffHarvest(const eng::Point& point, const std::string& itemId, int count, float delay,
                       EffectListener* listener, int unused);
    void addEffHarvestVereDaz(const eng::Point& point, const std::string& itemId, int count, float delay,
                              EffectListener* listener, int unused);
    void addEffHarvestVereDaz2(const eng::Point& point, const std::string& itemId, int count, float delay,
                               EffectListener* listener, int unused);
    void addEffDropMineMap(const eng::Point& point, const std::string& itemId, int count, float delay,
                           EffectListener* listener, int unused);
    void addEffDropMineMapGoldExp(const eng::Point& point, const std::string& itemId, int count, float delay,
                                  EffectListener* listener);
    void addEffUseItem(const eng::Point& point, const std::string& itemId, int count, float delay, int layer);
    void addEffUseItem(const eng::Point& point, const std::map<std::string, int>& items,
                       EffectListener* listener, int layer);
    void playCollectEffect(const eng::Point& mapPoint);
    // The three build-finished bursts at a map point, above the map objects.
    void addEffBuildFinish(const eng::Point& mapPoint);
    // A particle burst of a package file that removes itself when done, blended normally; none when the
    // file cannot be read.
    static eng::ParticleSystem* createBurst(const char* plist);
    void playBonusOrderEffect(const eng::Point& point);
    void playEffTicketShow(const eng::Point& point, int layer);
    void playEffParticleCircleInGui(const eng::Point& point, int layer);
    void playEffParticleCircleInGame(const eng::Point& mapPoint);
    void playEffectStoreItem(const eng::Point& point, eng::Node* node);
    // Collect particles at the model's footprint centre, then the node flies from there to the shop.
    void playEffectStoreItem(Model* model, eng::Node* node);
    // The squash and bounce of a tapped map object on its tile.
    void playEffectSelect(Model* model);
    void finishEffectStore(eng::Node* node, void* data);
    void playEffWaterTouch(const eng::Point& mapPoint);
    // Endless rain over the whole screen, on layer 0.
    eng::ParticleSystem* addEffRain();
    // The "coming soon" text over a model; the sea form shows it only outside the Vietnamese market
    // and tells whether it did.
    void playEffTxtComingSoon(Model* model);
    bool platEffComingSoonSea(Model* model);
    EffTextRun* createRectTextRun(const std::string& text, const eng::Point& unused);
    QELAnimation* playEffFirework(const eng::Point& point, int layer);
    void updateTime(float dt);

    void onAnimationEvent(int, const char*) override {}
    void onAnimationListen(QELAnimation* node) override;

    QELAnimation* getAniWaterTouchAvailable() const { return firstHidden(ripplePool_); }
    QELAnimation* getAniFishWaterTouchAvailable() const { return firstHidden(fishPool_); }
    QELAnimation* getParticleCircleInGuiAvai() const { return firstHidden(guiCirclePool_); }
    QELAnimation* getParticleCircleInGameAvai() const { return firstHidden(mapCirclePool_); }
    const std::vector<QELAnimation*>& getGuiCirclePool() const { return guiCirclePool_; }
    size_t getQueuedCount() const { return flyQueue_.size() + dropQueue_.size() + pieceQueue_.size(); }
    size_t getReleaseCount() const { return releaseList_.size(); }

    // A started flight has arrived: it is no longer the manager's to end.
    void landed(EffHarvestFly* flight);
    size_t getInFlightCount() const { return inFlight_.size(); }

    // An arrived drop piece of a counter's kind, deleted by the next tick (it arrives inside its own
    // action).
    void releaseDropPiece(EffDropSupFlyMineMap* piece) { releaseList_.push_back(piece); }

  private:
    // Starts a queued flight, which is in the air until it has landed.
    void start(EffHarvestFly* flight);
    static QELAnimation* firstHidden(const std::vector<QELAnimation*>& pool);
    // The first hidden node of the pool, or a new one added to the parent; shown and playing.
    QELAnimation* acquire(std::vector<QELAnimation*>& pool, QELAnimation* (*make)(const char*),
                          const char* name, eng::Node* parent);

    std::vector<EffHarvestFly*> flyQueue_;
    std::vector<EffectDropMineMap*> dropQueue_;
    std::vector<EffDropSupFlyMineMap*> pieceQueue_;
    // Started flights not yet arrived; each still holds its own reference, which the manager drops
    // for those it ends at its destruction.
    std::vector<EffHarvestFly*> inFlight_;
    EffTextRun* textRun_ = nullptr;
    std::vector<QELAnimation*> ripplePool_;
    std::vector<QELAnimation*> guiCirclePool_;
    std::vector<QELAnimation*> mapCirclePool_;
    std::vector<QELAnimation*> fishPool_;
    std::vector<EffDropSupFlyMineMap*> releaseList_;
    // Made on the first puff; owned.
    EffAniSmokeMgr* smokeMgr_ = nullptr;
};

extern EffectMgr* effMgr;
