/*
 * Connects an armature with the scene. Play, stop, flip and listener requests go to the armature,
 * or wait in fields until loadingDataCallBack brings one. update advances the armature's time;
 * draw lets it hand its quads back through addQuad into one atlas, which is drawn in a single call
 * and then emptied. The camera checks set needUpdate_, which gates drawing and, after a play with
 * a negative duration, advancing too. attachTexture reads armature_, so that must be set first.
 */
#include "Libs/QELAnimation/QELAnimation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Libs/QELAnimation/Animation.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/BaseFactory.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/ListenerCompleteLoadedAni.h"
#include "Libs/QELAnimation/display/TextureRegionMng.h"
#include "Utility/GameConfig.h"
#include "Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/shader/ShaderCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureAtlas.h"
#include "engine/texture/TextureCache.h"

namespace {
constexpr size_t kInitialQuads = 4;
}  // namespace

QELAnimation* QELAnimation::create(const std::string& name) {
    auto* node = new QELAnimation(name);
    // The node joins the autorelease pool before the test below, so a node without an armature is
    // freed by the pool while the caller just gets null.
    node->autorelease();
    return node->armature_ ? node : nullptr;
}

QELAnimation* QELAnimation::create() {
    auto* node = new QELAnimation();
    node->autorelease();
    return node;
}

QELAnimation::QELAnimation() = default;

QELAnimation::QELAnimation(const std::string& name) {
    armature_ = qel::BaseFactory::shared()->createArmature(name, "", false);
    if (!armature_) return;
    attachTexture();
    needUpdate_ = true;
    loadComplete_ = true;
}

QELAnimation::~QELAnimation() {
    releaseAtlas();
}

void QELAnimation::createAtlas() {
    // An existing atlas is kept, so repeated calls cost nothing. Without a texture atlas_ stays
    // null, and draw and addQuad then return early.
    if (atlas_ || !texture_) return;
    atlas_ = eng::TextureAtlas::createWithTexture(texture_, kInitialQuads);
}

void QELAnimation::releaseAtlas() {
    atlas_ = nullptr;
}

void QELAnimation::attachTexture() {
    // A plain atlas picture comes from the texture cache; a scrambled one only the utility can read.
    const std::string& picture = armature_->textureName;
    texture_ = GameConfig::shared()->isEncryptImage() ? Utility::createTexture(picture.c_str())
                                                      : eng::TextureCache::getInstance()->addImage(picture);
    if (texture_) {
        // An atlas list without a size (format 3) takes the picture's own.
        qel::TextureRegionMng* regions = armature_->getRegionMng();
        if (regions && (regions->textureSize.width <= 0 || regions->textureSize.height <= 0)) {
            regions->textureSize = texture_->getContentSizeInPixels();
            armature_->updateTextureRegion();
        }
        createAtlas();
    } else {
        // Without its picture the node is still a node, but draws nothing.
        eng::log("QELAnimation: no atlas picture %s for %s; nothing is drawn", armature_->textureName.c_str(),
                 armature_->name.c_str());
    }
    program_ = eng::ShaderCache::getInstance()->getProgram(eng::ShaderCache::kPositionTextureColorAlphaTest);
}

void QELAnimation::play(const std::string& name, float tweenIn, float duration, int loop) {
    pendingMovement_ = name;
    pendingTweenIn_ = tweenIn;
    pendingLoop_ = loop;
    // Clamped before the cast, since a float beyond int has no defined conversion: -5 gives -1,
    // 2.7 gives 2, and NaN ends as -1. A negative value makes isNeedUpdate follow needUpdate_;
    // with 0 or more the animation advances even while out of view.
    lastDuration_ = static_cast<int>(std::max(-1.0f, std::min(duration, 1e6f)));
    if (armature_) {
        playPending_ = false;
        armature_->getAnimation()->gotoAndPlay(name, tweenIn, duration, loop);
    } else {
        playPending_ = true;
    }
}

void QELAnimation::playRandomLoop(const std::string& name) {
    play(name, -1, -1, -1);
    // lrand48 gives 0..2^31-1, so r lies in 0..2 seconds; r = 1.5 is run as ten steps of 0.15.
    // Nodes started together thus show different moments of the loop. update does nothing without
    // a visible parent, so the node has to be attached and visible before this call for the offset
    // to take effect.
    const float r = 2.0f * static_cast<float>(lrand48()) / 2147483648.0f;
    for (int i = 0; i < 10; ++i) update(r / 10);
}

void QELAnimation::stop() {
    if (armature_) {
        stopPending_ = false;
        armature_->getAnimation()->stop();
    } else {
        stopPending_ = true;
    }
}

