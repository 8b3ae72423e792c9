/*
 * Owns the bones of a live armature and keeps its lists in step with the bone tree. Bones enter
 * through addBone, which links them to a parent, and Bone::addChild calls back into addToBones to
 * list the whole subtree; removal runs the same way through Bone::removeChild and removeFromBones.
 * Each frame advances the player first, then composes poses from the roots down, then sorts the
 * roots if the order is marked dirty.
 */
#include "Libs/QELAnimation/Armature.h"

#include <algorithm>

#include "Libs/QELAnimation/Animation.h"
#include "Libs/QELAnimation/Bone.h"

namespace qel {

namespace {
template <typename T>
void eraseValue(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}
}  // namespace

Armature::Armature() : animation_(std::make_unique<Animation>(this)) {}

// The player goes before the bones its tweens point to.
Armature::~Armature() {
    animation_.reset();
}

Bone* Armature::getBone(const std::string& boneName) const {
    // An empty name finds nothing, which is how addBone turns a bone without a parent name into a
    // root.
    if (boneName.empty()) return nullptr;
    for (const auto& bone : allBones_) {
        if (bone->name == boneName) return bone.get();
    }
    return nullptr;
}

std::vector<Bone*> Armature::getBones() const {
    std::vector<Bone*> bones;
    bones.reserve(allBones_.size());
    for (const auto& bone : allBones_) bones.push_back(bone.get());
    return bones;
}

std::vector<std::unique_ptr<Bone>>::iterator Armature::findHeld(const Bone* bone) {
    return std::find_if(allBones_.begin(), allBones_.end(),
                        [bone](const std::unique_ptr<Bone>& held) { return held.get() == bone; });
}

void Armature::addBone(std::unique_ptr<Bone> bone, const std::string& parentName) {
    if (!bone) return;
    // Looked up before the new bone is stored, so a bone that names itself as parent cannot find
    // itself. The parent must already have been added, or the bone becomes a root.
    Bone* parent = getBone(parentName);
    Bone* added = bone.get();
    allBones_.push_back(std::move(bone));
    if (parent) {
        parent->addChild(added);
    } else {
        addToBones(added, true);
    }
}

void Armature::addToBones(Bone* bone, bool asRoot) {
    // A bone not yet held is adopted here, so the caller must not free it afterwards.
    if (findHeld(bone) == allBones_.end()) allBones_.emplace_back(bone);
    const bool isRoot = std::find(rootBones_.begin(), rootBones_.end(), bone) != rootBones_.end();
    if (asRoot && !isRoot) rootBones_.push_back(bone);
    if (!asRoot && isRoot) eraseValue(rootBones_, bone);
    bone->setArmature(this);
    for (Bone* child : bone->getChildren()) addToBones(child, false);
    bonesZDirty = true;
}

void Armature::removeBone(Bone* bone) {
    if (!bone) return;
    if (bone->getParent()) {
        // The parent unlinks the bone and then calls removeFromBones, so both paths end there.
        bone->removeFromParent();
    } else {
        removeFromBones(bone);
    }
}

void Armature::removeBoneByName(const std::string& boneName) {
    removeBone(getBone(boneName));
}

void Armature::removeFromBones(Bone* bone) {
    // Keeps the bone alive until this function returns, because the lines below still use it after
    // it has left the list. Its children are released first, by the recursion.
    std::unique_ptr<Bone> held;
    auto it = findHeld(bone);
    if (it != allBones_.end()) {
        held = std::move(*it);
        allBones_.erase(it);
    }
    eraseValue(rootBones_, bone);
    bone->setArmature(nullptr);
    const std::vector<Bone*> children = bone->getChildren();
    for (Bone* child : children) removeFromBones(child);
    bonesZDirty = true;
}

void Armature::advanceTime(float seconds) {
    animation_->advanceTime(seconds);
    update();
}

void Armature::update() {
    for (Bone* bone : rootBones_) bone->update();
    // Sorting follows the bone updates because it compares the z values they have just composed.
    if (bonesZDirty) updateBonesZ();
}

void Armature::updateBonesZ() {
    std::sort(rootBones_.begin(), rootBones_.end(), sortBoneZIndex);
    bonesZDirty = false;
}

void Armature::draw(QuadReceiver* node) {
    for (Bone* bone : rootBones_) bone->draw(node);
}

void Armature::updateTextureRegion() {
    for (Bone* bone : rootBones_) bone->updateTextureRegion();
}

void Armature::setFlipX(bool flip) {
    flipX_ = flip;
    updateTextureRegion();
}

void Armature::setFlipY(bool flip) {
    flipY_ = flip;
    updateTextureRegion();
}

bool sortBoneZIndex(const Bone* a, const Bone* b) {
    return a->globalNode.z < b->globalNode.z;
}

}  // namespace qel
