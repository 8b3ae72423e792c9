/*
 * Loads skeleton files into a store keyed by skeleton name and builds live armatures from them.
 * Both loading paths parse the XML and end in registerSkeleton, where the first skeleton of a name
 * wins. createArmature finds the definition, attaches an animation, adds the bones and resolves
 * their texture regions. It also remembers the skeleton it used, which getMovementList then asks.
 * Armatures hold plain pointers into the store, so the store has to outlive their use.
 */
#include "Libs/QELAnimation/BaseFactory.h"

#include <pugixml.hpp>

#include "Libs/QELAnimation/Animation.h"
#include "Libs/QELAnimation/Armature.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/XMLDataParser.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace qel {

namespace {
// Holds plain records only, so letting it go at exit is safe.
std::unique_ptr<BaseFactory> instance;
}  // namespace

BaseFactory* BaseFactory::shared() {
    if (!instance) instance = std::make_unique<BaseFactory>();
    return instance.get();
}

// Frees the skeletons along with the factory, so pointers from shared(), getSkeletonData and the
// bone data inside live armatures end here. The next shared() call starts with an empty store.
void BaseFactory::purge() {
    instance.reset();
}

void BaseFactory::addArmaturesFromFile(const std::string& xmlPath, const std::string& imagePath,
                                       const std::string& plistPath, float scale) {
    if (filesRead_.count(xmlPath)) return;
    pugi::xml_document doc;
    const auto text = eng::FileUtils::getInstance().getFileData(xmlPath, "r");
    if (!text || !doc.load_buffer(text->data(), text->size())) {
        eng::log("Cant parse file: %s", xmlPath.c_str());
        return;
    }
    // Recorded once the XML has loaded, so a missing or malformed file can be tried again, while a
    // well-formed one without a usable skeleton is not read twice.
    filesRead_.insert(xmlPath);
    std::unique_ptr<SkeletonData> skeleton = parseSkeletonData(doc.child("skeleton"), scale);
    if (skeleton) registerSkeleton(std::move(skeleton), imagePath, plistPath);
}

SkeletonData* BaseFactory::addArmaturesFromFileNow(const std::string& name, const std::string& imagePath,
                                                   const pugi::xml_document& document,
                                                   const std::string& plistPath, float scale) {
    eng::log("start skeleton data %s ", name.c_str());
    std::unique_ptr<SkeletonData> skeleton = parseSkeletonData(document.child("skeleton"), scale);
    return skeleton ? registerSkeleton(std::move(skeleton), imagePath, plistPath) : nullptr;
}

SkeletonData* BaseFactory::registerSkeleton(std::unique_ptr<SkeletonData> owned, const std::string& imagePath,
                                            const std::string& plistPath) {
    owned->imagePath = imagePath;
    owned->processDataTexture(plistPath, imagePath);
    eng::log("skeleton data %s ", owned->name.c_str());
    auto it = skeletons_.find(owned->name);
    // The earlier skeleton stays and is returned, and the new one is freed on return. Replacing it
    // instead would leave existing armatures pointing at freed bone data.
    if (it != skeletons_.end()) return it->second.get();
    // Taken before the move, because owned is empty afterwards; the skeleton itself does not
    // change address.
    SkeletonData* kept = owned.get();
    skeletons_.emplace(kept->name, std::move(owned));
    return kept;
}

std::unique_ptr<SkeletonData> BaseFactory::parseSkeletonData(const pugi::xml_node& skeleton, float scale) {
    XMLDataParser parser;
    return parser.parseSkeletonData(skeleton, scale);
}

SkeletonData* BaseFactory::getSkeletonData(const std::string& name) const {
    auto it = skeletons_.find(name);
    return it == skeletons_.end() ? nullptr : it->second.get();
}

std::unique_ptr<Armature> BaseFactory::createArmature(const std::string& armatureName,
                                                      const std::string& skeletonName, bool keyFramesOnly) {
    SkeletonData* holder = nullptr;
    ArmatureData* armatureData = nullptr;
    if (!skeletonName.empty()) {
        holder = getSkeletonData(skeletonName);
        armatureData = holder ? holder->getArmatureData(armatureName) : nullptr;
    } else {
        // Without a skeleton name, the skeletons are searched in name order and the first one that
        // defines the armature is used.
        for (auto& entry : skeletons_) {
            armatureData = entry.second->getArmatureData(armatureName);
            if (armatureData) {
                holder = entry.second.get();
                break;
            }
        }
    }
    // Returning before the current skeleton is changed keeps getMovementList answering for the
    // last armature that was created.
    if (!armatureData) return nullptr;
    currentSkeletonName_ = skeletonName;
    currentSkeleton_ = holder;

    AnimationData* animationData = currentSkeleton_->getAnimationData(armatureName);
    SkeletonData* imageSource = currentSkeleton_;
    if (!animationData) {
        // Bones and movements may come from different skeletons: the first one in name order with
        // an animation named like the armature supplies it.
        for (auto& entry : skeletons_) {
            imageSource = entry.second.get();
            animationData = imageSource->getAnimationData(armatureName);
            if (animationData) break;
        }
    }

    auto armature = std::make_unique<Armature>();
    armature->name = armatureName;
    armature->getAnimation()->setAnimationData(animationData);
    armature->textureName = imageSource->imagePath;
    for (const std::string& boneName : armatureData->getBoneNames()) {
        BoneData* boneData = armatureData->getBoneData(boneName);
        if (!boneData) continue;
        std::unique_ptr<Bone> bone = createBone(boneData);
        // Must be set before the next bones are added, since addBone finds a parent by comparing
        // names.
        bone->name = boneName;
        armature->addBone(std::move(bone), boneData->getParent());
    }
    armature->bonesZDirty = true;
    armature->update();
    // The regions must be in place before the lookup below. A bone whose display index is still -1
    // skips that lookup until changeDisplay gives it an index.
    armature->setRegionMng(currentSkeleton_->regionMng.get());
    armature->updateTextureRegion();
    armature->keyFramesOnly = keyFramesOnly;
    return armature;
}

// The bone gets its own bind pose but shares the BoneData record, which stays owned by the
// skeleton. It still has no name and no armature.
std::unique_ptr<Bone> BaseFactory::createBone(BoneData* boneData) {
    auto bone = std::make_unique<Bone>();
    bone->originNode.copy(boneData->node);
    bone->setBoneData(boneData);
    return bone;
}

// Answers from the skeleton of the last successful createArmature; the list is empty before that
// or when the animation is unknown.
std::vector<std::string> BaseFactory::getMovementList(const std::string& animationName) const {
    AnimationData* data = currentSkeleton_ ? currentSkeleton_->getAnimationData(animationName) : nullptr;
    return data ? data->getMovementList() : std::vector<std::string>();
}

}  // namespace qel
