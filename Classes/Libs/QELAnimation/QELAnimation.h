#pragma once
// The scene node that shows one skeletal animation: it owns an armature, advances it every frame
// while it is worth it, and draws all its bones' quads in one batch with the alpha-test shader.
#include <memory>
#include <string>
#include <vector>

#include "Libs/QELAnimation/AnimationListener.h"
#include "Libs/QELAnimation/Quad.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/node/BlendProtocol.h"
#include "engine/node/ColorNode.h"
#include "engine/texture/TextureAtlas.h"

namespace eng {
class GLProgram;
class Texture2D;
class TextureAtlas;
}  // namespace eng

namespace qel {
class Armature;
class Bone;
}  // namespace qel

class ListenerCompleteLoadedAni;

class QELAnimation : public eng::ColorNode, public eng::BlendProtocol, public qel::QuadReceiver {
  public:
    // Null when no loaded skeleton has the armature.
    static QELAnimation* create(const std::string& name);
    static QELAnimation* create();
    explicit QELAnimation(const std::string& name);
    QELAnimation();
    ~QELAnimation() override;

    void play(const std::string& name, float tweenIn, float duration, int loop);
    void playRandomLoop(const std::string& name);
    void stop();
    std::string getCurrentAnimationId() const;
    bool hasMovement(const char* name) const;

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const;
    bool isFlipY() const;
    qel::Bone* getBone(const std::string& name) const;
    void setBoneVisible(const std::string& name, bool visible);
    eng::BlendFunc getBlendFunc() const override { return blendFunc_; }
    void setBlendFunc(const eng::BlendFunc& blend) override { blendFunc_ = blend; }

    void setAnimationListener(AnimationListener* listener);
    void setListenerLoaded(ListenerCompleteLoadedAni* listener) { loadedListener_ = listener; }
    bool isLoadComplete() const { return loadComplete_; }
    void loadingDataCallBack(const std::string& name);
    void initWithArmature(std::unique_ptr<qel::Armature> armature);

    eng::Rect getBound() const;
    // For node dumps: where its bones are drawn, in world points ("drawn=(x,y WxH)"): the node
    // itself has no size.
    std::string describe() const override;
    eng::Point getTopRight() const;
    bool isTouch(const eng::Point& point) const;
    bool isTouchBone(const char* name, const eng::Point& point) const;
    bool checkInCameraViewInParent(const eng::Point* base, const eng::Rect* view);
    bool checkInCameraView();
    bool isNeedUpdate() const { return lastDuration_ < 0 ? needUpdate_ : true; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(eng::Renderer* renderer, const eng::AffineTransform& nodeToWorld) override;
    void addQuad(const qel::Quad& quad) override;
    float quadVertexZ() const override { return getVertexZ(); }

    qel::Armature* getArmature() const { return armature_.get(); }
    eng::Texture2D* getTexture() const { return texture_; }
    eng::TextureAtlas* getAtlas() const { return atlas_.get(); }
    // The action-table id of a node made by id.
    std::string groupId;

  private:
    bool worthUpdating() const;
    void attachTexture();
    void createAtlas();
    void releaseAtlas();

    eng::Texture2D* texture_ = nullptr;     // owned by the texture cache
    eng::RefPtr<eng::TextureAtlas> atlas_;  // grows by doubling
    eng::BlendFunc blendFunc_{eng::BlendFunc::ONE, eng::BlendFunc::ONE_MINUS_SRC_ALPHA};
    eng::GLProgram* program_ = nullptr;
    int quadCount_ = 0;
    std::unique_ptr<qel::Armature> armature_;
    int lastDuration_ = -1;
    bool needUpdate_ = false;
    bool playPending_ = false;
    std::string pendingMovement_;
    float pendingTweenIn_ = -1;
    int pendingLoop_ = -1;
    bool stopPending_ = false;
    bool flipX_ = false, flipY_ = false;
    ListenerCompleteLoadedAni* loadedListener_ = nullptr;
    AnimationListener* pendingListener_ = nullptr;
    bool loadComplete_ = false;
};
