#include "engine/ui/Menu.h"

#include "engine/director/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/MenuItem.h"

namespace eng {

Menu* Menu::createWithItem(MenuItem* item) {
    Menu* menu = create();
    if (menu && item) menu->addChild(item);
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

MenuItem* Menu::itemAt(Touch* touch) const {
    Point p = convertToNodeSpace(touch->getLocation());
    for (auto it = getChildren().rbegin(); it != getChildren().rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(p)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event* event) {
    if (!enabled_ || pressed_) return false;
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    pressed_ = itemAt(touch);
    if (!pressed_) return false;
    pressed_->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event* event) {
    if (!pressed_) return;
    // The entry shows pressed only while the finger is on it.
    if (itemAt(touch) == pressed_) {
        pressed_->selected();
    } else {
        pressed_->unselected();
    }
}

void Menu::ccTouchEnded(Touch* touch, Event* event) {
    MenuItem* item = pressed_;
    pressed_ = nullptr;
    if (!item) return;
    item->unselected();
    if (itemAt(touch) == item) item->activate();
}

void Menu::ccTouchCancelled(Touch* touch, Event* event) {
    if (pressed_) pressed_->unselected();
    pressed_ = nullptr;
}

}  // namespace eng
