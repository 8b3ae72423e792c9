#pragma once
// The mail box on the farm: its picture tells whether an unread notice waits, a marker above it pulses
// when new notices arrive on the own farm, and a tap opens the notice list.
#include <string>

#include "Game/Model.h"

class ZSprite;

class MailBoxModel : public Model {
  public:
    static constexpr const char* kPlain = "mail_box";
    static constexpr const char* kNewMail = "mail_box_new";
    static constexpr const char* kMarker = "game/messenger_notify.png";

    MailBoxModel(int typeCode, const std::string& typeId);
    bool init(int type, std::string typeId) override;
    bool canMoveByControl() override { return false; }
    void setArea(const eng::Size& size) override;
    void doSelected(eng::Touch* touch) override;
    // The picture by NoticeMgr::hasNewMail.
    void updateMailBox();
    // Starts the new-notice pulse unless it already runs.
    void notifyHasNewNotice();
    void stopNotify();
    // Runs at the end of every farm load: the pulse on the own farm, hidden on a visited one.
    void updateWhenSwitchHouse();
    bool hasNotify() const { return isNotify; }
    bool isNotifying() const;
    const std::string& getShownSprite() const { return shownSprite; }
    ZSprite* getMarker() const { return imgNotify; }

  private:
    // The marker keeps its place by the picture, which stands on the box's tile.
    void placeMarker();
    bool isNotify = false;
    ZSprite* imgNotify = nullptr;
    std::string shownSprite;
};
