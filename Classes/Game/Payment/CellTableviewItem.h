#pragma once
// One row of the exchange window's price list: up to three pack buttons. The buttons stay with the row
// when it is reused, hidden until a slot needs them again; the row deletes them.
#include <vector>

#include "engine/base/Size.h"
#include "engine/node/Node.h"

namespace eng {
class ScrollView;
}
class ItemBtnExPaymentSms;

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

    const std::vector<ItemBtnExPaymentSms*>& getButtons() const { return listBtn; }
    int getCount() const { return countBtn; }

  private:
    std::vector<ItemBtnExPaymentSms*> listBtn;
    short countBtn = 0;
    eng::Size sizeSlot;
};
