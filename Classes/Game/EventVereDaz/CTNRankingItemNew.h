#pragma once
// One row of the weekly ranking: the player's avatar on a button (which visits the player), the rank
// (a medal for the first three), the name, the goat's weight in kilograms and the rank's reward.
#include <optional>
#include <string>
#include <vector>

#include "Game/EventVereDaz/ProductObject.h"
#include "Game/EventVereDaz/RankingItem.h"
#include "engine/node/Node.h"

class BaseButton;
class CAvatar;
class Image;
class LabelBM;

class CTNRankingItemNew : public eng::Node {
  public:
    // The row's avatar button, placed on the row; the ranking screen files and owns it.
    explicit CTNRankingItemNew(int index);
    ~CTNRankingItemNew() override;

    void setPosition(const eng::Point& position) override { eng::Node::setPosition(position); }
    void initItem();
    void refresh(const RankingItem* item);
    void updateItem(const RankingItem* item);
    void clean();
    void addGift();
    void addAvatar(const std::string& link, int userId);
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }

    // Only an http or https address is a picture the row downloads.
    static bool isPictureAddress(const std::string& link);

    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    // The record the row shows, or none.
    const RankingItem* getItem() const { return item ? &*item : nullptr; }
    BaseButton* getAvatarButton() const { return avatarButton; }
    CAvatar* getAvatar() const { return avatar; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getWeightLabel() const { return weightLabel; }
    LabelBM* getRankLabel() const { return rankLabel; }
    Image* getTopIcon() const { return topIcon; }
    const std::vector<Image*>& getGiftImages() const { return giftImages; }

  private:
    void addBackground();

    int index = 0;
    // A copy: the manager's list is replaced by the week's replies while the row is on screen.
    std::optional<RankingItem> item;
    std::vector<ProductObject> gifts;
    std::vector<Image*> giftImages;
    Image* background = nullptr;
    LabelBM* weightLabel = nullptr;
    LabelBM* nameLabel = nullptr;
    LabelBM* rankLabel = nullptr;
    Image* topIcon = nullptr;
    BaseButton* avatarButton = nullptr;
    CAvatar* avatar = nullptr;
};
