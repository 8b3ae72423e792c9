#pragma once
// One player's row on the Christmas screens: the slot frame with the avatar inside it, the rank icon
// with its number, a heart with the score below and the farm name above the slot, the name and the
// score fitted to the row's pitch.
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
    // The name's room in slot widths: a little wider than the slot, short of the next row of the
    // ranking's strip; wider where no row stands close beside (the feeding and information screens,
    // the ranking's top three).
    static constexpr float kNameRoom = 1.2f;
    static constexpr float kWideNameRoom = 2.0f;

    explicit ItemTopNoel(int id);
    ~ItemTopNoel() override;
    void init();
    void addItem(const RankingObject* row);
    // Sets the name's room (in slot widths) and fits the name shown to it.
    void setNameRoom(float widths);
    float getNameRoom() const { return nameRoom * image->getWidth(); }
    // How wide the score may be written, from its place right of the heart.
    float getScoreRoom();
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
    // The record the row shows, or none.
    const RankingObject* getRow() const { return row ? &*row : nullptr; }

  private:
    float scoreX();

    CAvatar* avatar = nullptr;
    Image* rankIcon = nullptr;
    LabelBM* rankLabel = nullptr;
    Image* heart = nullptr;
    LabelBM* scoreLabel = nullptr;
    LabelBM* nameLabel = nullptr;
    // The score as given, before it was fitted to its room.
    std::string scoreText = "0";
    // A copy: the ranking reply replaces the manager's list while the row is on screen.
    std::optional<RankingObject> row;
    eng::RefPtr<Image> frame;
    float nameRoom = kNameRoom;
};
