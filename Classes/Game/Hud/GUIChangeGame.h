#pragma once
// Asks, when a social account the player binds already belongs to another farm, whether to load that
// farm or keep the current one; the answer goes to the server as the change-game request.
#include <string>

#include "Gui/CMessageBox.h"
#include "Gui/MessageBoxListener.h"

class GUIChangeGame : public CMessageBox, public MessageBoxListener {
  public:
    // The social kinds.
    static constexpr int SOCIAL_FACEBOOK = 0;
    static constexpr int SOCIAL_GAME_CENTER = 1;
    static constexpr int SOCIAL_VURI = 2;

    ~GUIChangeGame() override = default;
    void initGUI() override;
    void onActionMessageBox(BaseGUI* box, MessageActionId id) override;
    void showNewGame(std::string name, int level, int userId, char platform);
    void sendChangeGame(bool loadLinked);

    // Fills the first %SOCIAL%, %NAME% and %LEVEL% of the template; an unknown kind keeps %SOCIAL%.
    static std::string fillChangeGameText(std::string text, const std::string& name, int level, int kind);

  private:
    int linkedUserId = 0;
    signed char socialKind = 0;
};
