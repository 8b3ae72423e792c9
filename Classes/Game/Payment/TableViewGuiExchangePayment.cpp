/*
 * Shows one price table as rows of buttons. refreshList() borrows the map, putVectorList() filters
 * and sorts its prices into listPrice, and the reload then asks for rows. A button's id comes from
 * its place in listPrice, while its amount is looked up in the map by price, so the two must
 * belong together.
 */
#include "Game/Payment/TableViewGuiExchangePayment.h"

#include <algorithm>

#include "Game/Payment/CellTableviewItem.h"
#include "Game/Payment/ExchangePaymentObject.h"
#include "Game/Payment/GUIExchangePayment.h"
#include "Game/Payment/ItemBtnExPaymentSms.h"
#include "Gui/BaseGUI.h"
#include "Gui/GUIMgr.h"
#include "Gui/TableSetup.h"
#include "Utility/Config.h"
#include "Utility/ConfigBuild.h"
#include "engine/ui/TableViewCell.h"

using namespace eng;

bool sortItemPrice(int a, int b) {
    // Must stay a strict comparison: std::sort requires that equal prices do not order before each
    // other.
    return a > b;
}

bool TableViewGuiExchangePayment::init() {
    if (!Layer::init()) return false;
    ownerGui = guiMgr ? guiMgr->exchangePayment : nullptr;
    return true;
}

void TableViewGuiExchangePayment::createWithSize(const Size& view, const Size& rowSize) {
    cellSize = rowSize;
    viewSize = view;
    mapPrice = nullptr;
    // With no map yet this just empties the price list, so the table starts with zero rows.
    putVectorList();
    // Looked up again, since the window may not have been registered when init() ran.
    ownerGui = guiMgr ? guiMgr->exchangePayment : nullptr;
    tableView = TableSetup(viewSize).create(this, this, this);
}

void TableViewGuiExchangePayment::refreshList(const std::map<int, int>* table) {
    mapPrice = table;
    // Must come before the reload, because the row count is taken from listPrice.
    putVectorList();
    if (tableView) tableView->reloadData();
}

void TableViewGuiExchangePayment::putVectorList() {
    listPrice.clear();
    if (!mapPrice) return;
    const bool thai = ConfigBuild::LANGUAGE_VERSION == 3;
    // The operator in use decides which column of the pack's configuration holds the number to
    // look for.
    const char* column = ExchangePaymentObject::share()->canPayProviderSea("sms", PROVIDER_BLUE)
                             ? "AIS_SMS_THAI"
                             : "MOL_SMS_THAI";
    for (const auto& [price, amount] : *mapPrice) {
        if (thai) {
            // A Thai price is listed only when its SMS pack has a number for the operator in use.
            auto pack = config ? config->getItemPaymentConfigSeaByPrice(price) : std::nullopt;
            // A missing pack yields an empty number, so it is skipped by the same test as a pack
            // whose number is "0".
            const std::string number = pack ? pack->getAdressByProvi(column) : std::string();
            if (number.empty() || number == "0") continue;
        }
        listPrice.push_back(price);
    }
    std::sort(listPrice.begin(), listPrice.end(), sortItemPrice);
}

unsigned TableViewGuiExchangePayment::getSizeList() const {
    // Rounds up, so 7 prices at three to a row take 3 rows, the last with a single pack.
    return static_cast<unsigned>((listPrice.size() + CellTableviewItem::kSlots - 1) /
                                 CellTableviewItem::kSlots);
}

void TableViewGuiExchangePayment::addBtnInGUI(int id, BaseButton* button) {
    if (!ownerGui || !button) return;
    ownerGui->addBtnInGUI(id, button);
    button->id = id;
}

TableViewCell* TableViewGuiExchangePayment::tableCellAtIndex(TableView* table, unsigned row) {
    TableViewCell* cell = table->dequeueCell();
    CellTableviewItem* content =
        cell ? dynamic_cast<CellTableviewItem*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) {
        cell = TableViewCell::create();
        content = CellTableviewItem::create();
        content->setTag(kRowTag);
        content->setSizeSlot(Size(cellSize.width / CellTableviewItem::kSlots, cellSize.height));
        cell->addChild(content);
        // The reference held here keeps the row, and the buttons filed from it, alive apart from
        // the table's own cells.
        rows.emplace_back(content);
    }
    if (content && row < getSizeList() && mapPrice) {
        content->clean();
        // Read at every fill, so a reload after the window switches between gold and ruby draws
        // the right kind.
        const bool gold = guiMgr && guiMgr->exchangePayment && guiMgr->exchangePayment->getIsGold();
        // The 3 here must agree with kSlots, by which getSizeList() counts the rows. Row 1 covers
        // prices 3 to 5, filed as buttons 1003 to 1005.
        for (size_t n = 3 * static_cast<size_t>(row);
             n < 3 * static_cast<size_t>(row) + 3 && n < listPrice.size(); ++n) {
            const int price = listPrice[n];
            auto amount = mapPrice->find(price);
            if (amount == mapPrice->end()) continue;
            if (ItemBtnExPaymentSms* button = content->addBtn(gold, price, amount->second, tableView))
                addBtnInGUI(kFirstButtonId + static_cast<int>(n), button);
        }
    }
    return cell;
}

void TableViewGuiExchangePayment::ccTouchCancelled(Touch* touch, Event* event) {
    // Passes a cancelled touch on to the inner table, so that it can drop a drag or press it was
    // following.
    if (tableView) tableView->ccTouchCancelled(touch, event);
}
