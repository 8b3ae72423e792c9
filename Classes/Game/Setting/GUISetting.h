#pragma once
// The settings popup: music and sound switches, the Facebook login and logout, the friends' visit
// permission, the double tap of ruby buttons, the farm name, the feedback screen and the own game
// ID. Music, sound and the ruby setting are stored on the device at once; the visit permission
// reaches the server each time the popup closes, once it has been opened.
#include "Gui/BaseGUI.h"

class Image;

class GUISetting : public BaseGUI {
  public:
    enum {
        BTN_LOGIN = 0,
        BTN_LOGOUT = 1,
        BTN_MUSIC_OFF = 2,
        BTN_MUSIC_ON = 3,
        BTN_SOUND_OFF = 4,
        BTN_SOUND_ON = 5,
        BTN_HELP = 6,
        BTN_FEEDBACK = 7,
        BTN_FARM_NAME = 8,
        BTN_CLOSE = 9,
        BTN_VISIT = 10,
        BTN_DOUBLE_RUBY = 11,
    };
    enum { LABEL_ID = 1, LABEL_TITLE = 2 };
    // Visible seconds after an accepted login or logout press before the next is taken.
    static constexpr float READY_DELAY = 1.5f;

    void initGUI() override;
    void show() override;
    void hide() override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onUpdateTime(float dt);

    // Login button when the Facebook account is not connected, logout button when it is.
    void updateState();
    void updateSoundBtn();
    void updateFaceSetting();
    void refreshIdGame();

    bool isReady() const { return ready; }
    Image* getVisitsAllowedIcon() const { return visitsAllowed; }
    Image* getVisitsForbiddenIcon() const { return visitsForbidden; }
    Image* getGemIcon() const { return gem; }

  private:
    BaseButton* initButton(int id, const char* frame, float x, float y);
    void setCaption(BaseButton* button, const char* key, FontType font, float drop, bool white);
    void showPair(int shownId, int hiddenId);

    float width = 0;
    float height = 0;
    Image* visitsAllowed = nullptr;
    Image* visitsForbidden = nullptr;
    Image* gem = nullptr;
    bool shownOnce = false;
    bool ready = true;
    float readyTimer = 0;
};
