#pragma once
// One slot of a road-side shop. A slot is free while its count is 0. The advert end counts the
// device clock, not the game clock, so an advert runs on while the app is paused.
#include <string>

class RoadShopItem {
  public:
    // Advert lifetime in seconds of the device clock.
    static constexpr int kAdvertSeconds = 10800;
    // The device clock in seconds; tests replace it.
    static long long (*deviceClock)();

    // The picture of an item on a stand or in the newspaper: its product picture, or the shop icon
    // of a decoration with a timed effect.
    static std::string iconOf(const std::string& item);

    RoadShopItem() = default;
    explicit RoadShopItem(const RoadShopItem* other);

    // Empties the slot; price and advert end stay, unread while the slot is free.
    void clean();
    void setTimeAdsLeft(int seconds);
    // True (and the advert flag cleared) when an advert has just run out.
    bool checkTimeAds();
    bool isFree() const { return count <= 0; }

    std::string itemId;
    int count = 0;
    int price = 0;
    bool advertised = false;
    bool sold = false;
    std::string buyerName;
    std::string buyerAvatar;
    int buyerId = 0;
    long long advertEnd = 0;
};
