/*
 * Runs the food choice as a spin. showGui hides the old pictures, puts the current candidates on
 * the reel and starts it; the reel then calls onUpdatemove every frame once a second has passed,
 * and that stops it when the chosen food is in the window and schedules the closing. Pictures are
 * made once per food id and kept in a container that the popup holds on to, because the reel drops
 * its children whenever it is given a container. Paying for a change and requesting it are
 * separate from the spin.
 */
#include "Game/EventVereDaz/GUIChangeFoodVereDaz.h"

#include "Animation/FlashAnimationMgr.h"
#include "Game/EventVereDaz/AnimationSpiner.h"
#include "Game/EventVereDaz/VereDazManager.h"
#include "Gui/CScaleSprite.h"
#include "Gui/Image.h"
#include "Gui/RenderingSurface.h"
#include "Libs/QELAnimation/QELAnimation.h"
#include "Utility/DataMgr.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"

using namespace eng;

namespace {

QELAnimation* guiAnimation(Node* parent, const char* name, const char* movement, float x, float y) {
    // Without the animation manager, or when it makes no node, the result is null, which is why
    // selectEffect is tested before each use.
    QELAnimation* node = animationMgr ? animationMgr->createGuiAnimation(name, true) : nullptr;
    if (!node) return nullptr;
    node->setPosition(x, y);
    if (parent) parent->addChild(node);
    animationMgr->playA(node, movement, 1);
    return node;
}

}  // namespace

GUIChangeFoodVereDaz::~GUIChangeFoodVereDaz() {
    // The reel keeps a plain pointer to its delegate and may outlive the popup, so the link is cut
    // here.
    if (spiner) spiner->setDelegate(nullptr);
}

void GUIChangeFoodVereDaz::initGUI() {
    const Size visible = Director::getInstance()->getVisibleSize();
    setPos(visible.width / 2, visible.height / 2);
    background = addImage("event_noel/bg_menu_food_reindeer.png", 1, 0, 0);
    const float W = background->getWidth();
    const float H = background->getHeight();
    lightLeft = guiAnimation(surface, "flash_light_gui_noel", "idle", -0.6f * W, 0.3f * H);
    lightRight = guiAnimation(surface, "flash_light_gui_noel", "idle", 0.2f * W, 0.3f * H);
    selectEffect = guiAnimation(surface, "eff_select_item", "play", 0, 0);
    if (selectEffect) selectEffect->setVisible(false);
    addImage("event_noel/img_icon_select_food_reindeer.png", 2, 0, -0.03f * H);
    spiner = AnimationSpiner::create();
    if (spiner) {
        surface->addChild(spiner, 2);
        spiner->setPosition(-0.2f * W, -0.4f * H);
        // With a background 500 high the view is 400 high, and the selection window inside it runs
        // from 172 to 300.
        spiner->setViewSize(Size(0.9f * W, 0.8f * H));
        spiner->setDelegate(this);
    }
    // Not attached yet: addItemSpiner hands it to the reel, and this reference keeps it and its
    // pictures alive in between.
    reelContainer = Node::create();
    hide();
}

void GUIChangeFoodVereDaz::showGui() {
    clean();
    if (selectEffect) selectEffect->setVisible(false);
    addItemSpiner();
    // The popup has to be visible by the reel's first step, since loopPlay ends the spin of a
    // hidden reel; show therefore follows in the same call.
    if (spiner) spiner->playAnimation();
    show();
}

void GUIChangeFoodVereDaz::clean() {
    for (auto& [id, picture] : itemPictures) picture->setVisible(false);
}

Image* GUIChangeFoodVereDaz::creatItemAni(const std::string& id) {
    // An id seen before returns the same picture, so a food listed twice still takes one place on
    // the reel.
    auto cached = itemPictures.find(id);
    if (cached != itemPictures.end()) return cached->second;
    auto* picture = new Image("product/" + id + ".png");
    reelContainer->addChild(picture);
    if (picture->getSprite()) picture->getSprite()->setAnchorPoint(Point(0, 0.5f));
    // Makes y the top edge of the picture, which is what the reel's wrapping relies on when it
    // places an item one item height above the top one.
    picture->setAnchorPoint(Point(0, 1));
    picture->setContentSize(Size(picture->getWidth(), picture->getHeight()));
    itemPictures[id] = picture;
    return picture;
}

void GUIChangeFoodVereDaz::addItemSpiner() {
    Image* last = nullptr;
    for (const std::string& id : VereDazManager::share()->getListItemToSelect()) {
        last = creatItemAni(id);
        last->setVisible(true);
        // All candidates start piled at 0; the reel's first step takes each below 0 and stacks
        // them one above the other.
        last->setPosition(0, 0);
    }
    if (!spiner) return;
    if (last) {
        // The last picture is the last to move in that step, so it is still at 0 when the first
        // one wraps and needs a base to be placed on.
        spiner->setFirstNode(last);
        reelContainer->setContentSize(Size(last->getWidth(), 0));
    }
    spiner->setContainer(reelContainer);
    spiner->setContentSize(reelContainer->getContentSize());
}

void GUIChangeFoodVereDaz::onUpdatemove(AnimationSpiner* reel) {
    VereDazManager* event = VereDazManager::share();
    // Until a food has been chosen the reel just spins on, and likewise while the choice has no
    // picture here.
    if (!event->hasSelectedItem()) return;
    auto chosen = itemPictures.find(event->getCurItemSelected());
    if (chosen == itemPictures.end() || !reel->isNodeInCellSeclect(chosen->second)) return;
    // Stopping first also ends these calls, so the highlight and the closing are started once per
    // spin.
    reel->stopPlay();
    Image* picture = chosen->second;
    picture->addEffTint();
    if (selectEffect) selectEffect->setVisible(true);
    log("item spin %s", chosen->first.c_str());
    picture->runAction(Sequence::create(
        DelayTime::create(1.2f), CallFunc::create([this](Node* node) { callBackEffFlyFood(node, this); })));
}

void GUIChangeFoodVereDaz::callBackEffFlyFood(Node* node, void* data) {
    if (auto* popup = static_cast<GUIChangeFoodVereDaz*>(data)) {
        if (popup->selectEffect) popup->selectEffect->setVisible(false);
        // The qualified call runs the base class's hide directly, without virtual dispatch.
        popup->BaseGUI::hide();
    }
    if (node) node->stopAllActions();
}

void GUIChangeFoodVereDaz::onButtonRelease(int id, Touch*) {
    if (id == BTN_CLOSE) hide();
    if (id == BTN_CHANGE_FOOD) doActionChangeFood();
}

// A change that is free costs nothing here either, as on the feeding screen.
void GUIChangeFoodVereDaz::doActionChangeFood() {
    VereDazManager* event = VereDazManager::share();
    const int price = event->getCanChangeFood() ? 0 : event->getChangeFoodRuby();
    if (!dataMgr || !dataMgr->checkUseGem(price, true)) return;
    // The same price is checked, deducted and sent: a price of 5 takes 5 and requests with 5, a
    // free change uses 0 throughout. The deduction comes before the request, and nothing here
    // gives it back if the request fails.
    dataMgr->addXu(-price);
    event->sendRequestChangeVereDazFood(price);
}
