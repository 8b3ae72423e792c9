#pragma once
// The guild window: a tab bar (home, requests, shop) over six panels, each a screen of its own on
// the window's surface: create/edit, guild list and search, logo picker, join requests, members and
// the guild shop. Which panel shows follows the current tab and whether the player is in a guild;
// the window holds no guild data of its own.
#include <map>
#include <memory>
#include <vector>

#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

class BtnTabGuild;
class ItemShopGuild;
class TabCreateGuild;
class TabListAllGuild;
class TabListJoinGuild;
class TabLogoGuildSelect;
class TabMemberGuild;
class TabShopGuild;

class GUITableGuild : public BaseGUI {
  public:
    enum ID_TAB_GUILD { ID_TAB_REQUEST = 100, ID_TAB_HOME = 101, ID_TAB_SHOP = 102 };
    static constexpr int kBtnClose = 1;

    GUITableGuild();
    ~GUITableGuild() override;

    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void show() override;
    void hide() override;

    void onTouchBtnTab(int id);
    void refresh();
    void updateNotifyTab();
    void setVisibleTableCreate(bool visible);
    void setVisibleTableLogo(bool visible, int logo);
    void visibleEditInfo(bool visible, int logo);
    void visibleTabMemberGuild(int guildId);
    void setVisibleTabListAllGuil(bool visible);
    void addEffSubGoldCreate(int price);
    void cleanTabCreate();
    void refreshItemSell(ItemShopGuild* record);
    eng::Point getPosSlotCellShop(int slot);
    void setTextIdGuild(const char* id);
    void visibleTextIdGuild(bool visible);
    int getIndexLogo();
    void setIndexLogo(int logo);

    int getCurrentTab() const { return currentTab; }
    BtnTabGuild* getTab(int id) const;
    TabCreateGuild* getTabCreate() const { return tabCreate.get(); }
    TabMemberGuild* getTabMember() const { return tabMember.get(); }
    TabLogoGuildSelect* getTabLogo() const { return tabLogo.get(); }
    TabListAllGuild* getTabList() const { return tabList.get(); }
    TabListJoinGuild* getTabJoin() const { return tabJoin.get(); }
    TabShopGuild* getTabShop() const { return tabShop.get(); }
    LabelBM* getIdLabel() const { return idLabel; }
    float getWidth() const { return width; }
    float getHeight() const { return height; }

  private:
    void addBtnTab();
    void hidePanels();

    float width = 0;
    float height = 0;
    // The panels, each a screen on this one's surface. Members go in reverse order of declaration: the
    // create panel goes first, the join requests last.
    std::unique_ptr<TabListJoinGuild> tabJoin;
    std::unique_ptr<TabListAllGuild> tabList;
    std::unique_ptr<TabLogoGuildSelect> tabLogo;
    std::unique_ptr<TabMemberGuild> tabMember;
    std::unique_ptr<TabShopGuild> tabShop;
    std::unique_ptr<TabCreateGuild> tabCreate;
    // The tab buttons by id; the screen keeps them (addButton).
    std::map<int, BtnTabGuild*> tabs;
    // The six panels above, in the order they were made.
    std::vector<BaseGUI*> panels;
    int currentTab = ID_TAB_HOME;
    LabelBM* idLabel = nullptr;
};
