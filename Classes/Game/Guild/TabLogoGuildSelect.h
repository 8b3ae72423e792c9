#pragma once
// The logo picker: a preview of the chosen logo and a scrolling grid of the 48 logos. A tap selects;
// a touch that dragged more than 40 points is a scroll, not a choice.
#include "Game/Guild/GuildTabPanel.h"
#include "engine/base/Point.h"

class Image;
class TableViewLogoGuild;

class TabLogoGuildSelect : public GuildTabPanel {
  public:
    enum { kBtnUnused = 1, kBtnConfirm = 2 };

    TabLogoGuildSelect(float width, float height) : GuildTabPanel(width, height) {}
    ~TabLogoGuildSelect() override;

    void setVisible(bool visible) override;
    void onTouchFirstBegan(eng::Touch* touch, eng::Event* event) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void onTouchBtnLogo(int id);
    int getIndexLogo();
    void setIndexLogo(int logo) { indexLogo = logo; }
    void setImageLogo();

    TableViewLogoGuild* getTable() const { return table; }
    bool isDragging() const { return dragging; }

  private:
    Image* preview = nullptr;
    TableViewLogoGuild* table = nullptr;
    int indexLogo = 1;
    bool dragging = false;
    eng::Point touchDown;
};
