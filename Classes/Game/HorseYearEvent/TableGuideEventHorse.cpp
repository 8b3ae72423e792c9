/*
 * Loads the numbered guide pictures once to learn how many rows there are and how big each is,
 * then serves the table cells that each carry an Image of their own. A reused cell keeps its Image
 * and only has the picture swapped for the new row. create() gives an empty layer;
 * createWithSize() must follow before there is a table.
 */
#include "Game/HorseYearEvent/TableGuideEventHorse.h"

#include <string>

#include "Gui/Image.h"
#include "Gui/TableSetup.h"

namespace {
std::string pictureName(unsigned n) {
    return "event_horse/img_guide_" + std::to_string(n) + ".png";
}
}  // namespace

// The returned layer is autoreleased, so the caller must add it to a parent or retain it. Gives
// null when init() fails.
TableGuideEventHorse* TableGuideEventHorse::create() {
    auto* layer = new TableGuideEventHorse();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The table was given this object as data source and delegate, so both links are cut before the
// object goes.
TableGuideEventHorse::~TableGuideEventHorse() {
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

void TableGuideEventHorse::createWithSize(const eng::Size& view, const eng::Size& cell) {
    viewSize = view;
    cellSize = cell;
    // This runs before the table is made, because the row count and row sizes are answered from
    // this list.
    for (unsigned n = 1; n <= kPictures; ++n) {
        auto* picture = new Image(pictureName(n));
        picture->setContentSize(eng::Size(picture->getWidth(), picture->getHeight()));
        pictures.emplace_back(picture);
    }
    table = TableSetup(viewSize).ownTouches().create(this, this, this);
}

unsigned TableGuideEventHorse::numberOfCellsInTableView(eng::TableView*) {
    return static_cast<unsigned>(pictures.size());
}

eng::Size TableGuideEventHorse::tableCellSizeForIndex(eng::TableView*, unsigned idx) {
    // The given cell size is only a fallback for an index past the loaded pictures.
    return idx < pictures.size() ? pictures[idx]->getContentSize() : cellSize;
}

eng::TableViewCell* TableGuideEventHorse::tableCellAtIndex(eng::TableView* view, unsigned idx) {
    eng::TableViewCell* cell = view->dequeueCell();
    Image* picture = nullptr;
    if (cell) {
        picture = dynamic_cast<Image*>(cell->getChildByTag(kPictureTag));
    } else {
        cell = eng::TableViewCell::create();
    }
    // Covers both a new cell and a reused one that holds no tagged Image.
    if (!picture) {
        picture = new Image(pictureName(1));
        picture->setPos(picture->getWidth() / 2, 0.3f * picture->getHeight());
        cell->addChild(picture, 0, kPictureTag);
    }
    // Rows count from 0 and picture names from 1: row 0 shows img_guide_1.png, row 3
    // img_guide_4.png.
    picture->setImage(pictureName(idx + 1));
    return cell;
}
