#pragma once
// What every text label offers; `dynamic_cast<LabelProtocol*>` tells a text label from other nodes.
#include <string>

namespace eng {

class LabelProtocol {
  public:
    virtual ~LabelProtocol() = default;
    virtual void setString(const std::string& text) = 0;
    virtual const std::string& getString() const = 0;
};

}  // namespace eng
