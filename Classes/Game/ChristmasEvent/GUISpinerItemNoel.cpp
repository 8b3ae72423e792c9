/*
 * Spins a column of food pictures and stops it when the food held by NoelEventMgr reaches the
 * selection cell. initGUI builds the background, lights, glow and reel and leaves the screen
 * hidden; showGui then refills the column and starts the reel. While it turns, the reel calls back
 * into onUpdatemove through its delegate, which ends the spin and schedules the closing callback.
 * Pictures are kept from one spin to the next and only hidden in between.
 */
#include "Game/ChristmasEvent/GUISpinerItemNoel.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game/ChristmasEvent/NoelEventMgr.h"
#include "Game/EventVereDaz/AnimationSpiner.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

void GUISpinerItemNoel::initGUI() {
    const eng::Point origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setPos(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background = addImage("event_noel/bg_menu_food_reindeer.png", 1, 0, 0);
    const float w = background->getWidth();
    const float h = background->getHeight();
    // Animations are optional: without a manager, or when one cannot be created, the reel still
    // works and the later uses of glow test it for null.
    if (animationMgr) {
        lightLeft = animationMgr->createGuiAnimation("flash_light_gui_noel", true);
        lightRight = animationMgr->createGuiAnimation("flash_light_gui_noel", true);
        for (QELAnimation* light : {lightLeft, lightRight}) {
            if (!light) continue;
            background->addChild(light);
            animationMgr->playA(light, "idle", -1);
        }
        if (lightLeft) lightLeft->setPosition(eng::Point(-0.4f * w, 0));
        if (lightRight) lightRight->setPosition(eng::Point(0.4f * w, 0));
        glow = animationMgr->createGuiAnimation("eff_select_item", true);
        if (glow) {
            surface->addChild(glow, 3);
            animationMgr->playA(glow, "play", -1);
            glow->setVisible(false);
        }
    }
    addImage("event_noel/img_icon_select_food_reindeer.png", 2, 0, 0);
    reel = AnimationSpiner::create();
    if (reel) {
        const eng::Size view(0.9f * w, 0.8f * h);
        reel->setViewSize(view);
        // Shifting by half the view centres it on the surface's origin. A background of 500 by 400
        // gives a view of 450 by 320, placed at (-225, -160).
        reel->setPosition(eng::Point(-view.width / 2, -view.height / 2));
        reel->setDelegate(this);
        surface->addChild(reel, 2);
        container = reel->getContainer();
    }
    hide();
}

// Pictures are hidden, not removed, so foods of an earlier list stay in the map without showing.
// onUpdatemove tests isVisible for that reason.
void GUISpinerItemNoel::clean() {
    for (auto& entry : items) entry.second->setVisible(false);
    for (Image* filler : fillers) filler->setVisible(false);
}

Image* GUISpinerItemNoel::getItemImage(const std::string& food) const {
    auto it = items.find(food);
    return it == items.end() ? nullptr : it->second;
}

// Makes one picture per food name and returns the known one on later calls, so getItemImage finds
// the very node that turns on the reel.
Image* GUISpinerItemNoel::creatItemAni(const std::string& food) {
    if (Image* known = getItemImage(food)) return known;
    auto* image = new Image("product/" + food + ".png");
    image->setIgnoreAnchorPointForPosition(false);
    image->setAnchorPoint(eng::Point(0, 1));
    image->setContentSize(eng::Size(image->getWidth(), image->getHeight()));
    if (container) container->addChild(image);
    items[food] = image;
    return image;
}

void GUISpinerItemNoel::addItemSpiner() {
    if (!reel || !container) return;
    Image* last = nullptr;
    const std::vector<std::string> foods = NoelEventMgr::shared()->getListItemToSelect();
    float column = 0;
    for (const std::string& food : foods) {
        last = creatItemAni(food);
        last->setVisible(true);
        last->setPosition(eng::Point(0, 0));
        column += last->getContentSize().height;
    }
    if (!last) return;
    // The items wrap within the column they make; a column shorter than the view never brings an item
    // up to the selection window, so copies of the foods fill it.
    size_t used = 0;
    // Foods are repeated in list order until the column covers the view plus one picture. With a
    // view of 320 and three foods of 80, the column starts at 240 and the limit is 400, so two
    // fillers are added. The test for a column above zero ends the loop when no picture has a
    // height.
    for (size_t i = 0; column > 0 && column < reel->getViewSize().height + last->getContentSize().height;
         ++i) {
        const std::string& food = foods[i % foods.size()];
        // Fillers of earlier spins are given a new picture first; another is created only when
        // they run out.
        if (used == fillers.size()) {
            auto* copy = new Image("product/" + food + ".png");
            copy->setIgnoreAnchorPointForPosition(false);
            copy->setAnchorPoint(eng::Point(0, 1));
            copy->setContentSize(eng::Size(copy->getWidth(), copy->getHeight()));
            container->addChild(copy);
            fillers.push_back(copy);
        } else {
            fillers[used]->setImage("product/" + food + ".png");
        }
        Image* filler = fillers[used++];
        filler->setVisible(true);
        filler->setPosition(eng::Point(0, 0));
        column += filler->getContentSize().height;
        last = filler;
    }
    reel->setFirstNode(last);
    // Centred in the view: the items stand in one column.
    container->setPosition(eng::Point((reel->getViewSize().width - last->getWidth()) / 2, 0));
    reel->setContentSize(eng::Size(last->getWidth(), 0));
}

// clean must come before addItemSpiner, which shows just the pictures the current list needs.
void GUISpinerItemNoel::showGui() {
    clean();
    if (glow) glow->setVisible(false);
    addItemSpiner();
    show();
    if (reel) reel->playAnimation();
}

void GUISpinerItemNoel::onUpdatemove(AnimationSpiner* spinning) {
    NoelEventMgr* event = NoelEventMgr::shared();
    if (!event->hasSelectedItem()) return;
    // The lookup covers items and not fillers, so a copy of the chosen food passing the cell does
    // not stop the reel. Until a food is selected the reel keeps turning.
    Image* image = getItemImage(event->getSelectedFood());
    if (!image || !image->isVisible() || !spinning->isNodeInCellSeclect(image)) return;
    spinning->stopPlay();
    image->addEffTint();
    if (glow) glow->setVisible(true);
    eng::log("item spin %s", event->getSelectedFood().c_str());
    image->runAction(eng::Sequence::create(
        eng::DelayTime::create(kStopDelay),
        eng::CallFunc::create([this](eng::Node* node) { callBackEffFlyFood(node, this); })));
}

// The node is the food picture that ran the sequence and data is the screen; either may be null.
void GUISpinerItemNoel::callBackEffFlyFood(eng::Node* node, void* data) {
    if (auto* screen = static_cast<GUISpinerItemNoel*>(data)) {
        if (screen->glow) screen->glow->setVisible(false);
        screen->BaseGUI::hide();
    }
    if (node) node->stopAllActions();
}
