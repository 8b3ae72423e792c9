#pragma once
// One row of the guild list: logo, name (fitted to its room), member count and limit, required level.
#include "Gui/BaseButton.h"

class ItemObjectGuild;

class ItemListAllGuild : public BaseButton {
  public:
    ItemListAllGuild();
    ~ItemListAllGuild() override = default;

    void refresh(const ItemObjectGuild* guild);
    void clean() {}

    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getMemberLabel() const { return memberLabel; }
    LabelBM* getLevelLabel() const { return levelLabel; }
    Image* getLogo() const { return logo; }
    float getNameRoom() const { return nameRoom; }

  private:
    Image* logo = nullptr;
    LabelBM* levelLabel = nullptr;
    LabelBM* memberLabel = nullptr;
    LabelBM* nameLabel = nullptr;
    // From the name's left edge to the members' picture after it.
    float nameRoom = 0;
};
