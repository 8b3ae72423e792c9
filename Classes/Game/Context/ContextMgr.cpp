#include "Game/Context/ContextMgr.h"

void ContextMgr::hideAll() {}

void ContextMgr::initWithModel(Model* model) {}

void ContextMgr::initWithDecorations(Model* model) {}

void ContextMgr::showContextRotate(Model* model) {}

void ContextMgr::setPosContextControl(float x, float y) {}

void ContextMgr::onUpdate() {}
