#pragma once
// The replies of the features the session reads itself, reached from the dispatcher's table
// (GameClientListener): the orders and the truck, the friend lists, the road-side shops, the newspaper,
// the gift code, the tutorial, the achievements and the notices.
namespace handlers {

void onOrderData(int command, const char* payload, int length);
void onDeliverOrder(int command, const char* payload, int length);
void onOrderRenewTime(int command, const char* payload, int length);
void onNewOrder(int command, const char* payload, int length);
void onTruckData(int command, const char* payload, int length);
void onTruckBonus(int command, const char* payload, int length);

void onFriendList(int command, const char* payload, int length);
void onSocialPlayerInfo(int command, const char* payload, int length);
void onSocialFriends(int command, const char* payload, int length);

void onRoadShopData(int command, const char* payload, int length);
void onRoadShopBuy(int command, const char* payload, int length);
void onNpcShopBuy(int command, const char* payload, int length);
void onRoadShopItemSold(int command, const char* payload, int length);
void onNewspaperData(int command, const char* payload, int length);
void onNewspaperAds(int command, const char* payload, int length);
void onBuyDiscount(int command, const char* payload, int length);

void onGiftCode(int command, const char* payload, int length);
void onFinishedTutorials(int command, const char* payload, int length);
void onAchievementData(int command, const char* payload, int length);
void onAchievementReward(int command, const char* payload, int length);
void onAchievementDetail(int command, const char* payload, int length);
void onNoticeList(int command, const char* payload, int length);
void onNoticeContent(int command, const char* payload, int length);
void onNoticeGift(int command, const char* payload, int length);

}  // namespace handlers
