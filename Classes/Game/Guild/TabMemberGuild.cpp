/*
 * Shows one guild and its members, and turns presses on the card into calls to the guild manager
 * or the guild window. refresh fills the card for a guild id, while visibleTabJoin and
 * visibleTabMem choose the pair of buttons that fits the viewer. A tap on a row stores its index
 * and may open the small button box, whose visit and remove actions look the member up again by
 * that index. Scrolling or refreshing closes the box.
 */
#include "Game/Guild/TabMemberGuild.h"

#include "Game/Guild/BtnItemMemberGuild.h"
#include "Game/Guild/ContainerBtnGuild.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/GuildNames.h"
#include "Game/Guild/TableViewMemberGuild.h"
#include "Gui/BaseButton.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/DataMgr.h"
#include "Utility/TextFit.h"
#include "engine/label/LabelTTF.h"

using namespace eng;

namespace {
// Null while there is no GUI manager or guild window, so callers test the result.
GUITableGuild* window() {
    return guiMgr ? guiMgr->tableGuild : nullptr;
}
// Gives 0 when there is no data manager.
int myId() {
    return dataMgr ? dataMgr->getMyInfo()->getUId() : 0;
}
}  // namespace

TabMemberGuild::~TabMemberGuild() {
    // The table was given this panel as its owner in initGUI and must let go of it first.
    if (tableMember) tableMember->detachOwner();
}

void TabMemberGuild::initGUI() {
    if (tableMember) return;
    const float w = widthTab, h = heightTab;
    lbNameGuild = LabelTTF::create("name", "Helvetica", guildnames::textSize(90));
    if (lbNameGuild) {
        lbNameGuild->setAnchorPoint(Point(0, 0.5f));
        lbNameGuild->setColor(Color3B(0, 0, 0));
        lbNameGuild->setPosition(Point(-0.42f * w, 0.12f * h));
        surface->addChild(lbNameGuild);
    }
    // A value follows its caption after a space's width.
    const float gap = 0.01f * w;
    LabelBM* memberCaption =
        addText(CCLocalizedString("text_member_guild"), FONT_SMALL, -0.42f * w, 0.052f * h, 0);
    // With w at 1000 and a caption 150 wide, the value starts at -420 + 150 + 10 = -260. Measuring
    // the caption keeps the two apart in every language.
    lbNumMember = addText("0/0", FONT_SMALL,
                          -0.42f * w + (memberCaption ? memberCaption->getWidth() + gap : 0), 0.052f * h, 0);
    LabelBM* levelCaption =
        addText(CCLocalizedString("text_level_require_member"), FONT_SMALL, -0.42f * w, 0.007f * h, 0);
    lbLevelRequire = addText("1", FONT_SMALL,
                             -0.42f * w + (levelCaption ? levelCaption->getWidth() + gap : 0), 0.007f * h, 0);
    btnJoin = addPanelButton(kBtnJoin, "bg/btn_bg_2.png", 0.08f * w, 0.07f * h, "text_btn_join_guild");
    btnBack = addPanelButton(kBtnBack, "bg/btn_bg_2.png", 0.31f * w, 0.07f * h, "text_btn_back_guild");
    btnLeave = addPanelButton(kBtnLeave, "bg/btn_bg_2.png", 0.31f * w, 0.07f * h, "text_btn_go_out_guild");
    btnEdit = addPanelButton(kBtnEdit, "bg/btn_bg_2.png", 0.08f * w, 0.07f * h, "text_btn_edit_info_guild");
    imgLogo = addImage("guild/icon_guild_1.png", -0.1f * w, 0.07f * h);
    // Needs both the name label and the logo in place. With w at 1000 and a logo 120 wide, the
    // logo's left edge is -160; less the gap of 10 and the name's start at -420, 250 remain for
    // the name.
    if (imgLogo && lbNameGuild)
        nameRoom = imgLogo->getPositionX() - 0.5f * imgLogo->getWidth() - gap - lbNameGuild->getPositionX();
    tableMember = TableViewMemberGuild::create();
    Image* probe = new Image("bg/img_bg_item_1.png");  // autoreleased: only measured
    tableMember->createWithSize(Size(1.2f * w, 0.42f * h), Size(probe->getWidth(), probe->getHeight()), this);
    tableMember->setPosition(Point(-0.42f * w, -0.45f * h));
    surface->addChild(tableMember);
    containerBtn = new ContainerBtnGuild("chat/bg_btn.png");
    // The higher order draws the box above the member list, which it overlaps when open.
    surface->addChild(containerBtn, 5);
    containerBtn->addBtn(this);
    containerBtn->setVisible(false);
    hide();
}

void TabMemberGuild::refresh(int idGuild) {
    if (!tableMember) return;
    // The box belongs to a row of the old list, so it closes before the rows are reloaded.
    if (containerBtn) containerBtn->setVisible(false);
    tableMember->refreshList(idGuild);
    GuildMgr* guilds = GuildMgr::share();
    ItemObjectGuild* guild = guilds->getObjectGuild(idGuild);
    // For an unknown id the member list has been refreshed, but the labels, logo and buttons keep
    // their earlier state.
    if (!guild) return;
    const int limit = GuildConfig::share()->getMaxMemByLevel(guild->level);
    if (lbLevelRequire) lbLevelRequire->setText(std::to_string(guild->levelRequire).c_str());
    textfit::fitOrCut(lbNameGuild, guild->getNameGuild(), nameRoom);
    if (lbNumMember)
        lbNumMember->setText((std::to_string(guild->numMember) + "/" + std::to_string(limit)).c_str());
    if (imgLogo) imgLogo->setImage(guild->getNameAvatar());
    // Switched on first, since the guild shown before may have left it off; the two tests below
    // only switch it off. A guild with 30 of 30 members is full, while a player whose level equals
    // the required one may still join.
    btnJoin->setEnable(true);
    if (guild->numMember >= limit) btnJoin->setEnable(false);
    if (dataMgr && dataMgr->getMyInfo()->getLevel() < guild->levelRequire) btnJoin->setEnable(false);
    if (GUITableGuild* w = window()) {
        w->visibleTextIdGuild(true);
        w->setTextIdGuild(guild->getIdGuildStr().c_str());
    }
}

