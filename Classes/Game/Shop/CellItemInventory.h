#pragma once
// One row of the storage list: up to three stored items, each a button with its picture and count.
// Buttons and labels stay with the row when it is reused, hidden until a slot needs them again.
#include <memory>
#include <string>
#include <vector>

#include "Gui/BaseButton.h"
#include "Utility/RawPointers.h"
#include "engine/base/Size.h"
#include "engine/node/Node.h"

class LabelBM;

class CellItemInventory : public eng::Node {
  public:
    static constexpr int kSlots = 3;

    ENG_CREATE_FUNC(CellItemInventory)
    ~CellItemInventory() override;

    // Fills the next slot with the item and its count; null when the row is full.
    BaseButton* addBtn(const std::string& item, int count);
    // Empties the row for reuse.
    void clean();
    bool isFullItem() const { return used == kSlots; }
    void setSlotSize(const eng::Size& size) { slotSize = size; }

    std::vector<BaseButton*> getButtons() const { return rawPointers(buttons); }
    const std::vector<LabelBM*>& getLabels() const { return labels; }
    int getUsed() const { return used; }

  private:
    std::vector<std::unique_ptr<BaseButton>> buttons;
    std::vector<LabelBM*> labels;
    int used = 0;
    eng::Size slotSize;
};
