/*
 * Sets up the house picture and hangs three ornaments on it as child nodes: a pulsing marker,
 * looping smoke and a rainbow. Marker and smoke are made in the constructor and placed from the
 * picture, again whenever the area is set; the rainbow is made on first use and kept. The isNotify
 * flag, set from outside, governs the marker and the scrolling of the achievements list, while
 * isShowCauVong keeps the rainbow's loop from being started twice.
 */
#include "Game/Deco/TempleHouse.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game.h"
#include "Game/Achievement/AchivementMgr.h"
#include "Game/Achievement/GUIAchivements.h"
#include "Game/Achievement/TableViewAchivement.h"
#include "Game/Deco/BuildingMarks.h"
#include "Gui/GUIMgr.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/Config.h"
#include "Utility/ConfigMapSprite.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/ScaleBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"

namespace {
// The marker is drawn at half size and pulses between these scales.
constexpr float kMarkerFull = 0.5f;
constexpr float kMarkerLow = 0.4f;
}  // namespace

TempleHouse::TempleHouse(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    // Without a config row the house takes a fixed picture path and leaves its anchor as it is.
    const ConfigMapSprite* row = config ? config->getConfigSprite("templeHouse") : nullptr;
    if (row) setImageAnchor(row->offset);
    setImage(row ? row->path.c_str() : "game/templeHouse.png");

    if (ZSprite* marker = ZSprite::create(kMarker)) {
        marker->setAnchorPoint(eng::Point(0.5f, 0));
        marker->setScale(kMarkerFull);
        marker->setVisible(false);
        addChild(marker);
        imgNotify = marker;
    }

    smoke = animationMgr ? animationMgr->createAnimationA("khoi_nha_chinh", false) : nullptr;
    if (smoke) {
        addChild(smoke);
        animationMgr->playA(smoke, "1", -1);
    }
    placeOrnaments();
}

void TempleHouse::setArea(const eng::Size& size) {
    Model::setArea(size);
    placeOrnaments();
}

eng::Point TempleHouse::pictureFoot() const {
    eng::Node* picture = getImageModel();
    return picture ? picture->getPosition() : eng::Point();
}

// Either ornament may be missing, so each is checked by itself. With a picture of 200 by 160 the
// smoke goes 40 right of the foot and 40 above it.
void TempleHouse::placeOrnaments() {
    // The marker stands at the foot of the house's picture, the smoke on its roof.
    if (imgNotify) imgNotify->setPosition(pictureFoot());
    const eng::Size size = pictureSize();
    if (smoke) smoke->setPosition(pictureFoot() + eng::Point(0.2f * size.width, 0.25f * size.height));
}

eng::Size TempleHouse::pictureSize() const {
    eng::Node* picture = getImageModel();
    return picture ? picture->getContentSize() : eng::Size();
}

// Call this after isNotify or the shown farm changes, since setNotify only stores the flag.
void TempleHouse::updateWhenSwitchHouse() {
    if (isNotify && Game::isMyFarm()) {
        showNotify();
    } else {
        hideNotify();
    }
}

void TempleHouse::showNotify() {
    BuildingMarks::pulse(imgNotify, kMarkerFull, kMarkerLow);
}

void TempleHouse::hideNotify() {
    BuildingMarks::stopPulse(imgNotify);
}

bool TempleHouse::isMarkShown() const {
    return imgNotify && imgNotify->isVisible();
}

void TempleHouse::doSelected(eng::Touch* touch) {
    Model::doSelected(touch);
    updateWhenSwitchHouse();
    AchivementMgr* achievements = AchivementMgr::getInstance();
    achievements->checkNotify();
    achievements->sortListItem();
    GUIAchivements* window = guiMgr ? guiMgr->achivements : nullptr;
    if (!window) return;
    TableViewAchivement* table = window->getTable();
    // The flag is cleared only once the window is known to exist, so a tap without one leaves the
    // list's refresh still due.
    if (achievements->isNeedSort()) {
        achievements->setNeedSort(false);
        if (table) table->refreshList();
    }
    if (table && isNotify) table->setPosByIndexItem(achievements->getTypeNotify());
    window->show();
}

void TempleHouse::showCauVong() {
    if (isShowCauVong) return;
    if (!imgCauVong) {
        ZSprite* rainbow = ZSprite::create(kRainbow);
        if (!rainbow) return;
        rainbow->setAnchorPoint(imageAnchor);
        // Drawn just behind the house; as the house's own child it lives and is pooled with it.
        addChild(rainbow, -1);
        imgCauVong = rainbow;
    }
    // Set only when there is a sprite, so after a failed load the next call tries again.
    isShowCauVong = true;
    playCauVong();
}

void TempleHouse::playCauVong() {
    if (!imgCauVong) return;
    const eng::Size size = pictureSize();
    imgCauVong->setVisible(true);
    imgCauVong->stopAllActions();
    imgCauVong->setPosition(pictureFoot() + eng::Point(size.width / 4, -size.height / 3));
    imgCauVong->setOpacity(0);
    imgCauVong->setScale(0.8f);
    imgCauVong->runAction(eng::Sequence::create(
        {eng::DelayTime::create(1.5f),
         eng::Spawn::create({eng::MoveBy::create(5.25f, eng::Point(0, 2 * size.height)),
                             eng::FadeTo::create(0.35f, 250), eng::ScaleBy::create(5.25f, 3.5f)}),
         eng::FadeTo::create(0.1f, 0), eng::CallFunc::create(this, &TempleHouse::playCauVong)}));
}

void TempleHouse::hideCauVong() {
    if (!imgCauVong || !isShowCauVong) return;
    imgCauVong->stopAllActions();
    imgCauVong->setVisible(false);
    isShowCauVong = false;
}

// Stops the loop whatever the flag says and clears the flag, so showCauVong can start it again
// with the same sprite.
void TempleHouse::clean() {
    Model::clean();
    if (imgCauVong) {
        imgCauVong->stopAllActions();
        imgCauVong->setVisible(false);
    }
    isShowCauVong = false;
}
