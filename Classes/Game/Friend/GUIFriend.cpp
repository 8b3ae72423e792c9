/*
 * Builds the friend bar, slides it in and out, and switches its list between three tabs. The open
 * flag and the surface's position change together in moveGuiFriend, which toggles, so callers who
 * want a certain state must look at the flag first. The player list is made by the first refresh
 * and reloaded by later ones; choosing a tab only records it, and the list follows with the next
 * refresh. Touches go to the list before the panel, and button taps arrive in onButtonRelease.
 */
#include "Game/Friend/GUIFriend.h"

#include "Game/Friend/FriendMgr.h"
#include "Game/Friend/TableViewFriend.h"
#include "Game/Guild/GUITableChat.h"
#include "Game/Hud/GUIMain.h"
#include "Game/Shop/TestGUIShop.h"
#include "Game/Social/FacebookMgr.h"
#include "Game/Social/SocialMgr.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "Utility/Utility.h"
#include "engine/action/CallFunc.h"
#include "engine/action/Ease.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {
constexpr const char* kSlotFrame = "guiFriend/imgSlotFriend.png";

LabelBM* keyLabel(const char* key) {
    return LabelBM::create(CCLocalizedString(key).c_str(), FONT_OUTLINE_SMALL, -1, TextHAlignment::Center);
}
}  // namespace

GUIFriend::~GUIFriend() {
    // The row buttons belong to the list; take them out of the screen's registry so that they are
    // deleted once, by the list.
    std::vector<int> rows;
    // The ids are gathered first and removed in a second loop, so the registry is not changed
    // while it is being walked.
    for (const auto& entry : buttons)
        if (entry.first >= TableViewFriend::kFirstRowButtonId) rows.push_back(entry.first);
    for (int id : rows) addBtnInGUI(id, nullptr);
}

// The label is a child of the button's image and moves with it, set off from its centre by 8% of
// its height. A null labelKey makes a tab without text, and a button that could not be made gives
// null.
BaseButton* GUIFriend::addTab(int id, const char* frame, const char* labelKey, float x, float y) {
    BaseButton* tab = addButton(id, frame);
    if (!tab) return nullptr;
    tab->setPosition(x, y);
    tab->addBehavior(new BubbleBehavior());
    if (labelKey) {
        if (LabelBM* label = keyLabel(labelKey)) {
            label->setPos(0, -0.08f * tab->image->getHeight());
            tab->image->addChild(label);
        }
    }
    return tab;
}

void GUIFriend::initGUI() {
    panel = addImage("guiFriend/bgGuiFriend.png", IMG_BACKGROUND, 0, 0);
    background = panel;
    const float w = panel->getWidth();
    const float h = panel->getHeight();
    // Kept for restY and updateFrame, which work out their positions from it; it has to be set
    // before restY is called below.
    barHeight = h;

    friendButton = addButton(BTN_FRIEND, "guiMain/buttonFriendMain.png");
    if (friendButton) {
        friendButton->setPosition(0.41f * w, 0.6f * h);
        friendButton->addBehavior(new BubbleBehavior());
        friendButton->setVisible(false);
    }
    tabFriend =
        addTab(TAB_FRIEND, "guiFriend/btn_tab_friend.png", "text_btn_tab_friend", 0.04f * w, 0.58f * h);
    tabHelp = addTab(TAB_HELP, "guiFriend/btn_help_plane.png", nullptr, -0.12f * w, 0.6f * h);
    tabFollower =
        addTab(TAB_FOLLOWER, "guiFriend/btn_tab_friend.png", "text_btn_tab_following", 0.26f * w, 0.589f * h);
    const std::string invite = utility ? utility->getFileContentByLocal("guiFriend/btnAddFriend.png")
                                       : std::string("guiFriend/btnAddFriend.png");
    if (BaseButton* button = addTab(BTN_INVITE, invite.c_str(), nullptr, -0.38f * w, -0.01f * w))
        button->setEnable(true);

    guideLabel = keyLabel("text_guide_follow_friend");
    if (guideLabel) {
        guideLabel->setPos(0.1f * w, 0);
        guideLabel->setVisible(false);
        // The hint sits beside the panel at depth 2, above the player list, which refresh adds to
        // the same parent at depth 1.
        panel->getParent()->addChild(guideLabel, 2);
    }
    setCurTab(TAB_FRIEND);
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width - w / 2, restY(false));
    shown = false;
    hide();
}

// For a bar 200 high the surface rests at y = 100 when open and at y = -300 when closed, well
// below the screen's bottom edge.
float GUIFriend::restY(bool open) const {
    return open ? barHeight / 2 : -1.5f * barHeight;
}

