#pragma once
// One player's row on the Christmas screens: the slot frame with the avatar, the rank icon with its
// number, a heart with the score and the farm name (cut to 7 bytes).
#include <optional>
#include <string>

#include "Game/ChristmasEvent/RankingObject.h"
#include "Gui/BaseButton.h"
#include "Gui/Image.h"
#include "engine/base/RefPtr.h"

class CAvatar;
class Image;
class LabelBM;

class ItemTopNoel : public BaseButton {
  public:
    static constexpr size_t kNameBytes = 7;

    explicit ItemTopNoel(int id);
    ~ItemTopNoel() override;
    void init();
    void addItem(const RankingObject* row);
    // Fills the record with the player's own avatar, farm name and id, and shows it.
    void addOwnItem(RankingObject* record);
    void addIconTop(int rank);
    void creatAvatar(const std::string& link, int userId);
    void setTextLbTop(int rank);
    void setTextLbCandy(const std::string& text);
    float getwidth();
    float getheight();
    void clean() {}

    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getScoreLabel() const { return scoreLabel; }
    LabelBM* getRankLabel() const { return rankLabel; }
    Image* getRankIcon() const { return rankIcon; }
    // The record the row shows, or none.
    const RankingObject* getRow() const { return row ? &*row : nullptr; }

  private:
    CAvatar* avatar = nullptr;
    Image* rankIcon = nullptr;
    LabelBM* rankLabel = nullptr;
    Image* heart = nullptr;
    LabelBM* scoreLabel = nullptr;
    LabelBM* nameLabel = nullptr;
    // A copy: the ranking reply replaces the manager's list while the row is on screen.
    std::optional<RankingObject> row;
    eng::RefPtr<Image> frame;
};
