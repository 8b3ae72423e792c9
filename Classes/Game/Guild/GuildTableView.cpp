/*
 * Runs a scrolling table that owns its row buttons while the owner screen's button map points at
 * them. createWithSize comes first, since adoptRowButton ties each button to the table and
 * addBtnGui needs the owner. Filed entries are nulled before the buttons are freed.
 */
#include "Game/Guild/GuildTableView.h"

#include <algorithm>

#include "Gui/BaseButton.h"
#include "Gui/BaseGUI.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/ScrollBehavior.h"
#include "Gui/TableSetup.h"
#include "engine/base/Log.h"

using namespace eng;

GuildTableView::~GuildTableView() {
    // rowButtons must still be filled here, because unfileButtons finds the owner's entries by
    // comparing pointers.
    unfileButtons();
    if (tableView) tableView->setDataSource(nullptr);
    rowButtons.clear();
}

bool GuildTableView::init() {
    return Layer::init();
}

void GuildTableView::createWithSize(const Size& view, const Size& cell, BaseGUI* gui, bool horizontal) {
    owner = gui;
    TableSetup setup(view);
    if (horizontal) setup.direction = ScrollView::Direction::Horizontal;  // its rows still fill from the top
    setup.load = false;
    createTable(setup, cell);
    if (!tableView) return;
    setUpTableView();
    tableView->reloadData();
}

void GuildTableView::addBtnGui(BaseButton* button, int id) {
    if (!owner || !button) return;
    // Ids are gathered first so that the map is not changed while it is walked. A button refiled
    // from id 5 to id 8 gets entry 5 nulled.
    std::vector<int> stale;
    for (const auto& [filedId, filed] : owner->getButtons())
        if (filed == button && filedId != id) stale.push_back(filedId);
    for (int filedId : stale) owner->addBtnInGUI(filedId, nullptr);
    owner->addBtnInGUI(id, button);
    button->id = id;
}

void GuildTableView::unfileButtons() {
    if (!owner) return;
    std::vector<int> ids;
    for (const auto& [id, filed] : owner->getButtons())
        if (std::any_of(
                rowButtons.begin(), rowButtons.end(),
                [filed = filed](const std::unique_ptr<BaseButton>& own) { return own.get() == filed; }))
            ids.push_back(id);
    for (int id : ids) owner->addBtnInGUI(id, nullptr);
}

// Meant for an owner that goes away first: afterwards the destructor finds no owner and leaves the
// map alone.
void GuildTableView::detachOwner() {
    unfileButtons();
    owner = nullptr;
}

BaseButton* GuildTableView::adoptRowButton(BaseButton* button, bool bubble) {
    if (!button) return nullptr;
    rowButtons.emplace_back(button);
    if (bubble) button->addBehavior(new BubbleBehavior());
    auto* scroll = new ScrollBehavior();
    scroll->addSrollView(tableView);
    button->addBehavior(scroll);
    return button;
}

void GuildTableView::ccTouchCancelled(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchCancelled(touch, event);
}
