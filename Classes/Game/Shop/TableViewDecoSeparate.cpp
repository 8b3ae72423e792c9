/*
 * Fills a horizontal table with pictures and moves it by whole cells. doNextTab and doBackTab
 * clamp curIndex and hand it to doItemAt, which reloads the table, shifts its content and bubbles
 * the picture it finds in iconsByIndex. That map is filled by tableCellAtIndex, so a picture can
 * be bubbled once the table has asked for its cell. createWithSize has to run first, as it sets
 * the entries and the cell size that the table's callbacks read.
 */
#include "Game/Shop/TableViewDecoSeparate.h"

#include "Gui/Image.h"
#include "Gui/TableSetup.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

// Detaches the table, so that it cannot call back into this object once it is gone.
TableViewDecoSeparate::~TableViewDecoSeparate() {
    if (tableView) {
        tableView->setDataSource(nullptr);
        tableView->setDelegate(nullptr);
    }
}

bool TableViewDecoSeparate::init() {
    if (!Layer::init()) return false;
    curIndex = 0;
    return true;
}

void TableViewDecoSeparate::createWithSize(const Size& view, const Size& cell) {
    // The first and last rows repeat their neighbour's picture, so the hidden end cells come out
    // the same size as the cell beside them.
    static const Item_Tab_Separate_Deco kStrip[kEntries] = {
        {0, "deco_all", "guiShop/tab_deco/deco_all.png"},
        {1, "deco_all", "guiShop/tab_deco/deco_all.png"},
        {2, "deco_flower", "guiShop/tab_deco/deco_flower.png"},
        {3, "deco_vehicle", "guiShop/tab_deco/deco_vehicle.png"},
        {4, "deco_fence", "guiShop/tab_deco/deco_fences.png"},
        {5, "deco_special", "guiShop/tab_deco/deco_special.png"},
        {6, "deco_gold", "guiShop/tab_deco/deco_gold.png"},
        {7, "deco_ruby", "guiShop/tab_deco/deco_ruby.png"},
        {8, "deco_ticket", "guiShop/tab_deco/deco_ticket.png"},
        {8, "deco_ticket", "guiShop/tab_deco/deco_ticket.png"},
    };
    entries.assign(std::begin(kStrip), std::end(kStrip));
    cellSize = cell;
    viewSize = view;
    curIndex = 0;
    tableView = TableSetup(viewSize).horizontal().create(this, this, this);
}

TableViewCell* TableViewDecoSeparate::tableCellAtIndex(TableView* table, unsigned idx) {
    const int i = static_cast<int>(idx);
    const std::string& picture = entries[std::min<size_t>(idx, entries.size() - 1)].picture;
    TableViewCell* cell = table->dequeueCell();
    Image* icon = cell ? static_cast<Image*>(cell->getChildByTag(kPictureTag)) : nullptr;
    if (!cell) cell = TableViewCell::create();
    if (icon) {
        icon->replaceTexture(picture);
    } else {
        icon = new Image(picture);
        icon->setTag(kPictureTag);
        cell->addChild(icon);
    }
    icon->setPos(icon->getWidth() / 2, 0.3f * icon->getHeight());
    cell->setContentSize(Size(icon->getWidth(), icon->getHeight()));
    icon->setVisible(i != 0 && i != kEntries - 1);
    iconsByIndex[i] = icon;
    return cell;
}

bool TableViewDecoSeparate::doNextTab() {
    bool more = true;
    // The step comes before the test: from 6 it lands on 7, entry 8 is selected and the answer is
    // already false. A further call stays at 7.
    if (++curIndex >= kLastIndex) {
        curIndex = kLastIndex;
        more = false;
    }
    doItemAt(curIndex);
    return more;
}

bool TableViewDecoSeparate::doBackTab() {
    bool more = true;
    if (--curIndex <= 0) {
        curIndex = 0;
        more = false;
    }
    doItemAt(curIndex);
    return more;
}

void TableViewDecoSeparate::doItemAt(int index) {
    if (!tableView) return;
    tableView->reloadData();
    const Point offset = tableView->getContentOffset();
    // With cells 100 wide, index 3 moves the content 300 to the left, and the entry bubbled below
    // is 4.
    tableView->setContentOffset(Point(offset.x - index * cellSize.width, offset.y), false);
    auto selected = iconsByIndex.find(index + 1);
    if (selected != iconsByIndex.end() && selected->second) selected->second->addEffectBubble();
}

void TableViewDecoSeparate::scrollViewDidScroll(ScrollView*) {
    for (auto& [index, icon] : iconsByIndex) {
        if (!icon || !icon->getParent()) continue;
        if (icon->rect().containsPoint(icon->convertToNodeSpace(selectionPoint))) {
            icon->addEffectBubble();
            return;
        }
    }
}
