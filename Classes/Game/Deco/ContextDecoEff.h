#pragma once
// The small window over a production decoration tapped on the own farm while no product waits: the icon
// of the product it makes and the countdown to the next one, with an info button that shows the
// decoration's name and description while it is held. It closes by itself when the product is ready.
#include "Gui/BaseGUI.h"

class DecoItem;
class Image;

class ContextDecoEff : public BaseGUI {
  public:
    static constexpr int kInfoButton = 1;

    void setVisible(bool visible) override;
    void onButtonTouched(int id, eng::Touch* touch) override;
    void onButtonRelease(int id, eng::Touch* touch) override;
    void initGUI() override;

    void initWithDecoItem(DecoItem* deco);
    // Every frame from the context manager: the countdown while the window is open.
    void updateTime();
    void refreshTimeCount();
    void setPosByDeco(DecoItem* deco);

    DecoItem* getDecoShow() const { return decoShow; }
    LabelBM* getTimeLabel() const { return lbTime; }
    LabelBM* getNameLabel() const { return lbNameDeco; }
    LabelBM* getDetailLabel() const { return lbDetail; }
    Image* getProductImage() const { return imgProduct; }
    Image* getTooltip() const { return imgTooltip; }
    const std::string& getProductPicture() const { return productPicture; }

  private:
    void placeTooltip();

    LabelBM* lbTime = nullptr;
    Image* imgProduct = nullptr;
    float widthBg = 0;
    float heightBg = 0;
    DecoItem* decoShow = nullptr;
    BaseButton* btnInfo = nullptr;
    Image* imgTooltip = nullptr;
    LabelBM* lbNameDeco = nullptr;
    LabelBM* lbDetail = nullptr;
    std::string productPicture;
};
