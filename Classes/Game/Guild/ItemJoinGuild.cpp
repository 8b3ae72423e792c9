/*
 * Lays out one join-request row and refills it in place. initItem builds the children from the
 * row's own size and measures the room left for the name; it comes before refresh, which relies on
 * those children and on nameRoom. Positions count from the row's centre, so the left edge is at -w
 * / 2.
 */
#include "Game/Guild/ItemJoinGuild.h"

#include "Game/Guild/ItemRequireMember.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/CAvatar.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/TextFit.h"

using eng::Point;

namespace {
LabelBM* makeLabel(eng::Node* parent, const std::string& text, FontType font, float x, float anchorX) {
    LabelBM* l = LabelBM::create(text.c_str(), font);
    if (!l) return nullptr;
    l->setAnchorPoint(Point(anchorX, 0.5f));
    l->setPos(x, 0);
    parent->addChild(l);
    return l;
}

// The parent gets just the image, so the button object itself stays with the caller. The name goes
// into itemId and tells accept from refuse.
BaseButton* rowButton(eng::Node* parent, const char* frame, const char* name) {
    auto* button = new BaseButton(0, new Image(frame));
    button->image->setScale(0.9f);
    button->itemId = name;
    button->addBehavior(new BubbleBehavior());
    parent->addChild(button->image);
    return button;
}
}  // namespace

void ItemJoinGuild::initItem() {
    const float w = getWidth();
    const float h = getHeight();
    auto* icon = new Image(this, "guiInfo/iconExp.png", 0, 0);
    if (icon->getHeight() > 0) icon->setScale(h / icon->getHeight());
    icon->setPos(-w / 2 + icon->getWidth() / 2, 0);
    levelLabel = makeLabel(this, "1", FONT_OUTLINE_SMALL, icon->getPositionX(), 0.5f);
    createAvatar("1232", 1232);
    nameLabel = makeLabel(this, "name", FONT_OUTLINE_SMALL, -w / 6 - 0.07f * w, 0);
    LabelBM* asks =
        makeLabel(this, CCLocalizedString("text_require_join_guild"), FONT_SMALL, 0.12f * w, 0.5f);
    // The words are centred on their position, so half their width comes off to reach their left
    // edge. With w = 500 and words 100 wide, the name starts at -118.3 and the room is 60 - 50 -
    // 10 + 118.3 = 118.3.
    if (nameLabel && asks)
        nameRoom = asks->getPositionX() - 0.5f * asks->getWidth() - 0.02f * w - nameLabel->getPositionX();
    refuseButton = rowButton(this, "bg/btn_cancel_2.png", "cancel");
    const float refuseX = 0.49f * w - refuseButton->image->getWidth() / 2;
    refuseButton->setPosition(refuseX, 0);
    acceptButton = rowButton(this, "bg/btn_ok_2.png", "accept");
    acceptButton->setPosition(refuseX - 1.1f * refuseButton->image->getWidth(), 0);
}

void ItemJoinGuild::refresh(const ItemRequireMember* request, int) {
    if (!request) return;
    if (levelLabel) levelLabel->setText(std::to_string(request->level).c_str());
    textfit::fitOrCut(nameLabel, request->getNameUser(false), nameRoom);
    setAvatar(request->avatar.c_str(), request->uId);
    // The tag is renewed with each request; a reused row would otherwise keep the user id of the
    // player it showed before.
    for (BaseButton* button : {acceptButton, refuseButton})
        if (button) button->image->setTag(request->uId);
}

void ItemJoinGuild::setAvatar(const char* url, int userId) {
    if (avatar) {
        avatar->setImage(std::to_string(userId).c_str(), url);
        return;
    }
    createAvatar(url, userId);
}

void ItemJoinGuild::createAvatar(const char* url, int userId) {
    avatar = CAvatar::create(std::to_string(userId).c_str(), url);
    if (!avatar) return;
    const float h = getHeight();
    // Fits the avatar to nine tenths of the row's height; the test avoids a division by zero.
    if (avatar->getContentSize().height > 0) avatar->setScale(0.9f * h / avatar->getContentSize().height);
    avatar->setAnchorPoint(Point(0.5f, 0.5f));
    avatar->setPosition(Point(-0.3f * getWidth(), 0));
    addChild(avatar, 0);
}
