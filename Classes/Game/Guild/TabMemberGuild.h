#pragma once
// A guild's card on the home tab: logo, name, member count and required level, the member list and
// the mode buttons: leave and edit for the own guild, join and back for a guild of the list. A tap on
// another member's row opens a box with the visit and remove buttons.
#include "Game/Guild/GuildTabPanel.h"

namespace eng {
class LabelTTF;
}
class ContainerBtnGuild;
class Image;
class TableViewMemberGuild;

class TabMemberGuild : public GuildTabPanel {
  public:
    enum { kBtnJoin = 1, kBtnBack = 2, kBtnLeave = 3, kBtnVisit = 4, kBtnKick = 5, kBtnEdit = 6 };

    TabMemberGuild(float width, float height) : GuildTabPanel(width, height) {}
    ~TabMemberGuild() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void refresh(int idGuild);
    void visibleTabJoin();
    void visibleTabMem();
    void onTouchBtnItem(int id);
    void doVisitMem();
    void doKickMem();

    TableViewMemberGuild* getTable() const { return tableMember; }
    ContainerBtnGuild* getContainer() const { return containerBtn; }
    eng::LabelTTF* getNameLabel() const { return lbNameGuild; }

  private:
    LabelBM* lbNumMember = nullptr;
    LabelBM* lbLevelRequire = nullptr;
    Image* imgLogo = nullptr;
    eng::LabelTTF* lbNameGuild = nullptr;
    // From the name's left edge to the logo after it.
    float nameRoom = 0;
    BaseButton* btnJoin = nullptr;
    BaseButton* btnBack = nullptr;
    BaseButton* btnLeave = nullptr;
    BaseButton* btnEdit = nullptr;
    TableViewMemberGuild* tableMember = nullptr;
    ContainerBtnGuild* containerBtn = nullptr;
    int indexSelected = -1;
};
