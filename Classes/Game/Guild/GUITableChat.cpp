/*
 * Builds and runs a chat panel that slides in and out at the left of the screen. initGUI creates
 * the child widgets once and leaves the panel hidden; setShowChat then moves it, while refresh and
 * refreshChat fill it from GuildMgr and ChatMgr. Text from the edit box goes to ChatMgr through
 * doSendChat. Two flags steer the rest: shown decides whether a notice is passed on to the HUD,
 * and inputEnabled whether touches reach the edit box. The widget pointers are null until initGUI
 * has run, which is why the refreshing methods test them first.
 */
#include "Game/Guild/GUITableChat.h"

#include "Game/Context/ContextMgr.h"
#include "Game/Friend/GUIFriend.h"
#include "Game/Guild/ChatMgr.h"
#include "Game/Guild/GUITableGuild.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Guild/GuildNames.h"
#include "Game/Guild/ItemObjectGuild.h"
#include "Game/Guild/TableViewChatGuild.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Shop/TestGUIShop.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "engine/action/CallFunc.h"
#include "engine/action/Ease.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/label/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"

using namespace eng;

GUITableChat::~GUITableChat() {
    // initGUI gave the box a raw pointer to this panel; clearing it keeps a box that outlives the
    // panel from calling a destroyed object.
    if (editBox) editBox->setDelegate(nullptr);
}

void GUITableChat::initGUI() {
    // The background doubles as the mark that the panel is built, so a second call adds no second
    // set of widgets.
    if (background) return;
    background = addImage("chat/img_table_chat.png", 0, 0, 0);
    width = background->getWidth();
    height = background->getHeight();
    setPos(width / 2, kPanelY * height);
    // Child positions below are shares of the panel's size, counted from its centre: with w = 600,
    // -0.31 * w lies 186 to the left of the middle.
    const float w = width, h = height;
    BaseButton* guildTab = addButton(kTabGuild, "guiFriend/btn_tab_friend.png");
    guildTab->setPosition(-0.31f * w, 0.5355f * h);
    guildTab->addIcon(new Image("chat/icon_chat.png"), Point());
    guildTab->addBehavior(new BubbleBehavior());
    BaseButton* publicTab = addButton(kTabPublic, "guiFriend/btn_tab_friend.png");
    publicTab->setPosition(0.07f * w, 0.5355f * h);
    publicTab->addIcon(new Image("bg/icon_public.png"), Point());
    publicTab->addBehavior(new BubbleBehavior());
    // The public tab starts behind and disabled, which leaves the guild tab as the one in front.
    publicTab->image->setZOrder(-1);
    publicTab->setEnable(false);
    logoImage = addImage("guild/icon_guild_1.png", -0.4f * w, 0.42f * h);
    logoImage->setScale(0.8f);
    guildNameLabel = LabelTTF::create("name", "Helvetica", guildnames::textSize(90));
    if (guildNameLabel) {
        // Anchored at its left edge, so a longer name grows to the right and never over the logo.
        guildNameLabel->setAnchorPoint(Point(0, 0.5f));
        guildNameLabel->setColor(Color3B(0, 0, 0));
        guildNameLabel->setPosition(Point(-0.4f * w + logoImage->getWidth() * 0.4f, 0.42f * h));
        surface->addChild(guildNameLabel);
    }
    Image* input = addImage("chat/bg_intput_text.png", -0.05f * w, 0.31f * h);
    editBox = EditBox::create(Size(0.94f * input->getWidth(), input->getHeight()),
                              Scale9Sprite::createWithSpriteFrameName("bgBox.png"));
    if (editBox) {
        editBox->setAnchorPoint(Point(0, 0));
        // The box is anchored at its lower left corner while the input image is placed by its
        // centre, hence the half sizes. An image 400 wide at x = -20 puts the box at -220, and at
        // 0.94 of that width it ends at 156.
        editBox->setPosition(Point(input->getPositionX() - input->getWidth() / 2,
                                   input->getPositionY() - input->getHeight() / 2));
        editBox->setFontColor(Color3B(72, 38, 0));
        editBox->setPlaceHolder("");
        editBox->setMaxLength(50);
        editBox->setReturnType(EditBox::ReturnType::Done);
        editBox->setInputFlag(EditBox::InputFlag::InitialCapsSentence);
        // The panel hands touches to the box itself, in the onTouch methods, so that inputEnabled
        // can hold them back.
        editBox->setTouchEnabled(false);
        editBox->setDelegate(this);
        surface->addChild(editBox, 1);
    }
    sendButton = addButton(kBtnSend, "chat/btn_send_chat.png");
    sendButton->setPosition(
        input->getPositionX() + input->getWidth() / 2 + 0.3f * sendButton->image->getWidth(),
        input->getPositionY());
    sendButton->addBehavior(new BubbleBehavior());
    // The box starts empty, so there is nothing to send yet; setShowChat sets the button again
    // from the box's text.
    sendButton->setEnable(false);
    infoButton = addButton(kBtnInfo, "chat/btn_info_guild.png");
    infoButton->setPosition(0.39f * w, 0.43f * h);
    infoButton->addBehavior(new BubbleBehavior());
    chatTable = TableViewChatGuild::create();
    chatTable->createWithSize(Size(0.98f * w, 0.68f * h), Size(w, 0.25f * h), this);
    chatTable->setPosition(Point(-0.5f * w, -0.44f * h));
    surface->addChild(chatTable);
    hide();
}

