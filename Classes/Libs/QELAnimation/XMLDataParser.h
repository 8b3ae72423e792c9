#pragma once
// Reads the "skeleton" element of a skeleton file (versions "1.4" and "2.0") into a SkeletonData:
// pixels times the load scale with y up, radians, seconds, colours times 2.5; bones relative to their
// parents and key frames relative to the bind pose.
#include <memory>

#include "Libs/QELAnimation/SkeletonData.h"

namespace pugi {
class xml_node;
}

namespace qel {

class XMLDataParser {
  public:
    XMLDataParser() = default;
    virtual ~XMLDataParser();

    // Null when the file is not accepted.
    std::unique_ptr<SkeletonData> parseSkeletonData(const pugi::xml_node& skeleton, float scale);
    static bool checkSkeletonXMLVersion(const pugi::xml_node& skeleton);

    void parseArmatureData(const pugi::xml_node& armatureElement, ArmatureData* armature);
    void parseBoneData(const pugi::xml_node& boneElement, const pugi::xml_node& parentElement,
                       BoneData* bone);
    void parseDisplayData(const pugi::xml_node& displayElement, DisplayData* display);
    void parseAnimationData(const pugi::xml_node& animationElement, AnimationData* animation,
                            ArmatureData* armature);
    void parseMovementData(const pugi::xml_node& movementElement, ArmatureData* armature,
                           MovementData* movement);
    void parseMovementBoneData(const pugi::xml_node& timelineElement,
                               const pugi::xml_node& parentTimelineElement, BoneData* bone,
                               MovementBoneData* timeline);
    void parseMovementFrameData(const pugi::xml_node& element, MovementFrameData* movementFrame);
    void parseFrameData(const pugi::xml_node& keyFrameElement, FrameData* keyFrame);
    void parseNode(const pugi::xml_node& element, Node* node);

  private:
    float seconds(double frames) const;

    SkeletonData* skeleton_ = nullptr;  // being read
    std::unique_ptr<Node> helpNode_;
    std::unique_ptr<FrameData> helpFrame_;
    float scale_ = 1.0f;
};

}  // namespace qel
