/*
 * Places the main buttons along the screen edges and lets three of them act as handles of sliding
 * panels. The move methods for shop, friends and chat read whether the panel is open, slide the
 * button to its rest place or out by the panel's size, and then tell the panel. The badges on the
 * shop and chat buttons are made once and afterwards only shown, hidden or relabelled. visitFriend
 * switches the set of buttons by whose farm is on screen. A button that could not be made stays
 * null, which is why the methods test the pointers.
 */
#include "Game/Hud/GUIMain.h"

#include "Game.h"
#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/GUIFriend.h"
#include "Game/GameWorld.h"
#include "Game/Guild/GUITableChat.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/Model.h"
#include "Game/RoadShop/GUIRoadShop.h"
#include "Game/Setting/GUISetting.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "engine/action/Ease.h"
#include "engine/action/MoveTo.h"
#include "engine/director/Director.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

using namespace eng;

namespace {
// Shared by the shop badge and the chat badge.
constexpr const char* kBadgeFrame = "guiShop/iconNotifiyNewShop.png";
// A badge's mark, from the badge's middle, in badge widths.
constexpr float kBadgeLabelX = -0.05f;
// The guild state that visitFriend requires before it shows the chat button.
constexpr int kGuildHouseOpen = 4;

Size visibleSize() {
    return Director::getInstance()->getVisibleSize();
}

// The width of a screen's background picture (its image 1), 0 while it has none.
float panelWidth(BaseGUI* screen) {
    Image* panel = screen ? screen->getImage(1) : nullptr;
    return panel ? panel->getWidth() : 0;
}
float panelHeight(BaseGUI* screen) {
    Image* panel = screen ? screen->getImage(1) : nullptr;
    return panel ? panel->getHeight() : 0;
}
}  // namespace

// The centre is a base point plus a share of the button's own size, so a button keeps to its edge
// whatever its picture measures. A picture 100 wide with a share of -0.45 on a screen 960 wide is
// centred at 915 and reaches 5 past the right edge.
BaseButton* GUIMain::addMainButton(int id, const std::string& frame, float xOfWidth, float yOfHeight,
                                   float dx, float dy) {
    BaseButton* button = addButton(id, frame);
    if (!button) return nullptr;
    float w = button->image->getWidth();
    float h = button->image->getHeight();
    button->setPosition(dx + xOfWidth * w, dy + yOfHeight * h);
    button->addBehavior(new BubbleBehavior());
    return button;
}

