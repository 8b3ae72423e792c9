#pragma once
// The bind pose of one bone and the names of its displays.
#include <string>
#include <vector>

#include "Libs/QELAnimation/Node.h"

namespace qel {

class BoneData {
  public:
    std::vector<std::string> displayNames;  // atlas entry names; a key frame's displayIndex indexes it
    std::string parent;                     // empty for a root bone
    Node node;                              // bind pose, relative to the parent

    std::string getParent() const { return parent; }
};

}  // namespace qel
