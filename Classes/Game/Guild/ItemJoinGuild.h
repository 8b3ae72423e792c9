#pragma once
// One row of the join requests: the requester's level, avatar and name, and the accept and refuse
// buttons, whose names say which they are and which carry the requester's user id.
#include <string>

#include "Gui/Image.h"

class BaseButton;
class CAvatar;
class ItemRequireMember;

class ItemJoinGuild : public Image {
  public:
    explicit ItemJoinGuild(const char* frame) : Image(frame) {}
    ~ItemJoinGuild() override = default;

    void initItem();
    void refresh(const ItemRequireMember* request, int index);
    void setAvatar(const char* url, int userId);
    void createAvatar(const char* url, int userId);
    void clean() {}

    BaseButton* getAcceptButton() const { return acceptButton; }
    BaseButton* getRefuseButton() const { return refuseButton; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getLevelLabel() const { return levelLabel; }

  private:
    BaseButton* acceptButton = nullptr;
    BaseButton* refuseButton = nullptr;
    LabelBM* levelLabel = nullptr;
    CAvatar* avatar = nullptr;
    LabelBM* nameLabel = nullptr;
    // From the name's left edge to the request's words after it.
    float nameRoom = 0;
};
