#pragma once
// One loaded skeleton file: armatures, their animations, display records and atlas entries.
#include <map>
#include <memory>
#include <string>

#include "Libs/QELAnimation/AnimationData.h"
#include "Libs/QELAnimation/ArmatureData.h"
#include "Libs/QELAnimation/DataList.h"
#include "Libs/QELAnimation/DisplayData.h"
#include "Libs/QELAnimation/display/SubTexture.h"
#include "Libs/QELAnimation/display/TextureRegionMng.h"

namespace qel {

class SkeletonData {
  public:
    SkeletonData() = default;
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    DataList<ArmatureData> armatures;    // owned
    DataList<AnimationData> animations;  // owned; named like their armature
    DataList<DisplayData> displays;      // owned
    std::map<std::string, SubTexture> atlasEntries;
    std::unique_ptr<TextureRegionMng> regionMng;  // null until attached
    std::string name;
    int frameRate = 0;
    std::string imagePath;

    ArmatureData* getArmatureData(const std::string& n) const { return armatures.getData(n); }
    AnimationData* getAnimationData(const std::string& n) const { return animations.getData(n); }
    DisplayData* getDisplayData(const std::string& n) const { return displays.getData(n); }

    // Size of the atlas entry a bone shows at a display index; (0, 0) when there is none.
    eng::Size getSizeBone(const std::string& armatureName, const std::string& boneName,
                          int displayIndex) const;
    void calculateMovementRect();
    // Reads the atlas plist once and completes its regions with the file's atlas entries.
    void processDataTexture(const std::string& plistPath, const std::string& imagePath);
};

}  // namespace qel
