/*
 * Wraps one picture, a CScaleSprite child, in a node of its own, so that the two can be moved,
 * scaled and animated apart. Size, hit box, opacity and shader come from the picture, and these
 * calls do nothing or give a default while there is none. The bubble and pulse effects scale the
 * node around scaleRoot, its resting scale; the tint, arrow and fade effects run on the picture,
 * which rests at scale 1 and position (0, 0).
 */
#include "Gui/Image.h"

#include "Gui/CScaleSprite.h"
#include "ResMgr/ResMgr.h"
#include "Utility/LabelBM.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/shader/ShaderCache.h"
#include "engine/touch/TouchDispatcher.h"

using namespace eng;

// Autoreleased from birth: create it with new, never on the stack, and give it a parent or a
// retain before the pool is drained.
Image::Image() {
    autorelease();
}

Image::Image(const std::string& frameName) {
    autorelease();
    setSprite(ResMgr::getSprite(frameName.c_str()));
}

// With a null parent the image stays unattached and the caller has to add it in time.
Image::Image(Node* parent, const std::string& frameName, float x, float y) : Image(frameName) {
    if (parent) parent->addChild(this);
    setPos(x, y);
}

// The child list keeps the picture alive; the member only borrows it. An earlier picture is not
// removed here, which is why setImage clears the children first.
void Image::setSprite(CScaleSprite* picture) {
    sprite = picture;
    if (sprite) addChild(sprite);
}

void Image::setPos(float x, float y) {
    setPosition(Point(x, y));
}

void Image::setVisible(bool visible) {
    Node::setVisible(visible);
    if (sprite) sprite->setVisible(visible);
}

// Needs both flags, as the picture can be hidden apart from its node.
bool Image::getVisible() {
    return sprite && sprite->isVisible() && isVisible();
}

// Uses scaleRoot and not the node's present scale, so the size holds still during a bounce. A
// picture 200 wide with scaleRoot 0.5 gives 100.
float Image::getWidth() {
    return sprite ? sprite->getWidth() * scaleRoot : 0.0f;
}

float Image::getHeight() {
    return sprite ? sprite->getHeight() * scaleRoot : 0.0f;
}

// In the node's own space, hence without scaleRoot: converting a touch already undoes the node's
// scale. A 100 by 40 picture at (0, 0) with a centred anchor gives (-50, -20, 100, 40).
Rect Image::rect() {
    if (!sprite) return Rect();
    float w = sprite->getWidth();
    float h = sprite->getHeight();
    Point p = sprite->getPosition();
    Point a = sprite->getAnchorPoint();
    return Rect(p.x - w * a.x, p.y - h * a.y, w, h);
}

