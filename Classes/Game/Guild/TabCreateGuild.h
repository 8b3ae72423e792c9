#pragma once
// The form that founds a guild (create mode, for a player in no guild) and with which the leader
// changes the guild's name, logo and required member level (edit mode). It collects and checks the
// input; the price check and the request are the guild manager's.
#include <string>

#include "Game/Guild/GuildTabPanel.h"
#include "engine/ui/EditBoxDelegate.h"

namespace eng {
class EditBox;
}
class Image;

class TabCreateGuild : public GuildTabPanel, public eng::EditBoxDelegate {
  public:
    enum { kBtnAction = 1, kBtnLogo = 2, kBtnUp = 3, kBtnDown = 4, kBtnBack = 5 };
    static constexpr int kMaxLevel = 50;

    TabCreateGuild(float width, float height);
    ~TabCreateGuild() override;

    void setVisible(bool visible) override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void onButtonAction(int id, int count) override;
    void initGUI() override;

    void editBoxTextChanged(eng::EditBox* box, const std::string& text) override;

    void showType(bool create, int logo);
    void doAddActionBtnLevel(int id, int step);
    void setEnableBtnEdit();
    int getIndexLogo();
    void setIndexLogo(int logo) { indexLogo = logo; }
    void setImageLogo();
    void clean();
    void addEffSubGold(int price);

    int getLevelRequire() const { return levelRequire; }
    eng::EditBox* getNameBox() const { return nameBox; }
    LabelBM* getPriceLabel() const { return priceLabel; }
    LabelBM* getLevelLabel() const { return levelLabel; }
    LabelBM* getTitleLabel() const { return titleLabel; }
    Image* getLogo() const { return logo; }

  private:
    void showLevel();
    void layoutActionButton();

    Image* logo = nullptr;
    LabelBM* priceLabel = nullptr;
    eng::EditBox* nameBox = nullptr;
    LabelBM* levelLabel = nullptr;
    int indexLogo = 1;
    int levelRequire = 0;
    std::string keptName;
    BaseButton* actionButton = nullptr;
    bool prepared = false;
    LabelBM* titleLabel = nullptr;
    Image* goldIcon = nullptr;
    Image* fieldBackground = nullptr;
    BaseButton* backButton = nullptr;
};
