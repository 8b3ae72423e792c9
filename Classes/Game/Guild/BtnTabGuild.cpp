#include "Game/Guild/BtnTabGuild.h"

#include "Gui/Image.h"

using eng::Point;

BtnTabGuild::BtnTabGuild(const char* buttonImage, const char* focusImage)
    : BaseButton(0, new Image(buttonImage)) {
    focus = new Image(focusImage);
    focus->setAnchorPoint(Point(0.52f, 0.54f));
    image->addChild(focus);
    addIconNotify("guiShop/iconNotifiyNewShop.png");
    setForcusTab(false);
}

void BtnTabGuild::addIconTab(const std::string& path) {
    if (icon) icon->removeFromParentAndCleanup(true);
    icon = new Image(path);
    image->addChild(icon, 1);
}

void BtnTabGuild::setForcusTab(bool focused) {
    if (focus) focus->setVisible(focused);
}

void BtnTabGuild::setNotify(int count) {
    if (!badge) return;
    if (count < 1) {
        badge->setVisible(false);
        return;
    }
    if (badgeLabel) badgeLabel->setText(std::to_string(count).c_str());
    badge->setVisible(true);
}

void BtnTabGuild::addIconNotify(const char* path) {
    badge = new Image(path);
    image->addChild(badge, 2);
    // On the tab's top right corner, its right side flush with the tab's and half above it: nearer the
    // middle it lay over the tab's icon and its label.
    badge->setPos(0.5f * image->getWidth() - 0.5f * badge->getWidth(), 0.5f * image->getHeight());
    badgeLabel = LabelBM::create("0", FontType(1));
    if (badgeLabel) badge->addChild(badgeLabel);
    badge->setVisible(false);
}

float BtnTabGuild::getWidth() {
    return image ? image->getWidth() : 0;
}
