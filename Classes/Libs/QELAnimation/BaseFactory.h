#pragma once
// The process-wide store of loaded skeletons and the maker of armatures.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Libs/QELAnimation/SkeletonData.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace qel {

class Armature;
class Bone;

class BaseFactory {
  public:
    static BaseFactory* shared();
    static void purge();

    // Loads and registers one skeleton from its file paths; failures only log. A file already read
    // is not read again: many armatures share one skeleton file, and a second skeleton of a name is
    // discarded anyway.
    void addArmaturesFromFile(const std::string& xmlPath, const std::string& imagePath,
                              const std::string& plistPath, float scale);
    SkeletonData* addArmaturesFromFileNow(const std::string& name, const std::string& imagePath,
                                          const pugi::xml_document& document, const std::string& plistPath,
                                          float scale);
    std::unique_ptr<SkeletonData> parseSkeletonData(const pugi::xml_node& skeleton, float scale);
    SkeletonData* getSkeletonData(const std::string& name) const;
    // A new armature, or null when no registered skeleton defines it.
    std::unique_ptr<Armature> createArmature(const std::string& armatureName, const std::string& skeletonName,
                                             bool keyFramesOnly);
    std::unique_ptr<Bone> createBone(BoneData* boneData);
    std::vector<std::string> getMovementList(const std::string& animationName) const;

  private:
    SkeletonData* registerSkeleton(std::unique_ptr<SkeletonData> skeleton, const std::string& imagePath,
                                   const std::string& plistPath);

    std::map<std::string, std::unique_ptr<SkeletonData>> skeletons_;
    // The skeleton files read, whatever their skeleton turned out to be.
    std::set<std::string> filesRead_;
    std::string currentSkeletonName_;
    SkeletonData* currentSkeleton_ = nullptr;
};

}  // namespace qel