void TabMemberGuild::visibleTabJoin() {
    // The buttons are made together in initGUI, so one test stands for all four.
    if (!btnJoin) return;
    btnJoin->setVisible(true);
    btnBack->setVisible(true);
    btnLeave->setVisible(false);
    btnEdit->setVisible(false);
}

void TabMemberGuild::visibleTabMem() {
    if (!btnJoin) return;
    btnJoin->setVisible(false);
    btnBack->setVisible(false);
    btnLeave->setVisible(true);
    btnEdit->setVisible(true);
    // Every member sees the edit button, but only the leader can press it.
    btnEdit->setEnable(GuildMgr::share()->getRoleOwner() == ItemMemberGuild::kLeader);
}

void TabMemberGuild::onButtonRelease(int id, Touch*) {
    GuildMgr* guilds = GuildMgr::share();
    switch (id) {
        case kBtnJoin:
            // The id comes from the member table, so the request goes to the guild whose list is
            // on show.
            guilds->doRequestJoinGuild(tableMember->getIdGuild());
            break;
        case kBtnBack:
            if (GUITableGuild* w = window()) w->setVisibleTabListAllGuil(true);
            break;
        case kBtnLeave:
            guilds->doReadyLeaveGuildOwner();
            break;
        case kBtnVisit:
            doVisitMem();
            break;
        case kBtnKick:
            doKickMem();
            break;
        case kBtnEdit:
            // -1 takes the place of a logo index. The logo picker passes its choice to the same
            // call and never returns a negative one.
            if (GUITableGuild* w = window()) w->visibleEditInfo(true, -1);
            break;
        default:
            // Any other id may be a member row; the cast in onTouchBtnItem drops those that are
            // not.
            onTouchBtnItem(id);
            break;
    }
}

void TabMemberGuild::onTouchBtnItem(int id) {
    auto* row = dynamic_cast<BtnItemMemberGuild*>(getButton(id));
    if (!row) return;
    // Kept for doVisitMem and doKickMem, which run on a later press. Id kFirstRowId + 3 gives
    // index 3. It is stored even when the checks below leave the box closed.
    indexSelected = id - TableViewMemberGuild::kFirstRowId;
    containerBtn->setVisible(false);
    GuildMgr* guilds = GuildMgr::share();
    // A player who is not found among the members of an own guild gets no box.
    if (!guilds->getItemMem(guilds->getIdGuildOwner(), myId())) return;
    if (BaseButton* kick = containerBtn->getKickButton())
        kick->setEnable(guilds->getRoleOwner() == ItemMemberGuild::kLeader);
    const ItemMemberGuild* member = tableMember->getItemMemAt(indexSelected);
    // Nobody can visit or remove themselves, so a tap on the own row only closes an open box.
    if (!member || member->uId == myId()) return;
    // The row lies inside the scrolling table and the box directly on the surface, so the position
    // goes through world space to bring the box to the row.
    Node* parent = row->image->getParent();
    const Point world =
        parent ? parent->convertToWorldSpace(row->image->getPosition()) : row->image->getPosition();
    containerBtn->setPosition(surface->convertToNodeSpace(world));
    containerBtn->setVisible(true);
}

void TabMemberGuild::doVisitMem() {
    // indexSelected is -1 until a row is tapped, and the list may have changed since, so the
    // member is looked up and tested again.
    const ItemMemberGuild* member = tableMember ? tableMember->getItemMemAt(indexSelected) : nullptr;
    if (!member || member->uId == myId()) return;
    GuildMgr::share()->doVisitMem(member);
}

void TabMemberGuild::doKickMem() {
    const ItemMemberGuild* member = tableMember ? tableMember->getItemMemAt(indexSelected) : nullptr;
    if (!member || member->uId == myId()) return;
    GuildMgr::share()->doReadyKickMem(member);
    // Closed at once, so a second press cannot repeat the removal for the same row.
    containerBtn->setVisible(false);
}

bool TabMemberGuild::onTouchBegan(Touch* touch, Event* event) {
    if (tableMember && tableMember->ccTouchBegan(touch, event)) return true;
    return GuildTabPanel::onTouchBegan(touch, event);
}

void TabMemberGuild::onTouchMoved(Touch* touch, Event* event) {
    if (tableMember) tableMember->ccTouchMoved(touch, event);
    // Rows move under the finger and the box would not follow them, so any move closes it, with no
    // minimum distance.
    if (containerBtn) containerBtn->setVisible(false);
}

void TabMemberGuild::onTouchEnded(Touch* touch, Event* event) {
    if (tableMember) tableMember->ccTouchEnded(touch, event);
}

// The table may have claimed this touch in onTouchBegan, so it must also hear that the touch was
// cancelled.
void TabMemberGuild::ccTouchCancelled(Touch* touch, Event* event) {
    if (tableMember) tableMember->ccTouchCancelled(touch, event);
}
