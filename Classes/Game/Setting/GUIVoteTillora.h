#pragma once
// The rate-the-game popup: after an own-farm load a player of level 6 or more who has not rated yet is
// asked once per mail account of the device. Either answer is reported (1014) and the account is
// remembered under "email_cache_vote" so that it is not asked again.
#include <string>

#include "Gui/BaseGUI.h"

class GUIVoteTillora : public BaseGUI {
  public:
    static constexpr int kVoteButton = 1;
    static constexpr int kCloseButton = 2;
    static constexpr const char* kCacheKey = "email_cache_vote";

    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onListenerHide() override;

    // Offers the popup when every condition holds.
    void showGui();
    // Reports the answer; `openStore` also opens the game's store page.
    void doVote(bool openStore);
    std::string getEmailCache() const;
    bool saveEmailCache();
    bool hasEmailInCache() const;

  private:
    std::string email;
};
