#pragma once
// The always-visible main buttons: settings, shop, friends, the guild chat tab, the way home from a
// visited farm and the tutorial intro. The shop, friend and chat buttons slide with the panel they
// open so that each stays at its panel's edge as a handle.
#include <string>

#include "Gui/BaseGUI.h"
#include "engine/base/Point.h"

class GUIMain : public BaseGUI {
  public:
    static constexpr int BTN_SETTING = 6;
    static constexpr int BTN_FRIEND = 7;
    static constexpr int BTN_SHOP = 8;
    static constexpr int BTN_CHAT = 9;
    static constexpr int BTN_TUT = 10;
    static constexpr int BTN_BACK_HOME = 100;

    ~GUIMain() override = default;
    void initGUI() override;
    void onButtonRelease(int id, eng::Touch* touch) override;

    void moveBtnShop();
    void moveBtnFriend();
    void moveBtnChat();
    // Switches the buttons between the own farm and a visited farm.
    void visitFriend();
    void showNotifyShop(int count);
    void setTextNotifyShop(const std::string& text);
    void setVisibleNotifyChat(int count);
    void setVisibleBtnChat(bool visible);
    void setEnableBtnFriend(bool enable);
    // The tutorial button stays hidden whatever the argument.
    void setVisibleBtnTut(bool visible);
    eng::Point getPositionOfButtonShop();

    Image* getShopBadge() const { return shopBadge; }
    LabelBM* getShopBadgeLabel() const { return shopBadgeLabel; }
    Image* getChatBadge() const { return chatBadge; }
    LabelBM* getChatBadgeLabel() const { return chatBadgeLabel; }

  private:
    BaseButton* addMainButton(int id, const std::string& frame, float xOfWidth, float yOfHeight, float dx,
                              float dy);
    // Stops the button image's running slide and starts one to `to`.
    static void slide(BaseButton* button, float duration, const eng::Point& to);

    BaseButton* btnBackHome = nullptr;
    BaseButton* btnShop = nullptr;
    BaseButton* btnFriend = nullptr;
    BaseButton* btnChat = nullptr;
    Image* shopBadge = nullptr;
    LabelBM* shopBadgeLabel = nullptr;
    Image* chatBadge = nullptr;
    LabelBM* chatBadgeLabel = nullptr;
    BaseButton* btnTut = nullptr;
};
