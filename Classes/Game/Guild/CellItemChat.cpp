#include "Game/Guild/CellItemChat.h"

#include "Game/Guild/GuildNames.h"
#include "Game/Guild/ItemMemberGuild.h"
#include "Game/Guild/ObjectItemChat.h"
#include "Gui/Image.h"
#include "Utility/CCLocalizedString.h"
#include "Utility/LabelBM.h"
#include "engine/label/LabelTTF.h"

using namespace eng;

namespace {
const Color3B kGrey(206, 205, 201);
const Color3B kLeader(88, 222, 237);

LabelTTF* text(Node* parent, const char* value, float size, const Point& anchor, const Color3B& colour,
               const Size& box = Size()) {
    LabelTTF* label = box.width > 0 ? LabelTTF::create(value, "Helvetica", guildnames::textSize(size), box,
                                                       TextHAlignment::Left)
                                    : LabelTTF::create(value, "Helvetica", guildnames::textSize(size));
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setColor(colour);
    parent->addChild(label);
    return label;
}
}  // namespace

bool CellItemChat::init() {
    if (!Node::init()) return false;
    divider = new Image(this, "chat/img_line_chat.png", 0, 0);
    divider->setAnchorPoint(Point(0, 0));
    divider->setPos(divider->getWidth() / 2, divider->getHeight() / 2);
    const float w = getWidth();
    expIcon = new Image(this, "guiInfo/iconExp.png", 0, 0);
    expIcon->setScale(0.6f);
    levelLabel = LabelBM::create("", FONT_OUTLINE_SMALL);
    if (levelLabel) addChild(levelLabel);
    nameLabel = text(this, "name", 90, Point(0, 0), Color3B(255, 255, 0));
    timeLabel = text(this, "1", 60, Point(1, 0), kGrey);
    if (timeLabel) timeLabel->setPosition(Point(0.98f * w, divider->getHeight()));
    roleLabel = text(this, "", 70, Point(1, 0), kGrey);
    const float iconWidth = expIcon->getWidth() * 0.6f;
    // The message starts where a member's name does, right of the level's icon: at 0.6 of the icon's
    // drawn width the icon stood over its first letter. It wraps before the time's right end.
    const float textX = textLeft();
    messageLabel = text(this, "", 80, Point(0, 0), Color3B(255, 255, 255), Size(timeRight() - textX, 0));
    if (levelLabel) levelLabel->setPos(kInset * w + 0.3f * iconWidth, 0);
    if (nameLabel) nameLabel->setPosition(Point(textX, 0));
    if (messageLabel && timeLabel)
        messageLabel->setPosition(
            Point(textX, timeLabel->getPositionY() + 0.7f * timeLabel->getContentSize().height));
    return true;
}

float CellItemChat::textLeft() const {
    return kInset * getWidth() + 1.1f * expIcon->getWidth() * 0.6f;
}

float CellItemChat::timeRight() const {
    return timeLabel ? timeLabel->getPositionX() : 0.98f * getWidth();
}

float CellItemChat::getWidth() const {
    return divider ? divider->getWidth() : 0;
}

float CellItemChat::getHeight() const {
    return nameLabel ? nameLabel->getPositionY() + nameLabel->getContentSize().height : 0;
}

void CellItemChat::clean() {
    if (levelLabel) levelLabel->setText("");
    for (LabelTTF* label : {nameLabel, roleLabel, messageLabel, timeLabel})
        if (label) label->setString("");
    if (expIcon) expIcon->setVisible(false);
}

void CellItemChat::refresh(const ObjectItemChat* line) {
    if (!line || !messageLabel || !nameLabel) return;
    messageLabel->setString(line->getMessageChat());
    const float messageTop = messageLabel->getPositionY() + messageLabel->getContentSize().height;
    if (const ItemMemberGuild* member = line->getMember()) {
        const float iconHeight = expIcon->getHeight() * 0.6f;
        expIcon->setVisible(true);
        if (levelLabel) levelLabel->setText(std::to_string(member->level).c_str());
        nameLabel->setString(member->getNameUser());
        nameLabel->setColor(Color3B(255, 255, 0));
        if (roleLabel) {
            roleLabel->setString(member->getRoleStr());
            roleLabel->setColor(member->role == ItemMemberGuild::kLeader ? kLeader : Color3B(255, 255, 255));
        }
        const float nameY = messageTop;
        // A member's name starts after the level's icon, clear of the level written on it.
        nameLabel->setPosition(Point(textLeft(), nameY));
        // The icon and its level stand on the name's line, beside the name: lower, the icon stood by the
        // message's first line. It stands in from the row's left end, off the panel's frame.
        const float lineMiddle = nameY + nameLabel->getContentSize().height / 2;
        expIcon->setPos(kInset * getWidth() + expIcon->getWidth() * 0.3f, lineMiddle);
        // The level is written smaller where its digits are wider than the icon: wider, it stood out of
        // the row's left edge.
        if (levelLabel) {
            levelLabel->setScale(1.0f);
            levelLabel->fitInto(expIcon->getWidth() * 0.6f, iconHeight);
            levelLabel->setPos(expIcon->getPositionX(), lineMiddle);
        }
        if (roleLabel && timeLabel) roleLabel->setPosition(Point(timeLabel->getPositionX(), nameY));
    } else {
        nameLabel->setString(CCLocalizedString("text_name_server_chat"));
        nameLabel->setColor(Color3B(255, 0, 0));
        nameLabel->setPosition(
            Point(messageLabel->getPositionX(), messageTop + nameLabel->getContentSize().height / 2));
    }
    if (!timeLabel) return;
    if (line->getTimeChat() < 1) {
        timeLabel->setVisible(false);
    } else {
        timeLabel->setString(line->getTimeChatAgo());
        timeLabel->setVisible(true);
    }
}
