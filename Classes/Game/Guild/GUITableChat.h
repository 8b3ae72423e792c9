#pragma once
// The guild chat panel that slides in on the left edge of the HUD: the own guild's name and logo,
// the chat lines newest first, a one-line entry and the send button. The chat client calls refresh,
// refreshChat and doNotifyChat as its lines or its connection change.
#include <functional>
#include <string>

#include "Gui/BaseGUI.h"
#include "engine/ui/EditBoxDelegate.h"

namespace eng {
class EditBox;
class LabelTTF;
class Node;
}  // namespace eng
class Image;
class TableViewChatGuild;

class GUITableChat : public BaseGUI, public eng::EditBoxDelegate {
  public:
    enum { kBtnInfo = 1, kBtnSend = 2, kTabGuild = 100, kTabPublic = 101 };
    // The panel's centre, as a share of its height above the screen's bottom: the panel stands on
    // the bottom edge (at 0.408 a tenth of it, the lower end of the list, fell below the frame).
    static constexpr float kPanelY = 0.5f;

    GUITableChat() = default;
    ~GUITableChat() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;
    void hide() override;

    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;

    void setShowChat(bool show);
    bool isShow() const { return shown; }
    void refresh();
    void refreshChat();
    void doNotifyChat(int n);
    void setImageLogo();
    void setNameGuild(const std::string& name);
    void doSendChat();
    void moveShow(bool show, eng::Node* node, std::function<void()> callback);

    eng::EditBox* getEditBox() const { return editBox; }
    TableViewChatGuild* getTable() const { return chatTable; }
    eng::LabelTTF* getNameLabel() const { return guildNameLabel; }
    Image* getLogo() const { return logoImage; }
    BaseButton* getInfoButton() const { return infoButton; }
    bool isInputEnabled() const { return inputEnabled; }

  private:
    eng::LabelTTF* guildNameLabel = nullptr;
    bool shown = false;
    Image* logoImage = nullptr;
    BaseButton* infoButton = nullptr;
    BaseButton* sendButton = nullptr;
    TableViewChatGuild* chatTable = nullptr;
    eng::EditBox* editBox = nullptr;
    bool inputEnabled = false;
    float width = 0;
    float height = 0;
};