std::string QELAnimation::getCurrentAnimationId() const {
    return armature_ ? armature_->getAnimation()->getMovementID() : std::string();
}

bool QELAnimation::hasMovement(const char* name) const {
    // Without an armature the answer is false, even for a movement already waiting in
    // pendingMovement_.
    if (!armature_ || !name) return false;
    const std::vector<std::string> list = armature_->getAnimation()->getMovementList();
    return std::find(list.begin(), list.end(), name) != list.end();
}

void QELAnimation::setFlipX(bool flip) {
    if (armature_) armature_->setFlipX(flip);
    // Kept even when an armature has taken the flip, because loadingDataCallBack applies it to an
    // armature that arrives later.
    flipX_ = flip;
}

void QELAnimation::setFlipY(bool flip) {
    if (armature_) armature_->setFlipY(flip);
    flipY_ = flip;
}

bool QELAnimation::isFlipX() const {
    return armature_ ? armature_->isFlipX() : flipX_;
}

bool QELAnimation::isFlipY() const {
    return armature_ ? armature_->isFlipY() : flipY_;
}

qel::Bone* QELAnimation::getBone(const std::string& name) const {
    return armature_ ? armature_->getBone(name) : nullptr;
}

void QELAnimation::setBoneVisible(const std::string& name, bool visible) {
    if (qel::Bone* bone = getBone(name)) bone->setVisible(visible);
}

void QELAnimation::setAnimationListener(AnimationListener* listener) {
    if (armature_) {
        armature_->getAnimation()->setAnimationListener(listener);
        armature_->getAnimation()->setQELAniListen(this);
    } else {
        // Not owned: the listener must stay alive until loadingDataCallBack passes it on.
        pendingListener_ = listener;
    }
}

// The armature must be in place before the waiting requests are replayed, and stop follows play so
// that a stop requested after a play still takes effect. When the armature cannot be created, all
// requests stay stored and a later call can still serve them.
void QELAnimation::loadingDataCallBack(const std::string& name) {
    std::unique_ptr<qel::Armature> armature = qel::BaseFactory::shared()->createArmature(name, "", false);
    if (!armature) {
        eng::log("Error: loadingDataCallBack: cant load armature %s", name.c_str());
        return;
    }
    initWithArmature(std::move(armature));
    if (playPending_) {
        playPending_ = false;
        if (pendingMovement_.empty()) {
            armature_->getAnimation()->play();
        } else {
            armature_->getAnimation()->gotoAndPlay(pendingMovement_, pendingTweenIn_,
                                                   static_cast<float>(lastDuration_), pendingLoop_);
        }
    }
    if (pendingListener_) {
        armature_->getAnimation()->setAnimationListener(pendingListener_);
        armature_->getAnimation()->setQELAniListen(this);
    }
    if (stopPending_) stop();
    if (flipX_) armature_->setFlipX(true);
    if (flipY_) armature_->setFlipY(true);
    if (loadedListener_) loadedListener_->addEventCompleteLoadAni(this);
    // Set last: during the listener call of a first load, isLoadComplete() still gives false.
    loadComplete_ = true;
}

void QELAnimation::initWithArmature(std::unique_ptr<qel::Armature> armature) {
    blendFunc_ = eng::BlendFunc{eng::BlendFunc::ONE, eng::BlendFunc::ONE_MINUS_SRC_ALPHA};
    // A null argument resets the blend function only; the current armature and its texture stay.
    if (!armature) return;
    armature_ = std::move(armature);
    attachTexture();
    needUpdate_ = true;
}

eng::Rect QELAnimation::getBound() const {
    return armature_ ? armature_->getAnimation()->getBound() : eng::Rect();
}

std::string QELAnimation::describe() const {
    const eng::Rect bound = getBound();
    if (bound.size.width <= 0 || bound.size.height <= 0) return "";
    const eng::Rect drawn = getNodeToWorldTransform().apply(bound);
    // Four %g numbers of at most 13 characters plus 11 fixed ones and the terminator make 64, so
    // the text fits.
    char text[96];
    std::snprintf(text, sizeof text, "drawn=(%g,%g %gx%g)", drawn.origin.x, drawn.origin.y, drawn.size.width,
                  drawn.size.height);
    return text;
}

eng::Point QELAnimation::getTopRight() const {
    const eng::Rect bound = getBound();
    return eng::Point(bound.getMaxX(), bound.getMaxY());
}

