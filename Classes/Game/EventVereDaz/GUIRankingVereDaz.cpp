#include "Game/EventVereDaz/GUIRankingVereDaz.h"

#include <algorithm>

#include "Game/EventVereDaz/CTNRankingItemNew.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Game/Friend/FriendMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/ScrollBehavior.h"
#include "Gui/TableSetup.h"
#include "ResMgr/ResMgr.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

namespace {

// A cell that hides its row's avatar button while it waits for reuse, so that no row out of the list
// takes a tap.
class RankingCell : public TableViewCell {
  public:
    ENG_CREATE_FUNC(RankingCell)
    void reset() override {
        TableViewCell::reset();
        if (auto* row = dynamic_cast<CTNRankingItemNew*>(getChildByTag(GUIRankingVereDaz::kRowTag)))
            if (row->getAvatarButton()) row->getAvatarButton()->setVisible(false);
    }
};

}  // namespace

GUIRankingVereDaz::~GUIRankingVereDaz() {
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
}

void GUIRankingVereDaz::initGUI() {
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("bg_common_popup.png", 0, 0, 0);
    const float W = background->getWidth();
    const float H = background->getHeight();
    if (CScaleSprite* inner = CScaleSprite::create("bg/bg_view_popup.png")) {
        inner->setAnchorPoint(Point(0.5f, 0.5f));
        inner->setPosition(0, -0.1f * H);
        surface->addChild(inner);
    }
    if (BaseButton* close = addButton(BTN_CLOSE, "guiOrderTable/btnCloseInfo.png")) {
        close->setPosition(0.45f * W, 0.36f * H);
        close->addBehavior(new BubbleBehavior());
    }
    timeLabel = LabelBM::create("hahha", FONT_OUTLINE_SMALL, -1, TextHAlignment::Left);
    if (timeLabel) {
        timeLabel->setColor(Color3B(0, 255, 0));
        timeLabel->setScale(0.75f);
        timeLabel->setAnchorPoint(Point(0, 0.5f));
        timeLabel->setPos(-0.39f * W, 0.32f * H);
        background->addChild(timeLabel);
    }
    const std::string title = CCLocalizedString("title_ranking_tuan_loc", "title_ranking_tuan_loc");
    if (LabelBM* heading = LabelBM::create(title.c_str(), FONT_OUTLINE_SMALL, -1, TextHAlignment::Center)) {
        heading->setAnchorPoint(Point(0.5f, 0.5f));
        heading->setPos(0, 0.38f * H);
        background->addChild(heading);
    }
    viewSize = Size(1.2f * W, 0.685f * H);
    createTable();
    if (tableView) tableView->setPosition(-0.75f * W, -0.44f * H);
    hide();
}

void GUIRankingVereDaz::createTable() {
    CScaleSprite* slot = ResMgr::getSprite("eventVereDaz/slot.png");
    createWithSize(viewSize, slot ? Size(slot->getWidth(), slot->getHeight()) : Size(1, 1));
}

void GUIRankingVereDaz::createWithSize(const Size& view, const Size& cell) {
    viewSize = view;
    cellSize = cell;
    tableView = TableSetup(viewSize).create(this, this, surface);
}

void GUIRankingVereDaz::show() {
    refreshList();
    BaseGUI::show();
}

void GUIRankingVereDaz::refreshList() {
    rankingList = &VereDazManager::share()->getListRanking();
    if (!tableView) return;
    tableView->reloadData();
    contentOffset = tableView->getContentOffset();
}

unsigned GUIRankingVereDaz::numberOfCellsInTableView(TableView*) {
    return rankingList ? static_cast<unsigned>(rankingList->size()) : 0;
}

TableViewCell* GUIRankingVereDaz::tableCellAtIndex(TableView* table, unsigned idx) {
    const RankingItem* item = rankingList && idx < rankingList->size() ? &(*rankingList)[idx] : nullptr;
    TableViewCell* cell = table->dequeueCell();
    CTNRankingItemNew* row = nullptr;
    if (cell) {
        row = dynamic_cast<CTNRankingItemNew*>(cell->getChildByTag(kRowTag));
    } else {
        cell = RankingCell::create();
        row = new CTNRankingItemNew(static_cast<int>(idx));
        row->setPosition(Point(0.86f * row->getWidth(), 0.44f * row->getHeight()));
        cell->addChild(row, 0, kRowTag);
        if (BaseButton* button = row->getAvatarButton()) {
            auto* scroll = new ScrollBehavior();
            scroll->addSrollView(tableView);
            button->addBehavior(scroll);
            rowButtons.emplace_back(button);
        }
    }
    if (row && item) {
        row->setIndex(static_cast<int>(idx));
        row->refresh(item);
        addBtnInGUI(static_cast<int>(idx), row->getAvatarButton());
        for (auto it = rowsByIndex.begin(); it != rowsByIndex.end();)
            it = it->second == row ? rowsByIndex.erase(it) : std::next(it);
        rowsByIndex[static_cast<int>(idx)] = row;
    }
    return cell;
}

void GUIRankingVereDaz::addBtnInGUI(int index, BaseButton* button) {
    if (!button) return;
    std::vector<int> stale;
    for (const auto& [id, filed] : getButtons())
        if (filed == button && id != index) stale.push_back(id);
    for (int id : stale) BaseGUI::addBtnInGUI(id, nullptr);
    BaseGUI::addBtnInGUI(index, button);
    button->id = index;
}

CTNRankingItemNew* GUIRankingVereDaz::getRow(int index) const {
    auto it = rowsByIndex.find(index);
    return it == rowsByIndex.end() ? nullptr : it->second;
}

void GUIRankingVereDaz::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) {
        hide();
        return;
    }
    if (lastTouchScrolled) return;
    CTNRankingItemNew* row = getRow(id);
    const RankingItem* item = row ? row->getItem() : nullptr;
    if (!item || item->uId == RankingItem::kMadeRow) return;
    const int uid = item->uId;
    hide();
    if (friendMgr) friendMgr->visitFriendFromId(uid);
}

void GUIRankingVereDaz::refreshTime() {
    if (!timeLabel) return;
    const int left = VereDazManager::share()->getTimeEndWeek();
    timeLabel->setVisible(left != 0);
    const std::string caption = CCLocalizedString("time_remain_ranking", "time_remain_ranking");
    timeLabel->setText((caption + convertToTime(left)).c_str());
}

std::string GUIRankingVereDaz::convertToTime(int seconds) {
    const int days = seconds / 86400;
    const int hours = (seconds / 3600) % 24;
    const int minutes = (seconds / 60) % 60;
    std::string out;
    if (days > 0) out = std::to_string(days) + "d ";
    return out + std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

float GUIRankingVereDaz::getOffsetY() const {
    return tableView ? tableView->getContentOffset().y : 0;
}

void GUIRankingVereDaz::setOffSetY(float y) {
    if (tableView) tableView->setContentOffset(Point(0, y));
}

bool GUIRankingVereDaz::onTouchBegan(Touch* touch, Event* event) {
    if (tableView && tableView->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUIRankingVereDaz::onTouchMoved(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchMoved(touch, event);
}

void GUIRankingVereDaz::onTouchEnded(Touch* touch, Event* event) {
    lastTouchScrolled = tableView && tableView->isTouchMoved();
    if (tableView) tableView->ccTouchEnded(touch, event);
}
