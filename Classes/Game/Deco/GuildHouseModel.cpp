/*
 * Draws the guild state with one of three pictures: the still image, a foundation animation or the
 * house animation with its logo. refresh hides the three and shows the one that the state read
 * from GuildMgr calls for, so it can be repeated after any change. playOpenBox fades the house in
 * while the foundation plays its opening, and the event of that movement or an early tap settles
 * the result through refresh. The logo is placed from refresh and again when the house animation
 * reports that it has loaded.
 */
#include "Game/Deco/GuildHouseModel.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game.h"
#include "Game/GameWorld.h"
#include "Game/Guild/GuildConfig.h"
#include "Game/Guild/GuildMgr.h"
#include "Game/MapLayer.h"
#include "Game/Tutorial/GUITutorial.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/ZSprite.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/DataMgr.h"
#include "Utility/DataUtility.h"
#include "Utility/ScreenUtils.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/touch/Touch.h"

using eng::Point;

namespace {

constexpr const char* kLogoBone = "bone_logo";

// Gives null without an animation manager, so callers check the result before adding it.
QELAnimation* makeAnimation(const std::string& name) {
    return animationMgr ? animationMgr->createAnimationA(name, true) : nullptr;
}

void play(QELAnimation* node, const char* movement) {
    if (node && animationMgr) animationMgr->playA(node, movement, -1);
}

MapLayer* mapLayer() {
    return game && game->world ? game->world->getMapLayer() : nullptr;
}

}  // namespace

GuildHouseModel::GuildHouseModel(int typeCode, const std::string& typeId) {
    Model::init(typeCode, typeId);
    setImageAnchor(Point(0.5f, 0.7f));
    setImage("game/guild_house.png");
}

GuildHouseModel::~GuildHouseModel() {
    // The listener is this object; a load finishing after its end would otherwise call into freed
    // memory.
    if (animation) animation->setListenerLoaded(nullptr);
}

std::string GuildHouseModel::foundationName(bool finished) const {
    const eng::Size size = getArea();
    // The casts keep std::to_string from writing decimals: an area of 4 by 3 gives
    // "foundation4x3", or "foundation4x3finish" when finished.
    return "foundation" + std::to_string(static_cast<int>(size.width)) + "x" +
           std::to_string(static_cast<int>(size.height)) + (finished ? "finish" : "");
}

void GuildHouseModel::createHouseAnimation() {
    // refresh and playOpenBox both come here, and the house is created by whichever is first.
    if (animation) return;
    animation = makeAnimation(getTypeId());
    if (!animation) return;
    addChild(animation);
    standOnTiles(animation);
    // The animation field must be set by now, because addEventCompleteLoadAni ignores a node that
    // is not equal to it.
    animation->setListenerLoaded(this);
}

void GuildHouseModel::createLogo() {
    if (imgLogo) return;
    imgLogo = ZSprite::create("guild/icon_guild_1.png");
    if (!imgLogo) return;
    imgLogo->setScale(0.5f * ScreenUtils::imageScale());
    imgLogo->setAnchorPoint(Point(0.6f, 0.6f));
    imgLogo->setSkewY(20);
    // Stays hidden until setImgLogo or setVisibleLogo shows it, so the default icon does not
    // appear before a logo is chosen.
    imgLogo->setVisible(false);
    addChild(imgLogo, 1);
}

void GuildHouseModel::placeLogo(QELAnimation* house) {
    qel::Bone* bone = house ? house->getBone(kLogoBone) : nullptr;
    if (!bone) return;
    createLogo();
    // The bone's centre is taken relative to the house, so adding the house position gives a point
    // in this model's space: a house at (10, 40) and a centre of (5, 60) put the logo at (15,
    // 100).
    if (imgLogo) imgLogo->setPosition(house->getPosition() + bone->getCenterPoint());
    // The sprite takes the place of the bone's own picture, which would otherwise be drawn as
    // well.
    bone->setVisible(false);
}

void GuildHouseModel::refresh() {
    // Hiding everything first means each case below has to show just its own picture; an unknown
    // state leaves all three hidden.
    if (aniFoundation) aniFoundation->setVisible(false);
    if (image) image->setVisible(false);
    if (animation) animation->setVisible(false);
    const int state = GuildMgr::share()->getStateGuild();
    switch (state) {
        case GuildMgr::kLocked:
            if (image) {
                image->setAnchorPoint(Point(0.5f, 0.7f));
                image->setVisible(true);
            }
            if (imgLogo) imgLogo->setVisible(false);
            break;
        case GuildMgr::kBuilding:
        case GuildMgr::kBuilt:
            // The unfinished and the finished site have different animations, so the old one goes
            // before the new one is made.
            dropFoundation();
            aniFoundation = makeAnimation(foundationName(state == GuildMgr::kBuilt));
            if (!aniFoundation) break;
            play(aniFoundation, "idle");
            addChild(aniFoundation);
            standOnTiles(aniFoundation);
            // Only the finished site can play the opening, whose event leads to onAnimationEvent.
            if (state == GuildMgr::kBuilt) aniFoundation->setAnimationListener(this);
            if (imgLogo) imgLogo->setVisible(false);
            break;
        case GuildMgr::kOpen: {
            createHouseAnimation();
            if (!animation) break;
            animation->setVisible(true);
            play(animation, "idle");
            qel::Bone* bone = animation->getBone(kLogoBone);
            // Without the bone the house still shows; placeLogo makes another attempt when the
            // load is reported.
            if (!bone) break;
            createLogo();
            if (imgLogo) {
                imgLogo->setPosition(animation->getPosition() + bone->getCenterPoint());
                imgLogo->setVisible(false);
            }
            bone->setVisible(false);
            break;
        }
        default:
            break;
    }
}

