#pragma once
// One key frame of a bone timeline; its node is relative to the bone's bind pose.
#include <string>

#include "Libs/QELAnimation/Node.h"

namespace qel {

class FrameData {
  public:
    float duration = 0;  // seconds
    int tweenEasing = 0;
    int tweenRotate = 0;   // whole turns added to both skew offsets toward the next key frame
    int displayIndex = 0;  // negative: the bone shows nothing
    std::string movement;  // for a child armature; bones never carry one
    bool visible = true;
    std::string event, sound, soundEffect;
    Node node;
};

}  // namespace qel
