/*
 * Fills a horizontal table with the rows of the friend bar's current tab and acts on taps.
 * refreshList copies records into rowList and reloads the table, which then asks back for the row
 * count and the cells. A cell holds a button's frame picture, while the ItemBtnFriend itself sits
 * in buttonMap; buttonOfCell finds the way from one to the other. A tap goes through that button
 * to its record, whose kind decides the action.
 */
#include "Game/Friend/TableViewFriend.h"

#include "CDialog.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/GUIFriend.h"
#include "Game/Friend/ItemBtnFriend.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Social/FacebookMgr.h"
#include "Game/Social/SocialMgr.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/ScrollBehavior.h"
#include "Gui/TableSetup.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

namespace {
constexpr int kFacebook = 0;
constexpr int kVuri = 2;

// Copies the records themselves, so later changes to the manager's lists do not reach the rows
// until the next refreshList. Null entries are skipped.
void copyRows(const std::vector<FriendObj*>& from, std::vector<FriendObj>& to) {
    for (const FriendObj* record : from)
        if (record) to.push_back(*record);
}
}  // namespace

TableViewFriend::~TableViewFriend() = default;

bool TableViewFriend::init() {
    if (!Layer::init()) return false;
    cellCounter = 0;
    friendGui = guiMgr ? guiMgr->friendBar : nullptr;
    return true;
}

void TableViewFriend::createWithSize(const Size& view, const Size& cell) {
    viewSize = view;
    cellSize = cell;
    tableView = TableSetup(viewSize).horizontal().create(this, this, this);
}

void TableViewFriend::refreshList() {
    rowList.clear();
    // Looks the bar up again when init ran before it existed; with neither bar nor manager the
    // list stays empty.
    GUIFriend* bar = friendGui ? friendGui : (guiMgr ? guiMgr->friendBar : nullptr);
    if (friendMgr && bar) {
        if (bar->isShowingTabHelp()) {
            copyRows(friendMgr->getFriendHelpList(), rowList);
        } else if (bar->isTabFollower()) {
            copyRows(friendMgr->getFollowerList(), rowList);
        } else {
            FriendObj fanPage;
            fanPage.kind = FriendObj::kFanPage;
            rowList.push_back(fanPage);
            SocialMgr* social = SocialMgr::shared();
            // The connect row appears when neither network is connected: three friends then make
            // five rows, the fan page first, the connect row second.
            if (!social->isConnectedSocial(kFacebook) && !social->isConnectedSocial(kVuri)) {
                FriendObj connect;
                connect.kind = FriendObj::kConnectFacebook;
                rowList.push_back(connect);
            }
            copyRows(friendMgr->getFriendShowList(), rowList);
        }
    }
    // Buttons hold pointers into rowList, so a refill must be followed by a reload that hands them
    // their new records. Before createWithSize there is no table and the rows just wait.
    if (tableView) tableView->reloadData();
}

void TableViewFriend::addBtnInGUI(int id, BaseButton* button, Node*) {
    if (!friendGui || !button) return;
    friendGui->addBtnInGUI(id, button);
    button->id = id;
}

unsigned TableViewFriend::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(rowList.size());
}

// Matches the tagged frame against each button's image, as the cell has no link to the button
// itself.
ItemBtnFriend* TableViewFriend::buttonOfCell(TableViewCell* cell) const {
    Node* frame = cell ? cell->getChildByTag(kFrameTag) : nullptr;
    if (!frame) return nullptr;
    for (const auto& entry : buttonMap)
        if (entry.second->image == frame) return entry.second.get();
    return nullptr;
}

TableViewCell* TableViewFriend::tableCellAtIndex(TableView* table, unsigned idx) {
    const FriendObj* row = idx < rowList.size() ? &rowList[idx] : nullptr;
    // A reused cell keeps its button, behaviours and the id it was first filed under; just the
    // record changes. An index past the end gives a null row, which refresh ignores.
    if (TableViewCell* reused = table->dequeueCell()) {
        if (ItemBtnFriend* button = buttonOfCell(reused)) button->refresh(static_cast<int>(idx), row);
        return reused;
    }
    TableViewCell* cell = TableViewCell::create();
    auto* button = new ItemBtnFriend(static_cast<int>(idx), true);
    // Buttons are keyed by creation number and not by idx: a new cell may be made for an index
    // whose earlier button is still in use, and resetting that entry would destroy it.
    const int number = cellCounter++;
    cell->addChild(button->image, 0, kFrameTag);
    // Done before the first refresh, while the button has no record, so getWidth includes half the
    // star and rows of all kinds get the same position.
    button->setPosition(button->getWidth() / 2, button->getHeight() * 0.9f);
    button->image->setContentSize(cellSize);
    button->refresh(static_cast<int>(idx), row);
    buttonMap[number].reset(button);
    button->addBehavior(new BubbleBehavior());
    auto* scroll = new ScrollBehavior();
    scroll->addSrollView(tableView);
    button->addBehavior(scroll);
    addBtnInGUI(kFirstRowButtonId + static_cast<int>(idx), button, cell);
    return cell;
}

void TableViewFriend::tableCellTouched(TableView*, TableViewCell* cell) {
    ItemBtnFriend* button = buttonOfCell(cell);
    const FriendObj* row = button ? button->getFriendRecord() : nullptr;
    if (!row) return;
    switch (row->kind) {
        case FriendObj::kPlayer:
            if (friendMgr) friendMgr->visitFriendFromId(row->uid);
            break;
        case FriendObj::kFanPage:
            CDialog::shared()->showFanpage();
            break;
        case FriendObj::kRenewAvatar:
            if (friendMgr) friendMgr->refreshAvatar();
            break;
        case FriendObj::kConnectFacebook:
            // The connect row stays until the next refreshList, so it can still be tapped after a
            // login has succeeded.
            if (SocialMgr::shared()->isConnectedSocial(kFacebook)) break;
            if (guiMgr && guiMgr->mainHud) guiMgr->mainHud->moveBtnFriend();
            SocialMgr::shared()->getFacebookMgr()->login();
            break;
        default:
            break;
    }
}

void TableViewFriend::ccTouchCancelled(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchCancelled(touch, event);
}

void TableViewFriend::ccTouchesCancelled(TouchSet* touches, Event* event) {
    if (tableView) tableView->ccTouchesCancelled(touches, event);
}
