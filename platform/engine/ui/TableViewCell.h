#pragma once
// A row or column of a table view: a node with its index. The game adds its children.
#include "engine/node/Node.h"

namespace eng {

class TableViewCell : public Node {
  public:
    static constexpr unsigned kInvalidIndex = static_cast<unsigned>(-1);

    ENG_CREATE_FUNC(TableViewCell)
    unsigned getIdx() const { return idx_; }
    void setIdx(unsigned idx) { idx_ = idx; }
    // Called when the cell goes to the free queue.
    virtual void reset() { idx_ = kInvalidIndex; }

  private:
    unsigned idx_ = kInvalidIndex;
};

}  // namespace eng