// Pure geometry: a hidden or disabled image still reports a hit, so callers test those states
// themselves.
bool Image::containsTouchLocation(Touch* touch) {
    return sprite && rect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

// Drops all children of the node, not just the picture, and the new picture starts without the old
// one's opacity, anchor or shader. replaceTexture keeps the sprite and its settings.
void Image::setImage(const std::string& frameName) {
    removeAllChildren();
    sprite = nullptr;
    setSprite(ResMgr::getSprite(frameName.c_str()));
}

void Image::replaceTexture(const std::string& frameName) {
    if (sprite) sprite->replaceTexture(frameName.c_str());
}

void Image::setFlipX(bool flip) {
    if (sprite) sprite->setFlipX(flip);
}

void Image::setAnchorPointImage(const Point& anchor) {
    if (sprite) sprite->setAnchorPoint(anchor);
}

Point Image::getAnchorPointImage() {
    return sprite ? sprite->getAnchorPoint() : Point(0.5f, 0.5f);
}

void Image::setPositionImage(const Point& position) {
    if (sprite) sprite->setPosition(position);
}

// Expects 0 to 255; the cast would turn 256 into 0.
void Image::setOpacity(int opacity) {
    if (sprite) sprite->setOpacity(static_cast<unsigned char>(opacity));
}

void Image::setNormalOpacity() {
    if (!sprite) return;
    sprite->setScale(1.0f);
    sprite->setOpacity(255);
}

// Labels hang on the picture, so they move and scale with it and are lost when setImage replaces
// it.
void Image::addLabel(LabelBM* label) {
    if (sprite && label) sprite->addChild(label);
}

void Image::removeAllChildrenOfImg() {
    if (sprite) sprite->removeAllChildren();
}

void Image::addEffScaleRoot() {
    setScale(scaleRoot);
}

// Each call replaces the program before it, so the looks do not stack: setLighter(false) on a
// disabled image brings back the normal look while enabled stays false.
void Image::setSpriteShader(const char* key) {
    if (sprite) sprite->setShaderProgram(ShaderCache::getInstance()->getProgram(key));
}

void Image::setEnable(bool enable) {
    if (!enable) {
        setDisable();
        return;
    }
    enabled = true;
    setSpriteShader("kShaderNormal");
}

void Image::setDisable() {
    setSpriteShader("kShaderGrayProgram");
    enabled = false;
}

// Changes the look only and leaves enabled alone. It reaches nested images through direct Image
// children; one below another kind of node is not reached.
void Image::setGrayShader(bool gray) {
    setSpriteShader(gray ? "kShaderGrayProgram" : "kShaderNormal");
    for (Node* child : getChildren()) {
        if (auto* image = dynamic_cast<Image*>(child)) image->setGrayShader(gray);
    }
}

void Image::setLighter(bool lighter) {
    setSpriteShader(lighter ? "kShaderLighter" : "kShaderNormal");
}

void Image::setProjection(bool projection) {
    setSpriteShader(projection ? "kShaderProjection" : "kShaderNormal");
}

// Effects run on both the node and the picture, so both have to be stopped.
void Image::stopAllActions() {
    Node::stopAllActions();
    if (sprite) sprite->stopAllActions();
}

void Image::setVisibleTrue() {
    setVisible(true);
}

// Does nothing for an image without a parent. The removal comes last, as it may drop the final
// reference and destroy this object.
void Image::clear() {
    if (!getParent()) return;
    if (sprite) sprite->stopAllActions();
    onExit();
    removeAllChildren();
    sprite = nullptr;
    removeFromParentAndCleanup(true);
}

// Pair with removeTouch. An image outside a running scene is entered by hand, with Node's own
// version.
void Image::registerTouch() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    if (!isRunning()) Node::onEnter();
}

void Image::removeTouch() {
    Director::getInstance()->getTouchDispatcher()->removeTargetedDelegate(this);
}

// Stays at nine tenths of scaleRoot afterwards; addEffScaleRoot or a bubble brings it back.
void Image::addEffectScaleSmaler() {
    stopAllActions();
    setScale(scaleRoot);
    runAction(ScaleTo::create(0.1f, scaleRoot * 0.9f));
}

// Ends and stays at 1.3225 times scaleRoot.
void Image::addEffectScaleLager() {
    setScale(scaleRoot);
    runAction(ScaleTo::create(0.1f, scaleRoot * 1.15f * 1.15f));
}

void Image::addEffectBubble() {
    stopAllActions();
    setScale(scaleRoot);
    // ScaleTo takes absolute targets, so scaleRoot is multiplied in: with 0.5 the node goes to
    // 0.585 and back to 0.5.
    runAction(Sequence::create({ScaleTo::create(0.1f, scaleRoot * 1.17f), ScaleTo::create(0.1f, scaleRoot)}));
}

// Two pulses of a scale-by and its reverse. The factor is the pulse alone, not multiplied by the
// base scale: the node already rests at scaleRoot, so a factor of root x 1.17 would settle at
// root squared and shrink an image shown below 0.85.
static FiniteTimeAction* twoPulses(float duration, float factor) {
    auto* up = ScaleBy::create(duration, factor);
    // A second object, because an action keeps its own running state and cannot stand twice in one
    // sequence.
    auto* again = ScaleBy::create(duration, factor);
    return Sequence::create({up, up->reverse(), again, again->reverse()});
}

