#include "Game/Deco/FallingView.h"

FallingView* FallingView::create() {
    auto* view = new FallingView();
    view->autorelease();
    return view;
}

void FallingView::setNameAni(const std::string&) {}

void FallingView::setCountTotal(int) {}

void FallingView::addCountFalling() {}

void FallingView::clear() {}
