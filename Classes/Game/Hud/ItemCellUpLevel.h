#pragma once
// One row of the level-up list: up to three item buttons with their counts. Buttons and labels stay
// with the row when it is reused, hidden until a slot needs them again.
#include <memory>
#include <vector>

#include "Gui/BaseButton.h"
#include "Utility/RawPointers.h"
#include "engine/base/Size.h"
#include "engine/node/Node.h"

namespace eng {
class ScrollView;
}
class LabelBM;
struct ItemUpLevel;

class ItemCellUpLevel : public eng::Node {
  public:
    static constexpr int kSlots = 3;

    ENG_CREATE_FUNC(ItemCellUpLevel)
    ~ItemCellUpLevel() override;

    // Fills the next slot with the item; null when the row is full or no item is given.
    virtual BaseButton* addBtn(const ItemUpLevel* item, eng::ScrollView* scrollView);
    // Empties the row for reuse, hiding its buttons and labels.
    void clean();
    bool isFullItem() const { return filled >= kSlots; }
    void setSlotSize(const eng::Size& size) { slotSize = size; }

    std::vector<BaseButton*> getButtons() const { return rawPointers(buttons); }
    const std::vector<LabelBM*>& getLabels() const { return labels; }
    int getFilled() const { return filled; }

  private:
    std::vector<std::unique_ptr<BaseButton>> buttons;
    std::vector<LabelBM*> labels;
    short filled = 0;
    eng::Size slotSize;
};
