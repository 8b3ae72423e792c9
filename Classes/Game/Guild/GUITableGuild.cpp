/*
 * Runs a window of three tab buttons over six panels and decides which panel is visible. Opening
 * the window or pressing a tab leads to refresh, which hides all panels and then shows the one
 * that fits currentTab and the guild state asked from GuildMgr. The setVisible and visible methods
 * switch to panels that no tab reaches directly, such as the create form and the logo picker.
 * Since refresh starts by hiding everything, a method that wants such a panel on screen has to
 * show it after calling refresh. The remaining methods pass calls on to one panel and do nothing
 * while the panels are not built.
 */
#include "Game/Guild/GUITableGuild.h"

#include "Game/Guild/BtnTabGuild.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/TabCreateGuild.h"
#include "Game/Guild/TabListAllGuild.h"
#include "Game/Guild/TabListJoinGuild.h"
#include "Game/Guild/TabLogoGuildSelect.h"
#include "Game/Guild/TabMemberGuild.h"
#include "Game/Guild/TabShopGuild.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/VisibleRect.h"
#include "Utility/CCLocalizedString.h"

using eng::Point;

GUITableGuild::GUITableGuild() = default;

GUITableGuild::~GUITableGuild() = default;

void GUITableGuild::initGUI() {
    // Builds the window once; the background is the mark that this has happened, and refresh tests
    // the same pointer.
    if (background) return;
    const Point centre = VisibleRect::center();
    setPos(centre.x, centre.y);
    background = addImage("bg/bg_guild.png", 1, 0, 0);
    width = background->getWidth();
    height = background->getHeight();
    BaseButton* close = addButton(kBtnClose, "guiOrderTable/btnCloseInfo.png");
    close->setPosition(0.46f * width, 0.35f * height);
    close->addBehavior(new BubbleBehavior());
    // The tabs and panels are laid out from width and height, so both have to be set before this
    // call.
    addBtnTab();
    currentTab = ID_TAB_HOME;
    if (LabelBM* title =
            LabelBM::create(CCLocalizedString("text_title_gui_guild").c_str(), FONT_OUTLINE_SMALL)) {
        title->setAnchorPoint(Point(0.5f, 0.5f));
        title->setPos(0, 0.37f * height);
        surface->addChild(title);
    }
    idLabel = LabelBM::create("ID:", FONT_OUTLINE_SMALL);
    if (idLabel) {
        idLabel->setAnchorPoint(Point(0, 0.5f));
        idLabel->setPos(0.17f * width, 0.24f * height);
        // Stays hidden until visibleTextIdGuild(true); each refresh hides it again.
        idLabel->setVisible(false);
        surface->addChild(idLabel, 2);
    }
    hide();
}

void GUITableGuild::addBtnTab() {
    float x = -0.32f * width;
    const float y = 0.253f * height;
    const std::pair<int, const char*> order[] = {{ID_TAB_HOME, "bg/icon_home.png"},
                                                 {ID_TAB_REQUEST, "bg/icon_mail.png"},
                                                 {ID_TAB_SHOP, "bg/icon_shop.png"}};
    BtnTabGuild* last = nullptr;
    for (const auto& [id, icon] : order) {
        auto* tab = new BtnTabGuild("bg/btn_tab_2.png", "bg/img_tab_1.png");
        tab->addIconTab(icon);
        tab->setPosition(x, y);
        // Each tab starts where the previous one ended: with tabs 100 wide and a first x of -192,
        // the next two stand at -92 and 8.
        x += tab->getWidth();
        addButton(tab, id);
        tabs[id] = tab;
        last = tab;
    }
    if (last) last->setForcusTab(true);
    tabCreate = std::make_unique<TabCreateGuild>(width, height);
    tabShop = std::make_unique<TabShopGuild>(width, height);
    tabMember = std::make_unique<TabMemberGuild>(width, height);
    tabLogo = std::make_unique<TabLogoGuildSelect>(width, height);
    tabList = std::make_unique<TabListAllGuild>(width, height);
    tabJoin = std::make_unique<TabListJoinGuild>(width, height);
    for (BaseGUI* panel : std::initializer_list<BaseGUI*>{tabCreate.get(), tabShop.get(), tabMember.get(),
                                                          tabLogo.get(), tabList.get(), tabJoin.get()}) {
        // The unique_ptr members own the panels; the panels vector only borrows them, for loops
        // over all six.
        panel->initWithParent(surface);
        panels.push_back(panel);
    }
    reattachDelegate();
}

BtnTabGuild* GUITableGuild::getTab(int id) const {
    auto it = tabs.find(id);
    return it == tabs.end() ? nullptr : it->second;
}

void GUITableGuild::show() {
    BaseGUI::show();
    // The guild state may have changed while the window was closed, so opening it always redraws.
    refresh();
}

void GUITableGuild::hide() {
    BaseGUI::hide();
    for (BaseGUI* panel : panels) panel->hide();
}

void GUITableGuild::onButtonRelease(int id, eng::Touch*) {
    if (id == kBtnClose) {
        hide();
        return;
    }
    onTouchBtnTab(id);
}

void GUITableGuild::onTouchBtnTab(int id) {
    // An id that belongs to no tab is ignored, so currentTab keeps a value that refresh can
    // handle.
    if (!tabs.count(id)) return;
    currentTab = id;
    refresh();
}

