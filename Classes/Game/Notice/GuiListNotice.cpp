/*
 * Builds the list popup once, hidden, and fills its table on demand from NoticeMgr. The table asks
 * for the row count and for each cell, and a cell carries its row number as a tag, which is how a
 * tap finds its notice again. No notices are stored here, so a change in NoticeMgr shows only
 * after one of the update methods runs or a cell is filled anew.
 */
#include "Game/Notice/GuiListNotice.h"

#include "Game/Notice/ItemNotice.h"
#include "Game/Notice/NoticeMgr.h"
#include "Gui/CButton.h"
#include "Gui/CScaleSprite.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TableSetup.h"
#include "Utility/CCLocalizedString.h"
#include "engine/director/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

// The table was given this object as both data source and delegate, so both are cleared to keep a
// table that lives on from calling a destroyed object.
GuiListNotice::~GuiListNotice() {
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
}

void GuiListNotice::initGUI() {
    if (CScaleSprite* panel = CScaleSprite::create("bg_common_popup.png")) {
        panel->setAnchorPoint(Point(0.5f, 0.5f));
        surface->addChild(panel);
        windowBackground = panel;
        width = panel->getWidth();
        height = panel->getHeight();
    }
    tableWidth = width;
    if (CScaleSprite* inner = CScaleSprite::create("bg/bg_view_popup.png")) {
        inner->setAnchorPoint(Point(0.5f, 0.5f));
        inner->setPosition(0, -0.1f * height);
        surface->addChild(inner);
    }
    // Must come after the panel is measured: the table's size and position are computed from width
    // and height, which stay 0 if the panel failed to load.
    creatScroll();
    const std::string title = CCLocalizedString("text_notice_title", "text_notice_title");
    if (LabelBM* label = LabelBM::create(title.c_str(), FONT_OUTLINE_LARGE, -1, TextHAlignment::Center)) {
        label->setAnchorPoint(Point(0.5f, 0.5f));
        label->setPos(0, 0.35f * height);
        surface->addChild(label);
    }
    closeButton = CButton::create("guiSetting/btn_close.png", "", FONT_LARGE);
    if (closeButton) {
        closeButton->addTargetWithActionForControlEvents(this, &GuiListNotice::onSelectClose,
                                                         Control::EventTouchUpInside);
        closeButton->setPosition(0.4f * width, 0.4f * height);
        surface->addChild(closeButton);
    }
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    hide();
}

// The slot sprite is created just to measure a row and is not added to the surface; without it
// rows get height 0. With a panel height of 1000 the table is 680 tall and starts at -438, so it
// ends at 242, below the title at 350.
void GuiListNotice::creatScroll() {
    CScaleSprite* slot = CScaleSprite::create("gui_notice/slot.png");
    cellSize = Size(width, slot ? slot->getHeight() : 0);
    tableView = TableSetup(Size(width, 0.68f * height))
                    .ownTouches()
                    .at(Point(-width / 2, -0.438f * height))
                    .create(this, this, surface);
}

unsigned GuiListNotice::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(NoticeMgr::shared()->getCountOfItems());
}

// The passed vector is ignored: the reload asks NoticeMgr for the count and the rows, so NoticeMgr
// must already hold the new state when this is called.
void GuiListNotice::update(const std::vector<NoticeData*>&) {
    if (tableView) tableView->reloadData();
    // The close button takes its touches before the table's rows do.
    if (!closeButton) return;
    if (TouchDispatcher* touches = TouchDispatcher::current()) {
        touches->removeTargetedDelegate(closeButton);
        touches->addTargetedDelegate(closeButton, 0, true);
    }
}

// The row sits two levels down, inside the button that is the cell's child, hence the lookup by
// tag on each child. A position with no live cell needs no work, because tableCellAtIndex reads
// the current notice when that row is next filled.
void GuiListNotice::update(const NoticeData* notice, int position) {
    if (!tableView || position < 0) return;
    TableViewCell* cell = tableView->cellAtIndex(static_cast<unsigned>(position));
    if (!cell) return;
    for (Node* child : cell->getChildren())
        if (auto* row = dynamic_cast<ItemNotice*>(child->getChildByTag(kRowTag))) row->update(notice);
}

// A reused cell keeps its button and row and gets new tags and data; a new one is built with the
// same nesting. Both tags must follow idx: a cell first used for row 0 and reused for row 7 would
// otherwise open notice 0 when tapped.
TableViewCell* GuiListNotice::tableCellAtIndex(TableView* table, unsigned idx) {
    ItemNotice* row = nullptr;
    TableViewCell* cell = table->dequeueCell();
    if (cell) {
        const auto& children = cell->getChildren();
        // The emptiness test comes first because back() on an empty container is undefined. A cell
        // without a button is returned with no row update.
        if (auto* button = children.empty() ? nullptr : dynamic_cast<CButton*>(children.back())) {
            button->setHighlighted(false);
            button->setTag(static_cast<int>(idx));
            row = dynamic_cast<ItemNotice*>(button->getChildByTag(kRowTag));
        }
    } else {
        cell = TableViewCell::create();
        if (CButton* button = CButton::create("gui_notice/slot.png", "", FONT_LARGE)) {
            button->addTargetWithActionForControlEvents(this, &GuiListNotice::onSelectItem,
                                                        Control::EventTouchUpInside);
            button->setTag(static_cast<int>(idx));
            button->setPosition(cellSize.width / 2, cellSize.height / 2);
            cell->addChild(button);
            const Size size = button->getContentSize();
            row = ItemNotice::create(static_cast<int>(idx), size.width, size.height);
            row->setPosition(size.width / 2, size.height / 2);
            row->setTag(kRowTag);
            button->addChild(row);
        }
    }
    if (row) row->update(NoticeMgr::shared()->getItemDataAt(static_cast<int>(idx)));
    cell->setTag(static_cast<int>(idx));
    return cell;
}

bool GuiListNotice::onTouchBegan(Touch*, Event*) {
    return isVisible();
}

void GuiListNotice::onButtonRelease(int id, Touch*) {
    if (id == kClose) hide();
}

// The button's tag is a position in the list, while showViewContent takes the notice's own index,
// so the notice is looked up to turn one into the other. If there is no notice at that position
// the tap does nothing.
void GuiListNotice::onSelectItem(Ref* sender, unsigned) {
    auto* button = dynamic_cast<CButton*>(sender);
    // A lift after a drag scrolled the list, not a choice.
    if (!button || button->getTouchMoved()) return;
    button->setHighlighted(false);
    if (const NoticeData* notice = NoticeMgr::shared()->getItemDataAt(button->getTag()))
        NoticeMgr::shared()->showViewContent(notice->index);
}

void GuiListNotice::onSelectClose(Ref*, unsigned) {
    hide();
}
