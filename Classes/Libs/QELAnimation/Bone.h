/*
 * Declares the bone as a node of a tree whose links are plain pointers, while the armature owns
 * the bones themselves. In each frame the tween's offset in tweenNode is added to originNode to
 * give globalNode, and from that come the transform and the quad. Visibility and display choice
 * are separate: a bone draws when displayOn and both visibility flags are set and it belongs to an
 * armature.
 */
#pragma once
// One bone of a live armature: composes its pose under its parent and writes its display's quad.
#include <memory>
#include <string>
#include <vector>

#include "Libs/QELAnimation/BoneData.h"
#include "Libs/QELAnimation/Node.h"
#include "Libs/QELAnimation/Quad.h"
#include "Libs/QELAnimation/display/SubTexture.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"

namespace qel {

class Armature;
class Tween;

class Bone {
  public:
    Bone();
    ~Bone();
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    std::string name;
    Node globalNode;  // the pose shown
    Node originNode;  // bind pose
    Node tweenNode;   // offset written by the tween
    bool displayOn = true;

    void setBoneData(BoneData* data) { boneData_ = data; }
    BoneData* getBoneData() const { return boneData_; }
    Armature* getArmature() const { return armature_; }
    Bone* getParent() const { return parent_; }
    // Bones never carry a nested armature.
    Armature* getChildArmature() const { return nullptr; }
    Tween* getTween() const { return tween_.get(); }
    const std::vector<Bone*>& getChildren() const { return children_; }
    // Corner positions and colours date from the last draw that showed the bone.
    const Quad& getQuad() const { return quad_; }

    void changeDisplay(int index);
    void changeRegion();
    void updateTextureRegion();
    void update();
    void updateTransform(float vertexZ);
    void draw(QuadReceiver* node);

    void setVisible(bool visible) { visible_ = visible; }
    void setVisibleFromData(bool visible) { visibleFromData_ = visible; }
    // Either flag alone hides the bone, so neither setter can undo the other's.
    bool isVisible() const { return visible_ && visibleFromData_; }
    bool isTouch(float x, float y) const;
    eng::Point getCenterPointData() const;
    eng::Point getCenterPoint() const;

    bool contains(const Bone* other, bool recursive) const;
    void addChild(Bone* child);
    void removeChild(Bone* child);
    void removeFromParent();
    void setParent(Bone* parent);
    // Sets one bone's pointer; Armature's own methods walk the children.
    void setArmature(Armature* armature) { armature_ = armature; }

  private:
    std::unique_ptr<Tween> tween_;
    Armature* armature_ = nullptr;
    std::vector<Bone*> children_;
    bool visible_ = true;
    bool visibleFromData_ = true;
    BoneData* boneData_ = nullptr;
    Quad quad_;
    eng::AffineTransform transform_{0, 0, 0, 0, 0, 0};
    // -1 means that no display has been chosen yet, and changeRegion then does nothing.
    int displayIndex_ = -1;
    SubTexture region_;
    Bone* parent_ = nullptr;
};

}  // namespace qel
