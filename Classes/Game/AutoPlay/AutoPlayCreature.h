#pragma once
// What the UFO and the dog of auto play share: a skeletal animation with a shadow and a quote bubble
// anchored at its "bone_pos" bone, an appearance effect that plays before the creature first shows,
// wandering about the temple house, and being dragged by a finger with the map view following.
// Both move freely over the map layer in map units; their positions and drag tiles never go through
// the map window's placement checks.
#include <string>

#include "Game/Model.h"
#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"

class ZSprite;

class AutoPlayCreature : public Model, public AnimationListener, public ListenerCompleteLoadedAni {
  public:
    // How far a finger must move from where it went down to count as a drag, in points.
    static constexpr float kDragDistance = 40;
    // A creature farther than this many tiles from the temple house heads back to it.
    static constexpr float kTempleRange = 8;

    void onMovingModel(eng::Touch* touch) override;
    bool canMoveByControl() override { return false; }
    void clean() override {}
    void onAnimationEvent(int, const char*) override {}
    void onAnimationListen(QELAnimation* node) override;
    void addEventCompleteLoadAni(QELAnimation* node) override;

    // The appearance effect plays; the creature's own animation shows when it ends.
    void playShow();
    // A new target near the temple house and the movement that goes with it.
    virtual void playFree() = 0;
    // Fills and shows (or hides) the quote bubble now and then.
    virtual void showQuote() = 0;

    QELAnimation* getShowEffect() const { return showEffect; }
    ZSprite* getQuote() const { return quote; }
    const eng::Point& getDirection() const { return direction; }
    bool isDragged() const { return dragged; }
    // Neither moves nor quotes before it has been shown once, nor while its appearance plays.
    bool isAppearing() const;

  protected:
    // Type code and id, the armature playing its first movement (hidden until shown), the shadow and
    // the hidden quote bubble; reads the bubble's bone when the armature is already there.
    void initCreature(int type, const std::string& typeId, const char* armature, const char* firstMovement);
    // The appearance effect node, made on the first show.
    virtual QELAnimation* makeShowEffect() = 0;
    virtual const char* showEffectName() const = 0;
    // The movement once the appearance has ended.
    virtual void playAfterShow() = 0;
    // Whether a finger may drag the creature now.
    virtual bool canDrag() const { return true; }
    // The start of every frame: the model's own update and, once the creature has been shown and
    // while its appearance is not playing, a quote every few seconds. False while it stays still.
    bool tickShown(float dt, float quoteSeconds);

    // A random tile of the map, or the temple house's tile when the creature strayed too far from it;
    // the map location of that tile.
    eng::Point randomTargetNearTemple();
    // Heads for a map location: the unit vector towards it, none when already there.
    void headFor(const eng::Point& location);
    // Shows the bubble above the bubble's bone.
    void placeQuote();
    // Plays a movement of the creature's armature with its own loop setting.
    void playMovement(const std::string& movement);
    // The tap: whether it ended a drag; the flag is cleared for the next touch.
    bool takeDragged();
    bool readBonePos();

    eng::Point direction;
    bool dragged = false;
    QELAnimation* showEffect = nullptr;
    ZSprite* quote = nullptr;
    eng::Point bonePoint;
    float quoteTimer = 0;
};
