#pragma once
// The newspaper's close button, in the upper right corner of the view.
#include "Game/Newspaper/NewspaperTouchNode.h"

class ButtonNewspaper : public NewspaperTouchNode {
  public:
    static ButtonNewspaper* create();
    bool init() override;
    void onFocus() override;
    void onUnfocus() override;

  protected:
    void doAction() override;
};
