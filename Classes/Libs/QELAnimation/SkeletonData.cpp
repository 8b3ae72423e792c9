/*
 * Derives sizes and bounds from a loaded skeleton's records and attaches its atlas regions.
 * calculateMovementRect takes display sizes from atlasEntries through getSizeBone, so armatures,
 * animations and atlas entries must be filled before it runs.
 */
#include "Libs/QELAnimation/SkeletonData.h"

namespace qel {

eng::Size SkeletonData::getSizeBone(const std::string& armatureName, const std::string& boneName,
                                    int displayIndex) const {
    ArmatureData* armature = getArmatureData(armatureName);
    BoneData* bone = armature ? armature->getBoneData(boneName) : nullptr;
    // An unknown armature or bone, or an index outside displayNames, gives (0, 0) instead of
    // reading past the list.
    if (!bone || displayIndex < 0 || displayIndex >= static_cast<int>(bone->displayNames.size()))
        return eng::Size();
    auto it = atlasEntries.find(bone->displayNames[displayIndex]);
    return it == atlasEntries.end() ? eng::Size() : eng::Size{it->second.width, it->second.height};
}

void SkeletonData::calculateMovementRect() {
    for (const std::string& animationName : animations.names()) {
        AnimationData* animation = animations.getData(animationName);
        ArmatureData* armature = getArmatureData(animationName);
        if (!animation || !armature) continue;
        for (const std::string& movementName : animation->movements.names()) {
            MovementData* movement = animation->getMovementData(movementName);
            if (!movement) continue;
            // The first shown frame sets the box outright; otherwise the starting zeros would pull
            // the origin into it. A movement without shown frames keeps an empty rectangle at (0,
            // 0).
            bool first = true;
            float minX = 0, minY = 0, maxX = 0, maxY = 0;
            for (const std::string& boneName : movement->movementBones.names()) {
                MovementBoneData* timeline = movement->getMovementBoneData(boneName);
                BoneData* bone = armature->getBoneData(boneName);
                if (!timeline || !bone) continue;
                for (const auto& frame : timeline->keyFrames) {
                    if (frame->displayIndex < 0) continue;
                    const eng::Size size = getSizeBone(animationName, boneName, frame->displayIndex);
                    // Key frames are offsets, so the bind pose is added; the display hangs down
                    // from that point. Bind (10, 40), offset (5, 0) and size 20x30 give x 15..35
                    // and y 10..40. Scale, skew and pivot are not counted.
                    const float x0 = bone->node.x + frame->node.x;
                    const float y0 = bone->node.y + frame->node.y - size.height;
                    const float x1 = x0 + size.width, y1 = y0 + size.height;
                    if (first) {
                        minX = x0, minY = y0, maxX = x1, maxY = y1;
                        first = false;
                        continue;
                    }
                    if (x0 < minX) minX = x0;
                    if (y0 < minY) minY = y0;
                    if (x1 > maxX) maxX = x1;
                    if (y1 > maxY) maxY = y1;
                }
            }
            movement->bounds = eng::Rect{minX, minY, maxX - minX, maxY - minY};
        }
    }
}

void SkeletonData::processDataTexture(const std::string& plistPath, const std::string&) {
    // The first call decides: later ones return here, even with another path. Regions are read
    // before updateAreaDraw completes them.
    if (regionMng) return;
    regionMng = std::make_unique<TextureRegionMng>();
    regionMng->readTextureConfig(plistPath);
    regionMng->updateAreaDraw(atlasEntries);
}

}  // namespace qel
