#pragma once
// One row of the reward table: up to three reward icons with their counts. Buttons and labels stay
// with the row when it is reused, hidden until a place needs them again.
#include <memory>
#include <string>
#include <vector>

#include "Gui/BaseButton.h"
#include "Utility/RawPointers.h"
#include "engine/base/Size.h"
#include "engine/node/Node.h"

namespace eng {
class ScrollView;
}
class LabelBM;

class ItemCellGift : public eng::Node {
  public:
    static constexpr int kPlaces = 3;

    ENG_CREATE_FUNC(ItemCellGift)
    ~ItemCellGift() override;

    // Puts the reward into the next free place and returns its button; null when the row is full.
    BaseButton* addBtn(const std::string& itemId, int count, eng::ScrollView* scrollView);
    // Empties the row for reuse, hiding its buttons and labels.
    void clean();
    bool isFullItem() const { return used >= kPlaces; }
    void setItemSize(const eng::Size& size) { itemSize = size; }

    std::vector<BaseButton*> getButtons() const { return rawPointers(buttons); }
    const std::vector<LabelBM*>& getLabels() const { return labels; }
    int getUsed() const { return used; }

  private:
    std::vector<std::unique_ptr<BaseButton>> buttons;
    std::vector<LabelBM*> labels;
    int used = 0;
    eng::Size itemSize;
};
