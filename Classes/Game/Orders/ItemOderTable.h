#pragma once
// One note of the truck order board: a button showing the order's gold and experience (with its bonus),
// the voucher of a green-ticket order, and a mark when the storage holds what the order asks for.
#include <map>
#include <string>

#include "Gui/BaseButton.h"

class OrderSlot;

class ItemOderTable : public BaseButton {
  public:
    ItemOderTable();
    ~ItemOderTable() override;

    void addItem(OrderSlot* slot);
    void clean();
    void setOrderOk(bool ok);
    void visibleNote2(bool visible);

    LabelBM* getRowLabel(const std::string& key) const;
    Image* getRowIcon(const std::string& key) const;
    Image* getOrderOkMark() const { return orderOk; }
    Image* getNote2() const { return note2; }
    float getNoteWidth() const { return width; }
    float getNoteHeight() const { return height; }

  private:
    void initItem();
    void addRow(const std::string& key, const std::string& icon, float scale, float y, float labelX,
                const char* text);

    std::map<std::string, LabelBM*> labels;
    std::map<std::string, Image*> icons;
    float width = 0;
    float height = 0;
    Image* orderOk = nullptr;
    Image* note2 = nullptr;
    LabelBM* goldLabel = nullptr;
    LabelBM* expLabel = nullptr;
};
