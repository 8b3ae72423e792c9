/*
 * Builds one row of the guild's member list and refills it for whichever member it is given. The
 * constructor lays the parts out once with sample values, measured from the row image's size
 * around its centre, and refresh then changes only texts, pictures and visibility. Labels and the
 * avatar may fail to be created, so they are checked before use.
 */
#include "Game/Guild/BtnItemMemberGuild.h"

#include "Game/Guild/GuildNames.h"
#include "Game/Guild/ItemMemberGuild.h"
#include "Gui/CAvatar.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "engine/label/LabelTTF.h"

using namespace eng;

BtnItemMemberGuild::BtnItemMemberGuild() : BaseButton(0, new Image("bg/img_bg_item_1.png")) {
    const float w = image->getWidth();
    const float h = image->getHeight();
    imgLeader = new Image(image, "bg/img_bg_item_2.png", 0, 0);
    imgLeader->setVisible(false);
    auto* star = new Image(image, "guiInfo/iconExp.png", 0, 0);
    // Scales the star to the row's height; the check avoids a division by zero when the picture
    // has no height.
    if (star->getHeight() > 0) star->setScale(h / star->getHeight());
    star->setPos(-w / 2 + star->getWidth() / 2, 0);
    lbLevel = LabelBM::create("", FONT_OUTLINE_SMALL);
    if (lbLevel) {
        lbLevel->setAnchorPoint(Point(0.5f, 0.5f));
        lbLevel->setPos(star->getPositionX(), 0);
        image->addChild(lbLevel);
    }
    createAvatar("1232", 1232);
    lbName = LabelTTF::create("name", "Helvetica", guildnames::textSize(90));
    if (lbName) {
        lbName->setAnchorPoint(Point(0.5f, 0.5f));
        lbName->setPosition(Point(-w / 11, 0));
        // The text colour of the guild window's other texts, readable on the light row.
        lbName->setColor(Color3B(72, 38, 0));
        image->addChild(lbName);
    }
    lbRole = LabelBM::create("hoi vien", FONT_SMALL);
    if (lbRole) {
        lbRole->setAnchorPoint(Point(0, 0.5f));
        // The sample text's width sets the left edge. refresh does not move the label, so longer
        // roles grow to the right.
        lbRole->setPos(lbRole->getWidth(), 0);
        image->addChild(lbRole);
    }
    imgOnline = new Image(image, "bg/icon_offline.png", 0.35f * w, 0);
}

void BtnItemMemberGuild::refresh(const ItemMemberGuild* member) {
    if (!member) return;
    memberId = member->uId;
    if (lbLevel) lbLevel->setText(std::to_string(member->level).c_str());
    if (lbName) lbName->setString(member->getNameUser());
    setAvatar(member->avatar.c_str(), member->uId);
    if (lbRole) lbRole->setText(member->getRoleStr().c_str());
    if (imgLeader) imgLeader->setVisible(member->role == ItemMemberGuild::kLeader);
    // Actions are stopped before the scale is reset, since a running one could change the scale
    // again.
    image->stopAllActions();
    image->setScale(1);
    if (imgOnline) imgOnline->setImage(member->isOnline ? "bg/icon_online.png" : "bg/icon_offline.png");
}

void BtnItemMemberGuild::setAvatar(const char* url, int uId) {
    // Reusing the node keeps the scale and position createAvatar gave it. If creation failed
    // earlier, this call tries again.
    if (imgAvatar) {
        imgAvatar->setImage(std::to_string(uId).c_str(), url);
        return;
    }
    createAvatar(url, uId);
}

void BtnItemMemberGuild::createAvatar(const char* url, int uId) {
    // Call this only while imgAvatar is null: it overwrites the pointer without removing an
    // earlier avatar from the row.
    imgAvatar = CAvatar::create(std::to_string(uId).c_str(), url);
    if (!imgAvatar) return;
    const float h = image->getHeight();
    // Fits the avatar to 90% of the row's height: a row of 100 and an avatar of 60 give a scale of
    // 1.5.
    if (imgAvatar->getContentSize().height > 0)
        imgAvatar->setScale(h / imgAvatar->getContentSize().height * 0.9f);
    imgAvatar->setAnchorPoint(Point(0.5f, 0.5f));
    imgAvatar->setPosition(Point(-0.3f * image->getWidth(), 0));
    image->addChild(imgAvatar, 0);
}
