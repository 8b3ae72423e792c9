#pragma once
// One row of the helper's find list: up to two item buttons, each with the count the player holds.
// The row owns its buttons; recycled rows reuse them and only swap pictures and texts.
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

class CellItemToFind : public eng::Node {
  public:
    static constexpr int kTag = 123;

    explicit CellItemToFind(const eng::Size& rowSize);
    ~CellItemToFind() override;

    // The next free place shows the item; none when both places are in use.
    BaseButton* addBtn(const std::string& itemId, int num, eng::ScrollView* scrollView);
    void clean();
    bool isFullItem() const { return inUse == 2; }
    int getNumInUse() const { return inUse; }
    std::vector<BaseButton*> getButtons() const { return rawPointers(buttons); }
    const std::vector<LabelBM*>& getLabels() const { return labels; }

  private:
    std::vector<std::unique_ptr<BaseButton>> buttons;
    std::vector<LabelBM*> labels;
    eng::Size size;
    int inUse = 0;
};
