#pragma once
// One page of the weekly feeding event's guide: pages 0 to 3 are pictures; page 4 explains the combo
// and shows the current combo and its bonus, or the broken combo with a button to recover it.
#include <memory>
#include <string>

#include "engine/node/Node.h"

class BaseButton;
class LabelBM;

class CTNImageIntro : public eng::Node {
  public:
    static constexpr int kComboPage = 4;

    CTNImageIntro();
    ~CTNImageIntro() override;

    void refresh(int index);
    void clean();
    void updateBtn() { refresh(index); }
    void updateItem(int index);
    void initItem() {}
    static std::string getNameImage(int index);
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
    void addItem(int tag);
    void addGift() {}
    void addAvatar(const std::string&, int) {}

    int getIndex() const { return index; }
    // The recover button of the combo page, owned by the page; null on the other pages.
    BaseButton* getRecoverButton() const { return recoverButton.get(); }
    void dropRecoverButton();
    LabelBM* getComboState() const { return comboState; }

  private:
    void buildComboPage();

    LabelBM* comboNumber = nullptr;
    LabelBM* comboState = nullptr;
    std::unique_ptr<BaseButton> recoverButton;
    int index = -1;
};
