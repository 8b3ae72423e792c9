#pragma once
// One armature of a skeleton file: its bones by name, the names in draw order.
#include <string>
#include <vector>

#include "Libs/QELAnimation/BoneData.h"
#include "Libs/QELAnimation/DataList.h"

namespace qel {

class ArmatureData {
  public:
    struct BoneSort {
        int sortKey;
        std::string boneName;
    };

    ArmatureData() = default;
    ArmatureData(const ArmatureData&) = delete;
    ArmatureData& operator=(const ArmatureData&) = delete;

    DataList<BoneData> bones;  // owned

    BoneData* getBoneData(const std::string& name) const { return bones.getData(name); }
    std::vector<std::string> getBoneNames() const { return bones.names(); }
    // Orders the bone names by bind-pose z plus 1000 per level of depth (ties keep reading order).
    void updateBoneList();
};

}  // namespace qel
