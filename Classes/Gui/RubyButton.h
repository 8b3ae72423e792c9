#pragma once
// The widgets of a screen that lists what a purchase still needs: a tick where something is in stock,
// and in its place a button that buys the shortfall with ruby.
class BaseButton;
class BaseGUI;
class CScaleSprite;
class LabelBM;

struct RubyButton {
    BaseButton* button = nullptr;
    LabelBM* price = nullptr;
};

// Under the id at (x, y) of the screen's surface: press feedback and the two-tap confirmation, and on
// its picture the ruby icon with the price label ("1" until it is set) to its left.
RubyButton addRubyButton(BaseGUI& screen, int id, float x, float y);

// The in-stock tick at (x, y) of the screen's surface; none when its picture is missing.
CScaleSprite* addStockTick(BaseGUI& screen, float x, float y);
