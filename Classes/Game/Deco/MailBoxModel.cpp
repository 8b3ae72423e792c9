/*
 * Shows one of two pictures, depending on whether NoticeMgr has new mail, and a marker that pulses
 * beside it. isNotify remembers a waiting notice separately from the marker, so the pulse can be
 * off on a visited farm and resume on the own one. The marker's position is derived from the
 * picture, so a change of picture or area ends in placeMarker.
 */
#include "Game/Deco/MailBoxModel.h"

#include "GALogSender.h"
#include "Game.h"
#include "Game/Deco/BuildingMarks.h"
#include "Game/GameWorld.h"
#include "Game/MapLayer.h"
#include "Game/Notice/GuiListNotice.h"
#include "Game/Notice/NoticeMgr.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"
#include "Utility/Config.h"
#include "Utility/ConfigMapSprite.h"

MailBoxModel::MailBoxModel(int, const std::string&) {
    MailBoxModel::init(modelCode(ModelKind::Fixed), kPlain);
}

bool MailBoxModel::init(int, std::string) {
    // The box is the layout's mail box whatever the factory asked for.
    Model::init(modelCode(ModelKind::Fixed), kPlain);
    // Forgets the last picture; otherwise updateMailBox could find the name unchanged and skip
    // setting the image after the model was initialised again.
    shownSprite.clear();
    updateMailBox();
    // The marker is created once and kept over repeated calls of init.
    if (!imgNotify) {
        imgNotify = ZSprite::create(kMarker);
        if (imgNotify) {
            imgNotify->setAnchorPoint(eng::Point(0.5f, 0));
            addChild(imgNotify, 1);
        }
    }
    placeMarker();
    isNotify = false;
    BuildingMarks::stopPulse(imgNotify);
    return true;
}

void MailBoxModel::updateMailBox() {
    const char* name = NoticeMgr::shared()->hasNewMail() ? kNewMail : kPlain;
    // Called often with the same answer, this spares loading the same image again.
    if (shownSprite == name) return;
    shownSprite = name;
    const ConfigMapSprite* row = config ? config->getConfigSprite(name) : nullptr;
    if (row) setImageAnchor(row->offset);
    // Without a config row the sprite name itself serves as the path, and the anchor stays as it
    // was.
    setImage(row ? row->path.c_str() : name);
    placeMarker();
}

void MailBoxModel::setArea(const eng::Size& size) {
    Model::setArea(size);
    placeMarker();
}

void MailBoxModel::placeMarker() {
    GameWorld* world = GameWorld::current();
    MapLayer* map = world ? world->getMapLayer() : nullptr;
    eng::Node* picture = getImageModel();
    // Needs marker, map and picture together; if one is missing the marker keeps its place until
    // the next call.
    if (imgNotify && map && picture)
        imgNotify->setPosition(picture->getPosition() + map->TileToPoint(eng::Point(-0.85f, -0.9f)));
}

void MailBoxModel::notifyHasNewNotice() {
    if (isNotify) return;
    // Set on a visited farm too, where the pulse is held back until updateWhenSwitchHouse finds
    // the own farm.
    isNotify = true;
    if (Game::isMyFarm()) BuildingMarks::pulse(imgNotify, 1.0f, 0.8f);
}

bool MailBoxModel::isNotifying() const {
    // Asks whether the marker can be seen, which differs from hasNotify while a notice waits on a
    // visited farm.
    return imgNotify && imgNotify->isVisible();
}

void MailBoxModel::stopNotify() {
    isNotify = false;
    BuildingMarks::stopPulse(imgNotify);
}

void MailBoxModel::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    stopNotify();
    if (guiMgr && guiMgr->listNotice) guiMgr->listNotice->show();
    GALogSender::share()->sendDesignEvent("GAME_MODEL", "mail_box", "open_mail", 1, "AREA_LEVEL_", 0, 0);
}

void MailBoxModel::updateWhenSwitchHouse() {
    updateMailBox();
    if (!isNotify) return;
    if (Game::isMyFarm()) {
        BuildingMarks::pulse(imgNotify, 1.0f, 0.8f);
    } else {
        BuildingMarks::stopPulse(imgNotify);
    }
}