void GUIMain::initGUI() {
    Size visible = visibleSize();
    addMainButton(BTN_SETTING, "guiMain/buttonSettingMain.png", 0.35f, -0.35f, 0, visible.height);
    btnFriend = addMainButton(BTN_FRIEND, "guiMain/buttonFriendMain.png", -0.45f, 0.45f, visible.width, 0);
    btnShop = addMainButton(BTN_SHOP, "guiShop/btnShopMarket.png", 0.45f, 0.45f, 0, 0);
    // Stands in the same corner as the shop button; visitFriend shows one or the other.
    btnBackHome = addMainButton(BTN_BACK_HOME, "guiFriend/btnBackHome.png", 0.47f, 0.47f, 0, 0);
    if (btnBackHome) btnBackHome->setVisible(false);
    // The chat button rests whole at the left edge: a third of it out of the frame hid its face.
    btnChat = addMainButton(BTN_CHAT, "chat/btn_chat.png", 0.5f, 0, 0, visible.height / 2);
    btnTut = addMainButton(BTN_TUT, "guiTut/iconTut.png", 0.5f, 0.5f, 0, visible.height / 2);
    if (btnTut) btnTut->setVisible(false);

    if (btnShop) {
        shopBadge = new Image(btnShop->image, kBadgeFrame, 0, 0);
        // Raised by half its own height, the badge has its lower edge level with the button's
        // middle.
        shopBadge->setPos(0.35f * btnShop->image->getWidth(), shopBadge->getHeight() / 2);
        shopBadgeLabel = LabelBM::create("0", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
        if (shopBadgeLabel) {
            shopBadgeLabel->setAnchorPoint(Point(0.5f, 0.5f));
            // An image's children stand about its middle: the count stands on the badge, a little left
            // of its middle, not at its upper right corner.
            shopBadgeLabel->setPos(kBadgeLabelX * shopBadge->getWidth(), 0);
            shopBadge->addChild(shopBadgeLabel);
        }
        shopBadge->addEffTint();
        // Stays hidden until showNotifyShop receives a count above 0.
        shopBadge->setVisible(false);
    }
    if (btnChat) {
        chatBadge = new Image(btnChat->image, kBadgeFrame, 0, 0);
        chatBadge->setPos(0.9f * chatBadge->getWidth(), 0.2f * btnChat->image->getHeight());
        chatBadgeLabel = LabelBM::create("", FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
        if (chatBadgeLabel) {
            chatBadgeLabel->setAnchorPoint(Point(0.5f, 0.5f));
            chatBadgeLabel->setPos(kBadgeLabelX * chatBadge->getWidth(), 0);
            chatBadge->addChild(chatBadgeLabel);
        }
        chatBadge->setVisible(false);
    }
}

void GUIMain::onButtonRelease(int id, Touch*) {
    // While the road shop is visible, none of the main buttons reacts.
    if (guiMgr && guiMgr->roadShop && guiMgr->roadShop->isVisible()) return;
    switch (id) {
        case BTN_SETTING:
            if (Game::isMyFarm() && guiMgr && guiMgr->setting) guiMgr->setting->show();
            break;
        case BTN_SHOP: {
            if (!Game::isMyFarm()) break;
            moveBtnShop();
            GameWorld* world = game ? game->world : nullptr;
            // A model still held when the shop button is pressed is let go. If it is moving, it is
            // first handed to moveModel with its own logical position, and only then is control of
            // it cancelled.
            if (Model* held = world ? world->getCurControlModel() : nullptr) {
                if (held->isMoving()) world->moveModel(held->getPosLogic(), held);
                held->cancelControl();
            }
            break;
        }
        case BTN_FRIEND:
            moveBtnFriend();
            break;
        case BTN_CHAT:
            // On a friend's farm an open chat can still be closed, but a closed one cannot be
            // opened.
            if (!Game::isMyFarm() && !(guiMgr && guiMgr->tableChat && guiMgr->tableChat->isShow())) break;
            moveBtnChat();
            break;
        case BTN_TUT:
            if (tutorialMgr) tutorialMgr->showIntro();
            break;
        case BTN_BACK_HOME:
            if (friendMgr) friendMgr->backHome();
            break;
        default:
            break;
    }
}

// The running move is stopped first, so that two quick presses do not leave two moves pulling at
// one picture. The button must not be null.
void GUIMain::slide(BaseButton* button, float duration, const Point& to) {
    button->image->stopAllActions();
    button->image->runAction(Ease::sineIn(MoveTo::create(duration, to)));
}

void GUIMain::moveBtnShop() {
    if (!btnShop) return;
    TestGUIShop* shop = guiMgr ? guiMgr->shop : nullptr;
    btnShop->image->stopAllActions();
    // This is the state before the press, so the branch for open is the one that closes the shop.
    bool open = shop && shop->isShowShop();
    float w = btnShop->image->getWidth();
    // Both targets are computed from this fixed place and not from where the button is now, so a
    // press in the middle of a slide does not add up offsets.
    Point rest(0.35f * w, 0.45f * btnShop->image->getHeight());
    if (open) {
        slide(btnShop, 0.15f, rest);
        if (shopBadge) shopBadge->setVisible(false);
    } else {
        // With a button 120 wide and a panel of 400, the button goes 386 to the right of its rest
        // place: 400 less a third of 42.
        slide(btnShop, 0.2f, Point(rest.x + panelWidth(shop) - 0.35f * w / 3, rest.y));
    }
    if (shop) shop->setStateShowShop(!open);
}

void GUIMain::moveBtnFriend() {
    if (!btnFriend) return;
    GUIFriend* bar = guiMgr ? guiMgr->friendBar : nullptr;
    btnFriend->image->stopAllActions();
    bool open = bar && bar->isShowFriend();
    Point rest(visibleSize().width - 0.45f * btnFriend->image->getWidth(),
               0.45f * btnFriend->image->getHeight());
    // The shop's badge stays: only the shop's own opening shows the player what it counts.
    if (open) {
        slide(btnFriend, 0.15f, rest);
    } else {
        // This handle travels upwards, by 0.95 of the bar's height: a bar 200 high lifts it 190.
        slide(btnFriend, 0.2f, Point(rest.x, rest.y + 0.95f * panelHeight(bar)));
    }
    if (bar) bar->setShowFriend(open);
}

void GUIMain::moveBtnChat() {
    if (!btnChat) return;
    GUITableChat* table = guiMgr ? guiMgr->tableChat : nullptr;
    btnChat->image->stopAllActions();
    bool open = table && table->isShow();
    Point rest(0.5f * btnChat->image->getWidth(), visibleSize().height / 2);
    if (open) {
        slide(btnChat, 0.15f, rest);
    } else {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName("chat/img_table_chat.png");
        // The original size includes transparent margins trimmed off when the sheet was packed. A
        // width of 500 moves the button 490; a frame that is not found gives 0 and leaves it at
        // rest.
        float tableWidth = frame ? frame->getOriginalSize().width : 0;
        slide(btnChat, 0.15f, Point(rest.x + 0.98f * tableWidth, rest.y));
    }
    if (table) table->setShowChat(!open);
    // Opening and closing both clear the badge.
    if (chatBadge) chatBadge->setVisible(false);
}

// Call it after the farm on screen has changed, as it reads Game::isMyFarm at that moment. The
// chat button needs both the player's own farm and the right guild state.
void GUIMain::visitFriend() {
    bool own = Game::isMyFarm();
    if (btnBackHome) btnBackHome->setVisible(!own);
    if (btnShop) btnShop->setVisible(own);
    setVisibleBtn(BTN_SETTING, own);
    if (btnChat) btnChat->setVisible(own && GuildMgr::share()->getStateGuild() == kGuildHouseOpen);
}

void GUIMain::showNotifyShop(int count) {
    // A count of 0 or less is ignored and does not hide a badge already showing; moveBtnShop hides
    // it when the shop closes.
    if (count <= 0 || !shopBadge) return;
    shopBadge->setVisible(true);
    setTextNotifyShop(std::to_string(count));
}

void GUIMain::setTextNotifyShop(const std::string& text) {
    if (shopBadgeLabel) shopBadgeLabel->setText(text.c_str());
}

void GUIMain::setVisibleNotifyChat(int count) {
    if (!chatBadge) return;
    // The old effect is stopped first, so repeated notices do not pile up tints on one badge.
    chatBadge->stopAllActions();
    chatBadge->setVisible(count > 0);
    if (count > 0) {
        chatBadge->addEffNotifytint();
        // The mark is 1 for each count above 0: it says that something waits, not how much.
        if (chatBadgeLabel) chatBadgeLabel->setText("1");
    }
}

void GUIMain::setVisibleBtnChat(bool visible) {
    // An unfinished tutorial overrides a request to show the button; a request to hide it passes
    // unchanged.
    if (visible && tutorialMgr && !tutorialMgr->isFinishTutorial()) visible = false;
    if (btnChat) btnChat->setVisible(visible);
}

void GUIMain::setEnableBtnFriend(bool enable) {
    if (btnFriend) btnFriend->setEnable(enable);
}

void GUIMain::setVisibleBtnTut(bool) {
    // Hidden whatever the tutorial asks: its replay would lead the player back over steps already
    // done and reported, spending the free speed-ups it announces. The tip character replays the talk.
    if (btnTut) btnTut->setVisible(false);
}

// Gives the place at the moment of the call, so during a slide it is a point on the way. Without a
// button the result is a default point.
Point GUIMain::getPositionOfButtonShop() {
    return btnShop ? btnShop->image->getPosition() : Point();
}
