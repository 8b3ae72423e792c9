#pragma once
// The order board on the farm map: nine notes, one per slot of the truck order board, each shown while
// its slot holds an order and carrying a check mark when that order can be delivered. A tap collects a
// waiting truck reward, or else opens the truck order board.
#include <map>
#include <string>

#include "Game/Model.h"

class OrderTable : public Model {
  public:
    static constexpr int kNotes = 9;

    OrderTable(int typeCode, const std::string& typeId);
    // Fixed buildings stand where the layout or the server puts them.
    bool canMoveByControl() override { return false; }
    void doSelected(eng::Touch* touch) override;
    // Redraws the notes and check marks from the truck board's slots.
    void updateOrder();

    eng::Node* getNote(int slot) const;
    eng::Node* getCheck(int slot) const;

  private:
    void addItemOrder();
    void resetOrder();

    std::map<int, eng::Node*> mapStickOrder;
    std::map<int, eng::Node*> mapCheckOrder;
};
