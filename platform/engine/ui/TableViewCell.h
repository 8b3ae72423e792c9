#pragma once
// A row or column of a table view: a node with its index. The game adds its children.
#include <string>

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
    // The room its table gives it, from its origin; the cell's own size stays what the game made it.
    void setSlotSize(const Size& size) { slot_ = size; }
    const Size& getSlotSize() const { return slot_; }
    // The slot on the screen, for the node dump.
    std::string describe() const override;

  private:
    unsigned idx_ = kInvalidIndex;
    Size slot_;
};

}  // namespace eng
