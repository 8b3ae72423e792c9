#pragma once
// The stock note of a context-window item: it jumps up when the item is pressed, floats above the
// finger while the item is dragged and snaps home on release.
#include <string>

#include "Gui/BaseBehavior.h"
#include "Gui/Image.h"
#include "engine/base/Point.h"
#include "engine/base/RefPtr.h"

class LabelBM;

class NoteBehavior : public BaseBehavior {
  public:
    NoteBehavior() = default;
    explicit NoteBehavior(const std::string& noteMode) : mode(noteMode) {}

    void addLabel(LabelBM* noteLabel);
    void onTouchBegan(eng::Touch* touch, BaseButton* button) override;
    void onTouchMoved(eng::Touch* touch, BaseButton* button) override;
    void onTouchEnded(eng::Touch* touch, BaseButton* button) override;
    void setVisible(bool visible) override;
    void onAdd(BaseButton* button) override;
    void updatePos(BaseButton* button) override;
    void clear() override;

    Image* getNote() const { return note; }
    eng::Point getHome() const { return home; }

  private:
    BaseButton* button = nullptr;
    // Held here as well as by its parent: it may have none, or outlive it.
    eng::RefPtr<Image> note;
    eng::Point home;
    LabelBM* label = nullptr;
    int savedZOrder = 0;
    std::string mode = "NORMAL";
};