void GuildHouseModel::setImgLogo(const std::string& path) {
    createLogo();
    if (!imgLogo) return;
    imgLogo->setScale(1);
    imgLogo->replaceTexure(path);
    // Set as an absolute value and not multiplied onto the old scale, so repeated logo changes do
    // not shrink the sprite.
    imgLogo->setScale(0.5f * ScreenUtils::imageScale());
    setVisibleLogo(true);
}

void GuildHouseModel::setVisibleLogo(bool visible) {
    if (imgLogo) imgLogo->setVisible(visible);
}

void GuildHouseModel::addEventCompleteLoadAni(QELAnimation* node) {
    if (node == animation) placeLogo(node);
}

void GuildHouseModel::playOpenBox() {
    if (!aniFoundation || !aniFoundation->hasMovement("play")) {
        // Without the opening sequence the house is drawn open at once.
        refresh();
        return;
    }
    play(aniFoundation, "play");
    createHouseAnimation();
    if (!animation) return;
    // The last refresh may have hidden the house, and a hidden node would not show the fade.
    animation->setVisible(true);
    play(animation, "idle");
    animation->setOpacity(0);
    // The house is fully opaque after 0.7 s: 0.2 s of waiting and 0.5 s of fading. Until then its
    // opacity below 255 tells doSelected that the opening still runs.
    animation->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::FadeTo::create(0.5f, 255)));
}

void GuildHouseModel::onAnimationEvent(int, const char* movementName) {
    if (!movementName || std::string(movementName) != "play" || !animation) return;
    // The event may arrive before the fade has ended, so the fade is stopped and full opacity set
    // by hand; otherwise the house could stay half transparent or go on changing after refresh.
    animation->stopAllActions();
    animation->setOpacity(255);
    refresh();
}

void GuildHouseModel::doSelected(eng::Touch*) {
    // A tap during the fade ends it at once, in the same way as the movement's event does.
    if (animation && animation->getOpacity() != 255) {
        animation->stopAllActions();
        animation->setOpacity(255);
        refresh();
    }
    GuildMgr::share()->openGui();
    invisibleArrowFirst();
}

bool GuildHouseModel::isTouched(eng::Touch* touch) {
    if (Model::isTouched(touch)) return true;
    // The visibility check matters: once the house is open, refresh merely hides the foundation,
    // and it must not catch taps from there.
    return aniFoundation && aniFoundation->isVisible() && isTouchOn(aniFoundation, touch);
}

void GuildHouseModel::visibleArrowFirst() {
    GUITutorial* tutorial = guiMgr ? guiMgr->tutorial : nullptr;
    Image* arrow = tutorial ? tutorial->getArrow() : nullptr;
    if (!arrow || !dataMgr) return;
    // The arrow needs three things together: the unlock level reached, no earlier dismissal in the
    // store and a guild still locked.
    if (dataMgr->getMyInfo()->getLevel() < GuildConfig::share()->getLevelUnlock()) return;
    if (DataUtility::sharedUserDefault()->getBoolForKey(kArrowKey, false)) return;
    if (GuildMgr::share()->getStateGuild() != GuildMgr::kLocked) return;
    const float raise = image ? image->getContentSize().height : arrow->getHeight() / 2;
    Point at(getPositionX(), getPositionY() + raise);
    // The point goes from the map's space to the screen and from there into the space of the
    // arrow's parent, because the arrow does not hang under the map.
    if (MapLayer* map = mapLayer()) at = map->locationToScreen(at);
    if (arrow->getParent()) at = arrow->getParent()->convertToNodeSpace(at);
    arrow->setPosition(at);
    arrow->setVisible(true);
    arrow->addEffArrowVertical();
}

void GuildHouseModel::invisibleArrowFirst() {
    DataUtility* store = DataUtility::sharedUserDefault();
    // Leaves early once the flag is stored, so later taps do not write and flush the store again.
    if (store->getBoolForKey(kArrowKey, false)) return;
    store->setBoolForKey(kArrowKey, true);
    store->flush();
    if (guiMgr && guiMgr->tutorial) guiMgr->tutorial->invisibleArrow();
}
