/*
 * Copies and resets a plain listing record; copying from null leaves the members' default values.
 */
#include "Game/Newspaper/NewspaperItem.h"

NewspaperItem::NewspaperItem(const NewspaperItem* other) {
    if (other) *this = *other;
}

void NewspaperItem::clean() {
    itemId.clear();
    sellerName.clear();
    sellerPicture.clear();
    count = 0;
    price = 0;
    sellerId = 0;
    sellerLevel = 0;
    sellerNeedsHelp = false;
}
