/*
 * Owns a table view, acts as its data source and delegate, and hands it the layer's touches.
 */
#include "Gui/ForwardingTableLayer.h"

#include "Gui/TableSetup.h"

using namespace eng;

ForwardingTableLayer::~ForwardingTableLayer() {
    // The table may outlive this layer through another reference, so its pointers back here are
    // cleared first.
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
}

void ForwardingTableLayer::createTable(const Size& view, const Size& cell) {
    createTable(TableSetup(view), cell);
}

void ForwardingTableLayer::createTable(const TableSetup& setup, const Size& cell) {
    viewSize = setup.size;
    cellSize = cell;
    tableView = setup.create(this, this, this);
}

bool ForwardingTableLayer::ccTouchBegan(Touch* touch, Event* event) {
    // Without a table the touch is declined.
    return tableView && tableView->ccTouchBegan(touch, event);
}

void ForwardingTableLayer::ccTouchMoved(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchMoved(touch, event);
}

void ForwardingTableLayer::ccTouchEnded(Touch* touch, Event* event) {
    if (tableView) tableView->ccTouchEnded(touch, event);
}