// Two pulses, whatever the name says: four steps of 0.15 seconds, 0.6 in all.
void Image::addEffectBubble3Time() {
    stopAllActions();
    setScale(scaleRoot);
    runAction(twoPulses(0.15f, 1.17f));
}

void Image::addEffectBubbleNotify() {
    stopAllActions();
    setScale(scaleRoot);
    runAction(twoPulses(0.2f, 1.18f));
}

// Each round takes 2.2 seconds and ends at the scale it began with, so the endless loop does not
// drift.
void Image::addEffNotifytint() {
    stopAllActions();
    setScale(scaleRoot);
    runAction(RepeatForever::create(twoPulses(0.55f, 1.15f)));
}

// The turns are relative and add up to zero: 0, -12, 0, 12, 0. The reset first makes upright the
// resting angle.
void Image::addEffectSweep() {
    setRotation(0.0f);
    runAction(Sequence::create({RotateBy::create(0.3f, -12.0f), DelayTime::create(0.1f),
                                RotateBy::create(0.3f, 12.0f), RotateBy::create(0.3f, 12.0f),
                                DelayTime::create(0.1f), RotateBy::create(0.3f, -12.0f)}));
}

void Image::addMoveEffect(float x, float y) {
    stopAllActions();
    runAction(MoveTo::create(0.2f, Point(x, y)));
}

// Waits hidden for 0.1 seconds, jumps by a move of no duration, then shows. Stopping the actions
// during the wait leaves the image hidden.
void Image::addMoveEffectDelay(float x, float y) {
    setVisible(false);
    stopAllActions();
    runAction(Sequence::create({DelayTime::create(0.1f), MoveTo::create(0.0f, Point(x, y)),
                                CallFunc::create([this] { setVisibleTrue(); })}));
}

// Pulses the picture's scale between 0.95 and 1.1; the colour is only reset to white. The node's
// scale is untouched, so scaleRoot plays no part.
void Image::addEffTint() {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setColor(Color3B(255, 255, 255));
    sprite->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.75f, 0.95f), ScaleTo::create(0.75f, 1.1f)})));
}

void Image::removeEffTint() {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setScale(1.0f);
}

// Bobs the picture from (0, 0) up by half the image's height and back in 0.7 seconds: 40 up for a
// height of 80. An offset from setPositionImage is lost.
void Image::addEffArrowVertical() {
    if (!sprite) return;
    sprite->stopAllActions();
    float lift = getHeight() * 0.5f;
    sprite->runAction(
        RepeatForever::create(Sequence::create({Ease::sineOut(MoveTo::create(0.35f, Point(0.0f, lift))),
                                                Ease::sineOut(MoveTo::create(0.35f, Point(0.0f, 0.0f)))})));
}

// The callback gets the picture, not this Image, and is not called if the picture's actions are
// stopped before the fade ends.
void Image::addEffFadeIn(float duration, NodeCallback callback) {
    if (!sprite) return;
    sprite->stopAllActions();
    Node* target = sprite;
    sprite->runAction(Sequence::create({FadeTo::fadeIn(duration), CallFunc::create([target, callback] {
                                            if (callback) callback(target);
                                        })}));
}

void Image::addEffFadeOut(float duration, float delay, NodeCallback callback) {
    if (!sprite) return;
    sprite->stopAllActions();
    Node* target = sprite;
    sprite->runAction(Sequence::create(
        {DelayTime::create(delay), FadeTo::fadeOut(duration), CallFunc::create([target, callback] {
             if (callback) callback(target);
         })}));
}

// Hands data to the callback untouched, so what it points at must live until the fade is over.
void Image::addEffFadeOut2(float duration, float delay, NodeDataCallback callback, void* data) {
    if (!sprite) return;
    sprite->stopAllActions();
    Node* target = sprite;
    sprite->runAction(Sequence::create({FadeTo::fadeOut(duration), CallFunc::create([target, callback, data] {
                                            if (callback) callback(target, data);
                                        })}));
}
