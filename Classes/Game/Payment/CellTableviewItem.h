#pragma once
// One row of the exchange window's price list: up to three pack buttons. The buttons stay with the row
// when it is reused, hidden until a slot needs them again; the row deletes them.
#include <memory>
#include <vector>

#include "Game/Payment/ItemBtnExPaymentSms.h"
#include "Utility/RawPointers.h"
#include "engine/base/Size.h"
#include "engine/node/Node.h"

namespace eng {
class ScrollView;
}

class CellTableviewItem : public eng::Node {
  public:
    static constexpr int kSlots = 3;

    ENG_CREATE_FUNC(CellTableviewItem)
    ~CellTableviewItem() override;

    // The next pack button of the row, or none when the row is full.
    ItemBtnExPaymentSms* addBtn(bool gold, int price, int amount, eng::ScrollView* view);
    void clean();
    bool isFullItem() const { return countBtn > 2; }
    void setSizeSlot(const eng::Size& size) { sizeSlot = size; }

    std::vector<ItemBtnExPaymentSms*> getButtons() const { return rawPointers(listBtn); }
    int getCount() const { return countBtn; }

  private:
    std::vector<std::unique_ptr<ItemBtnExPaymentSms>> listBtn;
    short countBtn = 0;
    eng::Size sizeSlot;
};
