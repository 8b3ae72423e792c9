#pragma once
// The newspaper's discount offer: one batch of one item for ruby at a percentage of its full ruby
// value, bought once.
#include <string>

class NewspaperAdsItem {
  public:
    NewspaperAdsItem() { clean(); }
    explicit NewspaperAdsItem(const NewspaperAdsItem* other);
    void clean();
    // Fills the offer and prices it from the ruby value of the batch held now.
    void setInfo(const std::string& item, int num, float percentPaid, bool isBought);

    int getDefaultPrice() const { return defaultPrice; }
    int getPrice() const { return price; }
    const std::string& getHeader() const { return header; }
    const std::string& getDescription() const { return description; }
    int getNum() const { return count; }
    const std::string& getItemId() const { return itemId; }
    bool getBought() const { return bought; }
    void setBought(bool value) { bought = value; }

  private:
    int defaultPrice = 0;
    int price = 0;
    std::string itemId;
    int count = 0;
    float percent = 0;
    std::string header;
    std::string description;
    bool bought = false;
};
