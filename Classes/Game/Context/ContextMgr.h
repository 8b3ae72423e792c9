#pragma once
// Declared for the screen manager and the map input; the map-object context menus feature builds it.
class Model;

class ContextMgr {
public:
    void init() {}
    void hideAll();
    void initWithModel(Model* model);
    void initWithDecorations(Model* model);
    void showContextRotate(Model* model);
    void setPosContextControl(float x, float y);
    void onUpdate();
};