void GUITableChat::hide() {
    if (surface) surface->setVisible(false);
}

void GUITableChat::setShowChat(bool show) {
    // Set before the surface check and before the slide starts: from the first moment of closing,
    // doNotifyChat already passes its notices to the HUD.
    shown = show;
    if (!surface) return;
    // A closing slide still under way ends in hide(); without this stop it would hide a panel that
    // has just been opened again.
    surface->stopAllActions();
    surface->setScale(1.0f);
    surface->setVisible(true);
    if (show) {
        surface->runAction(Ease::sineIn(MoveTo::create(0.15f, Point(width / 2, kPanelY * height))));
        if (guiMgr && guiMgr->shop && guiMgr->shop->isVisible()) guiMgr->shop->setStateShowShop(false);
        if (guiMgr && guiMgr->friendBar) guiMgr->friendBar->offGuiFriend();
        if (sendButton && editBox) sendButton->setEnable(std::string(editBox->getText()).size() > 0);
        refreshChat();
        if (guiMgr && guiMgr->contextMgr) guiMgr->contextMgr->hideAll();
    } else {
        // The panel must stay visible while it slides out, so hide() runs as the last step of the
        // sequence. With width 600 the centre goes from 300 to -300, which puts the right edge at
        // x = 0.
        surface->runAction(
            Sequence::create(Ease::sineIn(MoveTo::create(0.15f, Point(-width / 2, kPanelY * height))),
                             CallFunc::create([this]() { hide(); })));
    }
}

void GUITableChat::refresh() {
    GuildMgr* guilds = GuildMgr::share();
    if (guilds->hadInGuild()) {
        setNameGuild(guilds->getNameGuildOwner());
        setImageLogo();
        refreshChat();
        if (infoButton) infoButton->setVisible(true);
        inputEnabled = true;
        return;
    }
    // Without a guild the notice is pushed before the list is redrawn below, and the logo, the
    // info button and the text entry are all switched off.
    ChatMgr::share()->pushNotifyHadNotGuild();
    setNameGuild("");
    if (logoImage) logoImage->setVisible(false);
    if (infoButton) infoButton->setVisible(false);
    if (chatTable) chatTable->refreshList();
    inputEnabled = false;
}

void GUITableChat::refreshChat() {
    if (chatTable) chatTable->refreshList();
    // Text entry follows the chat connection: while it is down the box gets no touches.
    inputEnabled = ChatMgr::share()->isSuccessConnectServer();
}

