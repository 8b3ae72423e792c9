#pragma once
// One gift of a notice: an item id ("gold", "ruby" and "exp" included) and its count.
#include <string>

class GiftNotice {
  public:
    void setProductId(const std::string& id) { productId = id; }
    std::string getProductId() const { return productId; }
    bool isGold() const { return productId == "gold"; }
    bool isRuby() const { return productId == "ruby"; }
    bool isExp() const { return productId == "exp"; }
    // The item's icon frame.
    std::string getIcon() const { return "product/" + productId + ".png"; }

    std::string productId;
    int count = 0;
};
