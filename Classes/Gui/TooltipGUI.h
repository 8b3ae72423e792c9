#pragma once
// The general tooltip: storage, machine, feeding-event food, unlock-level and text tips, placed
// over a point and kept inside the visible area.
#include <map>
#include <string>

#include "Gui/BaseGUI.h"

class TooltipGUI : public BaseGUI {
  public:
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void initGUI() override;

    void showStorageTooltip(const std::string& item, bool slow, int percent);
    void showMachineTooltip(const std::string& item, bool slow, int percent);
    // The weekly feeding event's food: its weight, the combo and the bonus percent the event gives.
    void showFoodVereDazTolltip(const std::string& item, int weight, int percent, int combo);
    void showTipUnlock(int level);
    void showTipWithString(const std::string& text);
    void showBonusOrderTooltip(int base, int percent);
    void setPosByPosOwner(const eng::Point& point);
    // Places a tooltip screen whose background stands on its origin over a point of its layer,
    // kept inside the visible area.
    static void placeOverPoint(BaseGUI* screen, Image* background, const eng::Point& point);
    // The point a button's tooltip stands over: on the right edge of the button's picture, half a
    // picture height above its top, in world space.
    static eng::Point pointOverButton(BaseButton* button);
    // Hides the shared general tooltip, when there is one.
    static void hideShared();
    static eng::Point balancingPos(const eng::Rect& visible, const eng::Rect& tooltip,
                                   const eng::Point& point);
    void creatImageIcon(const std::pair<const std::string, int>& entry, float& x, float& y);
    void clean();

    // The production time the storage and machine tooltips show, in seconds (0 or less: hidden).
    static int productionTime(const std::string& item, bool slow, int percent);

    LabelBM* getTitleLabel() const { return titleLabel; }
    LabelBM* getDescriptionLabel() const { return descriptionLabel; }
    LabelBM* getTimeLabel() const { return timeLabel; }
    LabelBM* getLeftTimeLabel() const { return leftTimeLabel; }
    Image* getStoreIcon() const { return storeIcon; }
    LabelBM* getStoreCountLabel() const { return storeCountLabel; }
    Image* getIngredientIcon(const std::string& item) const;
    LabelBM* getHaveLabel(const std::string& item) const;
    LabelBM* getNeedLabel(const std::string& item) const;
    int getIconCounter() const { return iconCounter; }

  private:
    void showTime(const std::string& item, bool slow, int percent);
    void showItemName(const std::string& item);
    void showIfHidden();

    Image* tooltipBackground = nullptr;
    LabelBM* titleLabel = nullptr;
    LabelBM* descriptionLabel = nullptr;
    LabelBM* timeLabel = nullptr;
    LabelBM* leftTitleLabel = nullptr;
    LabelBM* leftTimeLabel = nullptr;
    LabelBM* leftDescriptionLabel = nullptr;
    Image* storeIcon = nullptr;
    LabelBM* storeCountLabel = nullptr;
    int iconCounter = 0;
    std::map<std::string, Image*> iconCache;
    std::map<std::string, LabelBM*> haveCache;
    std::map<std::string, LabelBM*> needCache;
};