bool QELAnimation::isTouch(const eng::Point& point) const {
    if (!armature_) return false;
    // Only the position is subtracted, so the point is expected in the parent's space, and the
    // node's own scale and rotation play no part. For a node at (100, 50), the point (120, 80)
    // becomes (20, 30). The bound then rejects far points before the bones are asked one by one.
    const eng::Point p = point - getPosition();
    if (!getBound().containsPoint(p)) return false;
    for (qel::Bone* bone : armature_->getBones()) {
        if (bone->isTouch(p.x, p.y)) return true;
    }
    return false;
}

bool QELAnimation::isTouchBone(const char* name, const eng::Point& point) const {
    // A null or unknown name leaves bone null, which the result below turns into false.
    qel::Bone* bone = name ? getBone(name) : nullptr;
    const eng::Point p = point - getPosition();
    return bone && bone->isVisible() && bone->isTouch(p.x, p.y);
}

bool QELAnimation::checkInCameraViewInParent(const eng::Point* base, const eng::Rect* view) {
    if (!armature_ || !view) return false;
    const eng::Rect bound = getBound();
    const eng::Point origin = (base ? *base : eng::Point()) + getPosition();
    const float minX = origin.x + bound.getMinX(), minY = origin.y + bound.getMinY();
    const float maxX = origin.x + bound.getMaxX(), maxY = origin.y + bound.getMaxY();
    // Strict comparisons count a touching edge as in view: maxX = 0 against a view starting at 0
    // is not outside. Unlike checkInCameraView, this leaves the atlas alone and changes only
    // needUpdate_.
    const bool outside =
        maxX < view->getMinX() || maxY < view->getMinY() || minX > view->getMaxX() || minY > view->getMaxY();
    needUpdate_ = !outside;
    return needUpdate_;
}

bool QELAnimation::checkInCameraView() {
    if (!armature_) return false;
    const eng::Rect bound = getBound();
    const eng::Point lo = convertToWorldSpace(eng::Point(bound.getMinX(), bound.getMinY()));
    const eng::Point hi = convertToWorldSpace(eng::Point(bound.getMaxX(), bound.getMaxY()));
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    const bool inside = hi.x >= 0 && hi.y >= 0 && lo.x <= visible.width && lo.y <= visible.height;
    if (inside) {
        createAtlas();
        needUpdate_ = true;
    } else {
        // Out of view the quad buffer is given up; createAtlas builds a new one with room for four
        // quads on return. The check must therefore be repeated for the node to show again.
        releaseAtlas();
        needUpdate_ = false;
    }
    return needUpdate_;
}

void QELAnimation::onEnter() {
    eng::ColorNode::onEnter();
    scheduleUpdate();
}

void QELAnimation::onExit() {
    eng::ColorNode::onExit();
    unscheduleUpdate();
}

bool QELAnimation::worthUpdating() const {
    // Looks one level up only: a hidden parent stops updating and drawing, a hidden grandparent is
    // not seen here.
    const eng::Node* parent = getParent();
    return armature_ && parent && parent->isVisible() && isVisible();
}

void QELAnimation::update(float dt) {
    if (worthUpdating() && isNeedUpdate()) armature_->advanceTime(dt);
}

void QELAnimation::draw(eng::Renderer* renderer, const eng::AffineTransform& nodeToWorld) {
    if (!worthUpdating() || !needUpdate_ || !atlas_) return;
    const eng::Color3B& colour = getColor();
    // Colour and opacity become factors, 51 giving 0.2, and must be set before the armature draws
    // with them.
    armature_->redMultiplier = colour.r / 255.0f;
    armature_->greenMultiplier = colour.g / 255.0f;
    armature_->blueMultiplier = colour.b / 255.0f;
    armature_->alphaMultiplier = getOpacity() / 255.0f;
    quadCount_ = 0;
    armature_->draw(this);
    // createAtlas keeps an old atlas when a new armature arrives, so the current texture is set
    // again before each drawing.
    atlas_->setTexture(texture_);
    if (renderer && quadCount_ > 0)
        atlas_->drawNumberOfQuads(renderer, quadCount_, nodeToWorld, blendFunc_, program_);
    atlas_->removeAllQuads();
}

void QELAnimation::addQuad(const qel::Quad& quad) {
    if (!atlas_) return;
    const size_t capacity = atlas_->getCapacity();
    // Room grows 4, 8, 16 and so on; max covers a capacity of 0, which doubling would leave at 0.
    // If growing fails, the quad is dropped and the earlier ones are still drawn.
    if (static_cast<size_t>(quadCount_) >= capacity &&
        !atlas_->resizeCapacity(std::max(kInitialQuads, capacity * 2))) {
        return;
    }
    // Counted only once stored, so the quads from 0 to quadCount_ - 1 have no gaps.
    if (atlas_->updateQuad(quad, quadCount_)) ++quadCount_;
}
