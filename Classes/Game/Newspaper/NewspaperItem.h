#pragma once
// One listing of the newspaper: a seller's advertised stack on their road-side shop.
#include <string>

class NewspaperItem {
  public:
    NewspaperItem() { clean(); }
    explicit NewspaperItem(const NewspaperItem* other);
    void clean();

    std::string itemId;
    // 0 or less: the batch is gone.
    int count = 0;
    int price = 0;
    std::string sellerName;
    std::string sellerPicture;
    int sellerId = 0;
    bool sellerNeedsHelp = false;
    int sellerLevel = 0;
};