void GUIFriend::moveGuiFriend() {
    shown = !shown;
    Node* node = surface;
    if (!node) return;
    // Stops a slide still under way together with its closing callback. Without this, a bar
    // reopened within the 0.2 seconds would be hidden by the callback of the earlier close.
    node->stopAllActions();
    node->setVisible(true);
    // The bar slides rather than pops: undo the zero scale that hiding it at set-up left.
    node->setScale(1.0f);
    const Point target(node->getPositionX(), restY(shown));
    if (shown) {
        node->runAction(Ease::sineOut(MoveTo::create(kSlideSeconds, target)));
        // Opening the bar closes the shop and, if it is showing, the chat.
        if (guiMgr && guiMgr->shop) guiMgr->shop->offShop();
        if (guiMgr && guiMgr->tableChat && guiMgr->tableChat->isShow() && guiMgr->mainHud)
            guiMgr->mainHud->moveBtnChat();
    } else {
        // The surface is hidden only once the slide has ended, otherwise the bar would vanish at
        // once instead of sliding down.
        node->runAction(Sequence::create(Ease::sineOut(MoveTo::create(kSlideSeconds, target)),
                                         CallFunc::create([node] { node->setVisible(false); })));
    }
}

void GUIFriend::setShowFriend(bool open) {
    shown = open;
    moveGuiFriend();
}

void GUIFriend::offGuiFriend() {
    // moveGuiFriend toggles, so without this check a call on a closed bar would open it.
    if (!shown) return;
    if (guiMgr && guiMgr->mainHud)
        guiMgr->mainHud->moveBtnFriend();
    else
        moveGuiFriend();
}

void GUIFriend::refresh() {
    if (tableFriend) {
        tableFriend->refreshList();
        return;
    }
    if (!panel) return;
    // The first call gets this far and makes the list; it needs the panel, so a call before
    // initGUI changes nothing. If creation fails, the next call tries again.
    tableFriend = TableViewFriend::create();
    if (!tableFriend) return;
    const float w = panel->getWidth();
    const float h = panel->getHeight();
    auto* probe = new Image(kSlotFrame);  // autoreleased: only measured
    const Size slot(probe->getWidth(), probe->getHeight());
    // The list's cells are larger than the slot picture to leave gaps: a slot of 100 by 100 gets a
    // cell of 140 by 130.
    tableFriend->createWithSize(Size(0.8f * w, 0.84f * h), Size(1.4f * slot.width, 1.3f * slot.height));
    tableFriend->setPosition(Point(-0.31f * w, -0.5f * h));
    panel->getParent()->addChild(tableFriend, 1);
}

void GUIFriend::setCurTab(int tab) {
    curTab = tab;
    // The chosen tab is raised to depth 1 and the others drop to -1, behind the panel's default
    // depth. Tabs that could not be made are skipped.
    for (BaseButton* button : {tabFriend, tabHelp, tabFollower})
        if (button && button->image) button->image->setZOrder(button->id == tab ? 1 : -1);
}

void GUIFriend::setEnableBtnInviteFriend(bool enable) {
    if (BaseButton* button = getButton(BTN_INVITE)) button->setEnable(enable);
}

void GUIFriend::updateFrame() {
    if (!friendButton || !surface) return;
    if (shown)
        friendButton->image->setPositionY(0.6f * barHeight);
    else if (surface->getPositionY() < 0)
        friendButton->image->setPositionY(500);
}

void GUIFriend::onButtonRelease(int id, Touch*) {
    // Any button tap takes the hint away; the follower tab brings it back below when the player
    // has no followers.
    if (guideLabel) guideLabel->setVisible(false);
    switch (id) {
        case BTN_FRIEND:
            moveGuiFriend();
            break;
        case TAB_FRIEND:
            refresh();
            setCurTab(TAB_FRIEND);
            refresh();
            break;
        case TAB_HELP:
            setCurTab(TAB_HELP);
            refresh();
            break;
        case TAB_FOLLOWER:
            setCurTab(TAB_FOLLOWER);
            refresh();
            if (guideLabel && friendMgr && friendMgr->getFollowerList().empty()) guideLabel->setVisible(true);
            break;
        case BTN_INVITE:
            SocialMgr::shared()->getFacebookMgr()->inviteFriend();
            break;
        default:
            break;
    }
}

bool GUIFriend::onTouchBegan(Touch* touch, Event* event) {
    if (tableFriend && tableFriend->ccTouchBegan(touch, event)) return true;
    // A touch on the panel is claimed even where the list did not take it.
    return panel && panel->containsTouchLocation(touch);
}

void GUIFriend::onTouchMoved(Touch* touch, Event* event) {
    if (tableFriend) tableFriend->ccTouchMoved(touch, event);
}

void GUIFriend::onTouchEnded(Touch* touch, Event* event) {
    if (tableFriend) tableFriend->ccTouchEnded(touch, event);
}

void GUIFriend::ccTouchCancelled(Touch* touch, Event* event) {
    if (tableFriend) tableFriend->ccTouchCancelled(touch, event);
}
