/*
 * Acts as data source and delegate of a table it makes itself. Set-up takes two steps, create()
 * and then createWithSize(); until the second, getTable() gives null and the row count is 0.
 */
#pragma once
// The lucky-money guide's list: a vertical table of the four guide pictures, one a cell.
#include <vector>

#include "Gui/Image.h"
#include "engine/base/RefPtr.h"
#include "engine/node/Layer.h"
#include "engine/ui/TableView.h"

class TableGuideEventHorse : public eng::Layer,
                             public eng::TableViewDataSource,
                             public eng::TableViewDelegate {
  public:
    static constexpr int kPictures = 4;
    // Marks the Image inside a cell, so that a reused cell's picture can be found again.
    static constexpr int kPictureTag = 123;

    static TableGuideEventHorse* create();
    ~TableGuideEventHorse() override;
    void createWithSize(const eng::Size& view, const eng::Size& cell);

    unsigned numberOfCellsInTableView(eng::TableView* table) override;
    eng::Size tableCellSizeForIndex(eng::TableView* table, unsigned idx) override;
    eng::TableViewCell* tableCellAtIndex(eng::TableView* table, unsigned idx) override;
    void tableCellTouched(eng::TableView*, eng::TableViewCell*) override {}
    void scrollViewDidScroll(eng::ScrollView*) override {}
    void scrollViewDidZoom(eng::ScrollView*) override {}

    eng::TableView* getTable() const { return table; }

  private:
    // Kept for the row count and row sizes; the cells draw with separate Images.
    std::vector<eng::RefPtr<Image>> pictures;
    eng::TableView* table = nullptr;
    eng::Size viewSize;
    // Answers for rows that have no picture in the list.
    eng::Size cellSize;
};
