#pragma once
// One crate on the boat board: the box with its open content (cover, item picture, count), its lids,
// the help box and flag of a crate the owner asked help for, and the avatar of whoever filled a help
// crate. Closing plays the lid coming down and the reward flights.
#include <string>

#include "Gui/BaseButton.h"

namespace eng {
class Node;
}
class CAvatar;
class CrateObject;
class Image;
class LabelBM;

class ItemOrderBoat : public BaseButton {
  public:
    explicit ItemOrderBoat(int id);
    ~ItemOrderBoat() override = default;

    void setEnable(bool enable) override;

    void refresh(CrateObject* crate);
    void clean();
    void addItem(const std::string& item, int count);
    void closeBox(bool animated);
    // The crate just became a help crate.
    void requireHelpCloseBox();
    void setAvatar(int uid, const std::string& picture);

    void doEffCloseBox();
    void showBoxClose(eng::Node* node, void* item);
    void doEffChangeToHelpBox();
    void showBoxHelp(eng::Node* node, void* item);
    void doAddFriendlyPointEff();
    void doAddEffBonuItem();
    void doAddEffUseItem() {}

    CrateObject* getCrate() const { return crate; }
    Image* getItemPicture() const { return itemPicture; }
    Image* getHelpFlag() const { return helpFlag; }
    Image* getCover() const { return cover; }
    Image* getLid() const { return lid; }
    LabelBM* getCountLabel() const { return countLabel; }
    CAvatar* getAvatar() const { return avatar; }

  private:
    // The lid of this crate: the help lid on a help crate.
    Image* closingLid() const;
    // The closed look: lid (and help box), the filler's avatar, the box shrunk.
    void showClosed();
    void showFillerAvatar();
    eng::Point worldPosition() const;
    float boxWidth() const;
    float boxHeight() const;

    Image* itemPicture = nullptr;
    Image* helpFlag = nullptr;
    Image* helpBox = nullptr;
    Image* cover = nullptr;
    Image* lid = nullptr;
    Image* helpLid = nullptr;
    LabelBM* countLabel = nullptr;
    CAvatar* avatar = nullptr;
    CrateObject* crate = nullptr;
};