void GUITableGuild::hidePanels() {
    for (BaseGUI* panel : panels) panel->hide();
    for (BaseGUI* panel : panels) panel->setVisible(false);
    for (auto& entry : tabs) entry.second->setForcusTab(false);
}

void GUITableGuild::refresh() {
    if (!background) return;
    // Starts from an empty window, then opens at most one panel. Without a guild, home shows the
    // guild list, while the shop and request tabs stay empty.
    visibleTextIdGuild(false);
    hidePanels();
    GuildMgr* guilds = GuildMgr::share();
    const bool inGuild = guilds->hadInGuild();
    switch (currentTab) {
        case ID_TAB_HOME:
            if (inGuild) {
                tabMember->setVisible(true);
                tabMember->visibleTabMem();
                // The own guild's id is passed because the same panel also shows other guilds,
                // through visibleTabMemberGuild.
                tabMember->refresh(guilds->getIdGuildOwner());
            } else {
                tabList->setVisible(true);
                tabList->refresh();
            }
            break;
        case ID_TAB_SHOP:
            tabShop->setVisible(inGuild);
            if (inGuild) tabShop->refresh();
            break;
        case ID_TAB_REQUEST:
            if (inGuild) {
                tabJoin->setVisible(true);
                tabJoin->refresh();
            }
            break;
        default:
            break;
    }
    if (BtnTabGuild* tab = getTab(currentTab)) tab->setForcusTab(true);
    updateNotifyTab();
}

void GUITableGuild::updateNotifyTab() {
    if (BtnTabGuild* tab = getTab(ID_TAB_REQUEST))
        tab->setNotify(GuildMgr::share()->getNumRequestJoinGuild());
}

void GUITableGuild::setVisibleTableCreate(bool visible) {
    if (!tabCreate) return;
    if (visible) {
        // refresh hides all panels, the create form included, so it has to run before the form is
        // shown below. For a player without a guild the form then takes over the logo last chosen
        // in the picker.
        currentTab = ID_TAB_HOME;
        refresh();
        tabCreate->showType(true, -1);
        if (!GuildMgr::share()->hadInGuild()) {
            tabCreate->setIndexLogo(tabLogo->getIndexLogo());
            tabCreate->setImageLogo();
        }
    }
    tabCreate->setVisible(visible);
    tabList->setVisible(!visible);
}

void GUITableGuild::setVisibleTableLogo(bool visible, int logo) {
    if (!tabLogo) return;
    tabLogo->setVisible(visible);
    // A logo below 1 means none was given; the picker then keeps its current choice.
    if (logo >= 1) {
        tabLogo->setIndexLogo(logo);
        tabLogo->setImageLogo();
    }
}

// Swaps the member panel for the form in edit mode, and back. showType gets false here and true
// when a guild is founded, which tells the two uses of the form apart.
void GUITableGuild::visibleEditInfo(bool visible, int logo) {
    if (!tabMember) return;
    tabMember->setVisible(!visible);
    tabCreate->setVisible(visible);
    currentTab = ID_TAB_HOME;
    if (visible) tabCreate->showType(false, logo);
}

void GUITableGuild::visibleTabMemberGuild(int guildId) {
    if (!tabMember) return;
    tabList->setVisible(false);
    tabMember->setVisible(true);
    tabMember->refresh(guildId);
    // The own guild gets the member view, any other one the view for joining.
    if (guildId == GuildMgr::share()->getIdGuildOwner())
        tabMember->visibleTabMem();
    else
        tabMember->visibleTabJoin();
}

void GUITableGuild::setVisibleTabListAllGuil(bool visible) {
    if (!tabList) return;
    tabList->setVisible(visible);
    if (!visible) return;
    tabList->refresh();
    // The closing refresh picks the home panel afresh: a player who has just founded a guild ends
    // on the member panel, although the list was made visible above.
    currentTab = ID_TAB_HOME;
    refresh();
}

void GUITableGuild::addEffSubGoldCreate(int price) {
    if (tabCreate) tabCreate->addEffSubGold(price);
}

void GUITableGuild::cleanTabCreate() {
    if (tabCreate) tabCreate->clean();
}

void GUITableGuild::refreshItemSell(ItemShopGuild* record) {
    if (tabShop) tabShop->refreshItemSell(record);
}

Point GUITableGuild::getPosSlotCellShop(int slot) {
    return tabShop ? tabShop->getPosSlotCellShop(slot) : Point();
}

void GUITableGuild::setTextIdGuild(const char* id) {
    // A null id leaves just the "ID: " prefix.
    if (idLabel) idLabel->setText((std::string("ID: ") + (id ? id : "")).c_str());
}

void GUITableGuild::visibleTextIdGuild(bool visible) {
    if (idLabel) idLabel->setVisible(visible);
}

int GUITableGuild::getIndexLogo() {
    // 1 is the answer before the form exists.
    return tabCreate ? tabCreate->getIndexLogo() : 1;
}

void GUITableGuild::setIndexLogo(int logo) {
    if (!tabCreate) return;
    tabCreate->setIndexLogo(logo);
    tabCreate->setImageLogo();
}
