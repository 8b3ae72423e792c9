#pragma once
// A reward flight: the item's icon appears where it was earned, fades in after a delay and flies to
// the HUD counter of its kind, which reacts on arrival; then the flight removes itself.
#include <string>

#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Node.h"

class EffectListener;

class EffHarvestFly : public eng::Ref {
  public:
    using FinishCallback = void (EffHarvestFly::*)(eng::Node*, void*);

    // Destination kinds.
    enum Kind {
        kExp = 1,
        kGold,
        kSilo,
        kWare,
        kRuby,
        kTicket,
        kDeco,
        kFriendlyPoint,
        kAnimalTicket,
        kKey,
        kFeedLeft,
        kFeedRight,
        kStation
    };

    EffHarvestFly() = default;
    ~EffHarvestFly() override;

    void creatEff(const eng::Point& point, const std::string& itemId, int count, int layer);
    void creatEffVereDaz(const eng::Point& point, const std::string& itemId, int count, int layer);
    void creatEffVereDaz2(const eng::Point& point, const std::string& itemId, int count, int layer);
    void startEff();
    // Ends a flight not yet arrived (queued or in the air) when its manager goes: its icon stops and
    // leaves the screen and no callback of it comes any more.
    void abandon();
    void creatEffFaceIn();
    void callBack1(eng::Node* node, void* data);
    virtual void creatEffFly(eng::Node* node, void* data);

    std::string getNameIcon();
    eng::Point getDesPosByType(int kind);
    void visibleStorage(int kind);
    FinishCallback getFunCallBackFinish() const { return finish_; }

    void callBackFinishHarvestWare(eng::Node* node, void* data);
    void callBackFinishHarvestSilo(eng::Node* node, void* data);
    void callBackFinishHarvestStation(eng::Node* node, void* data);
    void callBackFinishHarvestGold(eng::Node* node, void* data);
    void callBackFinishHarvestExp(eng::Node* node, void* data);
    void callBackFinishHarvestKey(eng::Node* node, void* data);
    void callBackFinishHarvestVereDaz(eng::Node* node, void* data);
    void callBackFinishHarvestFriendlyPoint(eng::Node* node, void* data);
    void callBackFinishHarvestGem(eng::Node* node, void* data);
    void callBackFinishHarvestTicket(eng::Node* node, void* data);
    void callBackFinishHarvestAnimalTicket(eng::Node* node, void* data);
    void callBackFinishHarvestStoreShop(eng::Node* node, void* data);

    eng::Node* getSprite() const { return sprite_; }
    int getKind() const { return kind_; }

    float delay = 0;
    EffectListener* listener = nullptr;

  protected:
    // The icon sprite, or a bare node of its place when the picture is missing, so that the flight
    // still arrives and tells its listener.
    void buildSprite(const std::string& icon, const eng::Point& point, int layer, float scale, bool label);
    // Moves the node onto layer 3 at the same point; returns that point.
    eng::Point moveToTopLayer(eng::Node* node);
    // The common end of every arrival: the sound (may be null), the counter's reaction, the listener.
    void arrive(eng::Node* node, const char* sound, bool iconEffect);
    virtual float faceInTime() const { return 0.15f; }
    virtual bool usesStationKind() const { return true; }
    // A flight deletes itself; drop pieces of the counters are released by the manager instead.
    virtual void finished(int kind);
    // Gold and exp pieces only sound; everything else also bubbles its HUD icon.
    virtual bool bubblesIcon(int kind) const { return true; }

    eng::Node* sprite_ = nullptr;
    // The icon, kept from its making to the arrival, so that an abandoned flight can still stop it
    // after the scene went.
    eng::RefPtr<eng::Node> held_;
    FinishCallback finish_ = nullptr;
    std::string itemId_;
    int count_ = 0;
    int kind_ = 0;
};
