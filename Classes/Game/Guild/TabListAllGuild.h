#pragma once
// The guild list tab, for a player in no guild: every known guild, a search field and the button
// that opens the create panel. While the field holds text, a refresh shows the last search results.
#include "Game/Guild/GuildTabPanel.h"
#include "engine/ui/EditBoxDelegate.h"

namespace eng {
class EditBox;
}
class TableViewListAllGuild;

class TabListAllGuild : public GuildTabPanel, public eng::EditBoxDelegate {
  public:
    enum { kBtnSearch = 1, kBtnCreate = 2 };

    TabListAllGuild(float width, float height) : GuildTabPanel(width, height) {}
    ~TabListAllGuild() override;

    void setVisible(bool visible) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;

    void refresh();

    eng::EditBox* getSearchBox() const { return searchBox; }
    TableViewListAllGuild* getTable() const { return table; }
    LabelBM* getEmptyLabel() const { return emptyLabel; }

  private:
    eng::EditBox* searchBox = nullptr;
    TableViewListAllGuild* table = nullptr;
    BaseButton* searchButton = nullptr;
    LabelBM* emptyLabel = nullptr;
};
