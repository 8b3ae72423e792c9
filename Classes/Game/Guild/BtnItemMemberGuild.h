#pragma once
// One row of the member list: level, avatar, name, role, the leader's highlight and the online mark.
#include "Gui/BaseButton.h"

namespace eng {
class LabelTTF;
}
class CAvatar;
class ItemMemberGuild;

class BtnItemMemberGuild : public BaseButton {
  public:
    BtnItemMemberGuild();
    ~BtnItemMemberGuild() override = default;

    void refresh(const ItemMemberGuild* member);
    void setAvatar(const char* url, int uId);
    void createAvatar(const char* url, int uId);
    void clean() {}

    eng::LabelTTF* getNameLabel() const { return lbName; }
    LabelBM* getLevelLabel() const { return lbLevel; }
    LabelBM* getRoleLabel() const { return lbRole; }

  private:
    LabelBM* lbLevel = nullptr;
    CAvatar* imgAvatar = nullptr;
    eng::LabelTTF* lbName = nullptr;
    LabelBM* lbRole = nullptr;
    Image* imgLeader = nullptr;
    Image* imgOnline = nullptr;
    int memberId = 0;
};
