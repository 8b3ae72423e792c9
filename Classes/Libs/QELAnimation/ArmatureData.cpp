/*
 * Puts the bone names of an armature into an order that follows depth first and bind-pose z
 * second, which BaseFactory later uses to add the bones.
 */
#include "Libs/QELAnimation/ArmatureData.h"

#include "Libs/QELAnimation/Geometry.h"
#include "engine/base/Log.h"

namespace qel {

void ArmatureData::updateBoneList() {
    std::vector<BoneSort> sorted;
    const int count = bones.size();
    for (const std::string& name : bones.names()) {
        BoneData* bone = bones.getData(name);
        if (!bone) continue;
        long long key = bone->node.z;
        int level = 1;
        // A parent chain can only be as long as the armature has bones; a longer one loops.
        for (BoneData* walk = bone; walk; walk = bones.getData(walk->parent), ++level) {
            if (level > count) {
                eng::log("skeleton: bone %s has a parent chain that loops; drawn as a root bone",
                         name.c_str());
                key = bone->node.z + 1000;
                break;
            }
            key += 1000LL * level;
        }
        const int sortKey = saturatingInt(static_cast<double>(key));
        auto at = sorted.begin();
        while (at != sorted.end() && at->sortKey <= sortKey) ++at;
        sorted.insert(at, BoneSort{sortKey, name});
    }
    std::vector<std::string> names;
    names.reserve(sorted.size());
    for (const BoneSort& entry : sorted) names.push_back(entry.boneName);
    bones.setNames(std::move(names));
}

}  // namespace qel
