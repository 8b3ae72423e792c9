#pragma once
// One row of the UFO screen's product table: up to two product buttons, each with its order count
// on a label (tag 12345) on the button's picture. The row owns its buttons; a recycled row reuses
// them and only swaps pictures, item ids and texts.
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

class CellItem : public eng::Node {
  public:
    static constexpr int kTag = 123;
    static constexpr int kCountTag = 12345;

    explicit CellItem(const eng::Size& rowSize);
    ~CellItem() override;

    BaseButton* addBtn(const std::string& itemId, int count, eng::ScrollView* scrollView);
    void clean();
    bool isFullItem() const { return itemCount == 2; }
    short getItemCount() const { return itemCount; }
    std::vector<BaseButton*> getButtons() const { return rawPointers(buttons); }

  private:
    std::vector<std::unique_ptr<BaseButton>> buttons;
    std::vector<LabelBM*> labels;
    short itemCount = 0;
    eng::Size cellSize;
};
