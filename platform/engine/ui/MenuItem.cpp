#include "engine/ui/MenuItem.h"

namespace eng {

MenuItem::MenuItem() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

MenuItem* MenuItem::create(Node* normal, Node* selected, Node* disabled, Ref* target, Handler handler) {
    if (!normal) return nullptr;
    auto* item = new MenuItem();
    item->normal_ = normal;
    item->selectedImage_ = selected;
    item->disabled_ = disabled;
    item->target_ = target;
    item->handler_ = handler;
    for (Node* n : {normal, selected, disabled}) {
        if (!n) continue;
        n->setAnchorPoint(Point());
        n->setPosition(Point());
        item->addChild(n);
    }
    item->setContentSize(normal->getContentSize());
    item->showImage();
    item->autorelease();
    return item;
}

void MenuItem::showImage() {
    Node* shown = !enabled_ && disabled_ ? disabled_ : selected_ && selectedImage_ ? selectedImage_ : normal_;
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setVisible(n == shown);
}

void MenuItem::selected() {
    selected_ = true;
    showImage();
}

void MenuItem::unselected() {
    selected_ = false;
    showImage();
}

void MenuItem::activate() {
    if (enabled_ && target_ && handler_) (target_->*handler_)(this);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showImage();
}

Rect MenuItem::rect() const {
    return getBoundingBox();
}

}  // namespace eng
