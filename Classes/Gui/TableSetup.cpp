/*
 * Turns the collected settings into a live table, in one pass.
 */
#include "Gui/TableSetup.h"

#include "engine/node/Node.h"

using namespace eng;

TableView* TableSetup::create(TableViewDataSource* source, TableViewDelegate* delegate, Node* parent) const {
    TableView* table = TableView::create(source, size);
    if (!table) return nullptr;
    table->setDirection(direction);
    if (fromTop) table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    if (forwarded) table->setTouchEnabled(false);
    // Left unset, the table keeps the priority it was created with.
    if (touchPriority) table->setTouchPriority(*touchPriority);
    table->setPosition(position);
    if (delegate) table->setDelegate(delegate);
    if (parent) parent->addChild(table);
    // Loaded last, with direction, fill order and delegate already in place.
    if (load) table->reloadData();
    return table;
}
