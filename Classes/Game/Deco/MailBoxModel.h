#pragma once
// The mail box on the farm: its picture tells whether an unread notice waits, a marker pulses when
// new notices arrive, and a tap opens the notice list.
#include <string>

#include "Game/Model.h"

class MailBoxModel : public Model {
  public:
    static constexpr const char* kPlain = "mail_box";
    static constexpr const char* kNewMail = "mail_box_new";
    static constexpr int kMarkerTag = 77;

    MailBoxModel(int typeCode, const std::string& typeId);
    void doSelected(eng::Touch* touch) override;
    // The picture by NoticeMgr::hasNewMail.
    void updateMailBox();
    // Starts the new-notice pulse unless it already runs.
    void notifyHasNewNotice();
    bool isNotifying() const;
    // Runs at the end of every farm load.
    void updateWhenSwitchHouse();
    const std::string& getShownSprite() const { return shownSprite; }

  private:
    void stopNotify();

    std::string shownSprite;
};
