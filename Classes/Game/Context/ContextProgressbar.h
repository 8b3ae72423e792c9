#pragma once
// The small window over a map object that is still growing or being built: its name, a progress bar,
// the time left and a ruby button that finishes it at once through the feature that owns it.
#include "Gui/BaseGUI.h"

class Model;
class Progressbar;

class ContextProgressbar : public BaseGUI {
  public:
    static constexpr int kRubyButton = 1;

    ~ContextProgressbar() override = default;
    void setVisible(bool visible) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    // Opens the window for a model that is growing or being built (state 1); nothing otherwise.
    void initWithModelAction(Model* model);
    // Per frame, while shown.
    void onUpdate();
    // Bar, time and price from the model's clock; closes the window when the time is up.
    void setTimeOnProgress();
    // Places the window over the model, inside the screen, and scrolls the map under it.
    void setPosByModel(Model* model);
    // Game-clock seconds elapsed and in total, and the full ruby price; elapsed and total stay 0 for an
    // object whose times cannot be read.
    void getTimeAndRubi(Model* model, long long& elapsed, long long& total, int& fullPrice);
    // The tutorial's endless pulse on the ruby button.
    void addBubbleBtnRubiTut();
    // Puts the small ruby icon at the right end of a ruby button and a price label left of it.
    static LabelBM* addRubyPrice(BaseButton* button, const char* text);

    Model* getModel() const { return model; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getTimeLabel() const { return timeLabel; }
    LabelBM* getPriceLabel() const { return priceLabel; }
    BaseButton* getRubyButton() const { return rubyButton; }
    Progressbar* getProgressBar() const { return progressBar; }

  private:
    // The window's extent around its position: the bar, the ruby button and the name on the bar.
    void extent(float& left, float& right, float& bottom, float& top) const;
    // Moved the least way off what the model draws where it stands now (a walking animal, or a map that
    // stopped at its edge short of bringing the model under the window), as well as off the HUD.
    void keepClearOfModel();
    // Finishes the object through its owner; true when the owner took it and the rubies are due.
    bool finishByOwner(Model* target, std::string& analyticsItem, int price);

    LabelBM* nameLabel = nullptr;
    LabelBM* timeLabel = nullptr;
    Model* model = nullptr;
    BaseButton* rubyButton = nullptr;
    Progressbar* progressBar = nullptr;
    LabelBM* priceLabel = nullptr;
};