void GUITableChat::doNotifyChat(int n) {
    // An open panel already shows the new lines, so the HUD mark is left alone.
    if (shown) return;
    if (guiMgr && guiMgr->mainHud) guiMgr->mainHud->setVisibleNotifyChat(n);
}

void GUITableChat::setImageLogo() {
    if (!logoImage) return;
    logoImage->setScale(1);
    logoImage->setImage(ItemObjectGuild::getNameAvatar(GuildMgr::share()->getLogoGuildOwener()));
    // The logo ends at 0.6, whatever scale it had before; the 0.8 of initGUI lasts only until the
    // first call.
    logoImage->setScale(0.6f);
    logoImage->setVisible(true);
}

void GUITableChat::setNameGuild(const std::string& name) {
    if (guildNameLabel) guildNameLabel->setString(name);
}

void GUITableChat::doSendChat() {
    if (!editBox) return;
    ChatMgr::share()->doSendChat(editBox->getText());
    // The text is handed over before the box is emptied, and the button goes off with it because
    // nothing is left to send.
    editBox->setText("");
    if (sendButton) sendButton->setEnable(false);
}

void GUITableChat::onButtonRelease(int id, Touch*) {
    switch (id) {
        case kBtnInfo:
            if (guiMgr && guiMgr->tableGuild) guiMgr->tableGuild->show();
            if (guiMgr && guiMgr->mainHud) guiMgr->mainHud->moveBtnChat();
            break;
        case kBtnSend:
            doSendChat();
            break;
        case kTabGuild:
        case kTabPublic:
            // Both tabs go to the back first and then the pressed one comes forward, so exactly
            // one is in front whichever was there before. No list content changes here.
            for (int tab : {kTabGuild, kTabPublic})
                if (BaseButton* button = getButton(tab)) button->image->setZOrder(-1);
            if (BaseButton* button = getButton(id)) button->image->setZOrder(0);
            break;
        default:
            break;
    }
}

void GUITableChat::editBoxTextChanged(EditBox* box, const std::string&) {
    if (!sendButton || !box) return;
    const bool hasText = std::string(box->getText()).size() > 0;
    sendButton->setEnable(hasText);
    if (hasText) doSendChat();
}

bool GUITableChat::onTouchBegan(Touch* touch, Event* event) {
    // The first taker wins: the list, then the edit box if entry is enabled, then the buttons and
    // the rest through the base class.
    if (chatTable && chatTable->ccTouchBegan(touch, event)) return true;
    if (editBox && inputEnabled && editBox->ccTouchBegan(touch, event)) return true;
    return BaseGUI::onTouchBegan(touch, event);
}

void GUITableChat::onTouchMoved(Touch* touch, Event* event) {
    if (chatTable) chatTable->ccTouchMoved(touch, event);
    if (editBox && inputEnabled) editBox->ccTouchMoved(touch, event);
}

void GUITableChat::onTouchEnded(Touch* touch, Event* event) {
    if (chatTable) chatTable->ccTouchEnded(touch, event);
    if (editBox && inputEnabled) editBox->ccTouchEnded(touch, event);
}

// Slides a node by one panel width from where it stands now: with width 600, a node at x = -300
// goes to 300 on show and back on hide. The callback runs only after a hide, once the node is
// invisible; on show it is not called.
void GUITableChat::moveShow(bool show, Node* node, std::function<void()> callback) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(true);
    const float distance = width;
    const Point from = node->getPosition();
    const Point to(show ? from.x + distance : from.x - distance, from.y);
    if (show) {
        node->runAction(Ease::sineOut(MoveTo::create(0.2f, to)));
    } else {
        node->runAction(
            Sequence::create(Ease::sineOut(MoveTo::create(0.2f, to)), CallFunc::create([node, callback]() {
                                 node->setVisible(false);
                                 if (callback) callback();
                             })));
    }
}
