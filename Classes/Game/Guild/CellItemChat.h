#pragma once
// One row of the chat list: divider, the sender's level, name and role, the message and its age.
// A system line shows the server's name in red and no level.
#include "engine/node/Node.h"

namespace eng {
class LabelTTF;
}
class Image;
class LabelBM;
class ObjectItemChat;

class CellItemChat : public eng::Node {
  public:
    ENG_CREATE_FUNC(CellItemChat)
    bool init() override;

    void refresh(const ObjectItemChat* line);
    void clean();
    float getWidth() const;
    float getHeight() const;

    eng::LabelTTF* getNameLabel() const { return nameLabel; }
    eng::LabelTTF* getMessageLabel() const { return messageLabel; }
    eng::LabelTTF* getTimeLabel() const { return timeLabel; }
    eng::LabelTTF* getRoleLabel() const { return roleLabel; }
    LabelBM* getLevelLabel() const { return levelLabel; }
    Image* getExpIcon() const { return expIcon; }

  private:
    // The level's icon stands this share of the row's width in from its left end, off the panel's
    // frame band.
    static constexpr float kInset = 0.04f;
    // Where a member's name and every message start, right of the level's icon; where the time ends.
    float textLeft() const;
    float timeRight() const;

    Image* divider = nullptr;
    Image* expIcon = nullptr;
    LabelBM* levelLabel = nullptr;
    eng::LabelTTF* nameLabel = nullptr;
    eng::LabelTTF* timeLabel = nullptr;
    eng::LabelTTF* roleLabel = nullptr;
    eng::LabelTTF* messageLabel = nullptr;
};
