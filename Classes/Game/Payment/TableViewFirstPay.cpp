/*
 * Supplies the first-payment row wherever the inherited list asks for one.
 */
#include "Game/Payment/TableViewFirstPay.h"

#include "Game/Payment/ItemCellFirstPay.h"

ItemCellUpLevel* TableViewFirstPay::makeRow() {
    return ItemCellFirstPay::create();
}
