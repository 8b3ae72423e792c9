#pragma once
// One row of the logo grid: up to six logo buttons, made on demand and reused. The row owns its
// buttons; the panel's registry only refers to them.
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

class CellItemLogoGuild : public eng::Node {
  public:
    static constexpr unsigned kPerRow = 6;

    ENG_CREATE_FUNC(CellItemLogoGuild)
    ~CellItemLogoGuild() override;

    bool isFullItem() const { return inUse == kPerRow; }
    void clean();
    // The next logo button of the row showing the frame; none when the row is full.
    BaseButton* addBtn(const std::string& frame, eng::ScrollView* view);
    void setSlotSize(const eng::Size& size) { slotSize = size; }
    std::vector<BaseButton*> getButtons() const { return rawPointers(buttons); }

  private:
    std::vector<std::unique_ptr<BaseButton>> buttons;
    unsigned short inUse = 0;
    eng::Size slotSize;
};
