/*
 * Fills a net with the catch of one boat and turns a tap into its collection. The net and its fish
 * figures are built at the first showGui and reused, while the pictures of other items are made
 * anew for each showing. A tap reaches playHarvest, which asks FishingObject to sail the boat in
 * and starts the net's harvest movement; the event of that movement then forgets the boat and
 * closes the screen. boatIndex ties these steps together and is -1 when no boat is waiting.
 */
#include "Game/Fishing/GUINetFish.h"

#include <cstring>

#include "Animation/FlashAnimationMgr.h"
#include "Game/Fishing/BoatFishing.h"
#include "Game/Fishing/FishingConfig.h"
#include "Game/Fishing/FishingObject.h"
#include "Gui/BaseButton.h"
#include "Gui/BubbleBehavior.h"
#include "Gui/GUIMgr.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Gui/TooltipGUI.h"
#include "Libs/QELAnimation/Bone.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/director/Director.h"

namespace {
void play(QELAnimation* node, const char* movement) {
    if (node && animationMgr) animationMgr->playA(node, movement, -1);
}

// The bone's centre in the net's space, hidden; `fallback` when the net has no such bone.
eng::Point bonePoint(QELAnimation* node, const std::string& name, const eng::Point& fallback) {
    // The bones only mark places in the artwork, so each is hidden once its point is read. The
    // point is relative to the net, and callers add the net's position to it.
    qel::Bone* bone = node ? node->getBone(name) : nullptr;
    if (!bone) return fallback;
    node->setBoneVisible(name, false);
    return bone->getCenterPointData();
}
}  // namespace

GUINetFish::~GUINetFish() {
    // The net holds a plain pointer to this screen and must not report a movement to it after its
    // destruction.
    if (net) net->setAnimationListener(nullptr);
}

void GUINetFish::initGUI() {
    hide();
}

void GUINetFish::buildContent() {
    // While the surface or the animation manager is missing, built stays false and the next
    // showGui tries again. After that the content is created a single time.
    if (built || !surface || !animationMgr) return;
    built = true;
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    net = animationMgr->createGuiAnimation("net_harvest", false);
    if (!net) return;
    net->setPosition(eng::Point(visible.width / 2, visible.height / 2));
    surface->addChild(net);
    net->setAnimationListener(this);
    net->setListenerLoaded(this);
    play(net, "idle");
    const eng::Point origin = net->getPosition();

    BaseButton* close = addButton(kClose, "guiSetting/btn_close.png");
    const eng::Point closeAt = bonePoint(net, "bone_close", eng::Point(0, 0)) + origin;
    close->setPosition(closeAt.x, closeAt.y);
    close->addBehavior(new BubbleBehavior());

    eng::Point at(0, 0);
    for (int slot = 1; slot <= kSlots; ++slot) {
        // A missing bone keeps the previous slot's point.
        at = bonePoint(net, "bone_pos_" + std::to_string(slot), at);
        QELAnimation* fish = animationMgr->createGuiAnimation("fish", false);
        // A figure that could not be made leaves its slot out of the map, so getFish gives nullptr
        // for it and users of a slot have to check.
        if (!fish) continue;
        surface->addChild(fish);
        play(fish, "idle1");
        fish->setPosition(at + origin);
        fishSlots[slot] = fish;
    }
}

// Clears the last catch before reading the new one, because figures and list are shared by all
// boats. Entry 0 goes to slot 1, and with nine entries the last two are not drawn.
void GUINetFish::showGui(int index) {
    buildContent();
    boatIndex = index;
    for (auto& [slot, fish] : fishSlots) fish->setVisible(false);
    for (Image* image : itemImages) {
        image->removeEffTint();
        image->removeFromParent();
    }
    itemImages.clear();
    const std::vector<OutputObjectBoat>* entries =
        FishingObject::share()->getBoatFishing()->getOutputObjectFishing(index);
    // Returns before show(), so a boat without a catch does not open the screen.
    if (!entries) return;
    for (size_t i = 0; i < entries->size() && i < static_cast<size_t>(kSlots); ++i) {
        const int slot = static_cast<int>(i) + 1;
        const OutputObjectBoat& entry = (*entries)[i];
        QELAnimation* fish = getFish(slot);
        if (FishingConfig::isFoodFish(entry.itemId)) {
            if (fish) {
                play(fish, "idle1");
                fish->setVisible(true);
            }
            continue;
        }
        auto* image = new Image("product/" + entry.itemId + ".png");
        // The slot's fish stays hidden here and only lends its place to the picture.
        const eng::Point at = fish ? fish->getPosition() : eng::Point(0, 0);
        image->setPos(at.x, at.y);
        surface->addChild(image);
        itemImages.push_back(image);
        image->addEffTint();
    }
    play(net, "idle");
    show();
}

QELAnimation* GUINetFish::getFish(int slot) const {
    auto it = fishSlots.find(slot);
    return it == fishSlots.end() ? nullptr : it->second;
}

eng::Point GUINetFish::getPosIndexFish(int slot) {
    QELAnimation* fish = getFish(slot);
    if (!fish || !surface) return eng::Point(0, 0);
    // Laid out at full size: the screen's pop-in scale is not the slot's place.
    return surface->getPosition() + fish->getPosition();
}

void GUINetFish::ccTouchEnded(eng::Touch* touch, eng::Event* event) {
    onTouchEnded(touch, event);
    // The release runs before the tap is treated as a collection, so that the close button can
    // hide the screen first; the visibility check below then skips the harvest.
    if (BaseButton* button = pressedButton) {
        runReleaseBehavior(touch, button);
        button->onReleased();
        onButtonRelease(button->id, touch);
    }
    if (guiMgr && guiMgr->tooltip) guiMgr->tooltip->hide();
    pressedButton = nullptr;
    if (!dismissPending) return;
    dismissPending = false;
    // Where another screen would close on a tap outside, this one collects.
    if (isVisible()) {
        playHarvest();
    } else {
        hideFog();
    }
}

void GUINetFish::playHarvest() {
    if (boatIndex <= 0) {
        hide();
        return;
    }
    // A refused sail-in leaves the screen open with nothing played, and the boat can be tapped
    // again.
    if (!FishingObject::share()->doSailIn(boatIndex)) return;
    for (auto& [slot, fish] : fishSlots) play(fish, "falling");
    play(net, "harvest");
}

// Runs when the movement ends, not at the tap, so getBoatIndex still names the boat while the net
// is being emptied.
void GUINetFish::harvest() {
    if (boatIndex >= 0) boatIndex = -1;
}

void GUINetFish::onAnimationEvent(int, const char* movementName) {
    // The net reports its other movements here too; closing on "idle" would end the screen without
    // a harvest.
    if (!movementName || std::strcmp(movementName, "harvest") != 0) return;
    harvest();
    hide();
}

void GUINetFish::onButtonRelease(int id, eng::Touch*) {
    if (id == kClose) hide();
}
