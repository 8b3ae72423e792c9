#pragma once
// A layer holding an engine table view that it feeds as data source and delegate: vertical, filled
// from the top, with the table's own touch handling off, so that the screen holding the layer passes
// it the touches (its buttons' scroll behaviour does the same). Subclasses give the rows.
#include "engine/base/Size.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

struct TableSetup;

class ForwardingTableLayer : public eng::Layer,
                             public eng::TableViewDataSource,
                             public eng::TableViewDelegate {
  public:
    ~ForwardingTableLayer() override;

    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}
    eng::Size cellSizeForTable(eng::TableView*) override { return cellSize; }

    eng::TableView* getTableView() const { return tableView; }

  protected:
    // The table of the view size with rows of the cell size, added to the layer and loaded.
    void createTable(const eng::Size& view, const eng::Size& cell);
    // The same from the caller's set-up of the view size (direction, fill order, first load).
    void createTable(const TableSetup& setup, const eng::Size& cell);

    eng::TableView* tableView = nullptr;
    eng::Size viewSize;
    eng::Size cellSize;
};
