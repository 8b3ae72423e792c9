#pragma once
// A tab of the guild window: the tab picture with a focus picture, an icon and a count badge.
#include <string>

#include "Gui/BaseButton.h"

class BtnTabGuild : public BaseButton {
  public:
    BtnTabGuild(const char* buttonImage, const char* focusImage);
    ~BtnTabGuild() override = default;

    void addIconTab(const std::string& path);
    void setForcusTab(bool focused);
    // Below 1 hides the badge; otherwise the badge shows the count.
    void setNotify(int count);
    void addIconNotify(const char* path);
    float getWidth();

    Image* getFocus() const { return focus; }
    Image* getBadge() const { return badge; }
    LabelBM* getBadgeLabel() const { return badgeLabel; }

  private:
    Image* focus = nullptr;
    Image* icon = nullptr;
    Image* badge = nullptr;
    LabelBM* badgeLabel = nullptr;
};
