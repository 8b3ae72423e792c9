#pragma once
// A live instance of an armature: a tree of bones, the movement player that animates them, and the
// draw order of its root bones.
#include <memory>
#include <string>
#include <vector>

#include "Libs/QELAnimation/IAnimatable.h"
#include "Libs/QELAnimation/Quad.h"

namespace qel {

class Animation;
class Bone;
class TextureRegionMng;

class Armature : public IAnimatable {
  public:
    Armature();
    ~Armature() override;
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    std::string name;
    bool bonesZDirty = false;
    std::string textureName;  // the atlas image path
    bool keyFramesOnly = false;
    float redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;

    std::string getName() const { return name; }
    Animation* getAnimation() const { return animation_.get(); }
    Bone* getBone(const std::string& boneName) const;
    std::vector<Bone*> getBones() const;
    const std::vector<Bone*>& getRootBones() const { return rootBones_; }
    // The armature keeps the bone, under the bone of parentName or as a root bone when there is none.
    void addBone(std::unique_ptr<Bone> bone, const std::string& parentName);
    // Lists the bone and its children; the armature keeps a bone it did not hold yet.
    void addToBones(Bone* bone, bool asRoot);
    void removeBone(Bone* bone);
    void removeBoneByName(const std::string& boneName);
    // Unlists the bone and its children and frees those the armature holds.
    void removeFromBones(Bone* bone);

    void advanceTime(float seconds) override;
    void update();
    void updateBonesZ();
    void draw(QuadReceiver* node);
    void updateTextureRegion();

    void setRegionMng(TextureRegionMng* regions) { regionMng_ = regions; }
    TextureRegionMng* getRegionMng() const { return regionMng_; }
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

  private:
    std::vector<std::unique_ptr<Bone>>::iterator findHeld(const Bone* bone);

    std::vector<std::unique_ptr<Bone>> allBones_;
    std::vector<Bone*> rootBones_;  // the update and draw order
    TextureRegionMng* regionMng_ = nullptr;
    std::unique_ptr<Animation> animation_;
    bool flipX_ = false, flipY_ = false;
};

bool sortBoneZIndex(const Bone* a, const Bone* b);

}  // namespace qel
